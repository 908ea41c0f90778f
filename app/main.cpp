// The program: the application object, the main window, the message loop.
#include "model/decimal_separator.h"
#include "toolkit/application.h"
#include "window/form1.h"

int main(int argc, char** argv) {
  tk::TApplication application(argc, argv);
  application.SetFormatSettingsHandler([](std::string_view decimal_point) {
    mars::SetDecimalSeparator(mars::SeparatorFromLocale(decimal_point));
  });
  application.Initialize();
  application.CreateForm<mars::TForm1>();
  return application.Run();
}
