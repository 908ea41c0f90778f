#include "window/program.h"

#include "model/text/decimal_separator.h"

namespace mars {

TForm1* StartProgram(tk::TApplication& application) {
  application.SetFormatSettingsHandler([](std::string_view decimal_point) {
    SetDecimalSeparator(SeparatorFromLocale(decimal_point));
  });
  application.Initialize();
  return application.CreateForm<TForm1>();
}

}  // namespace mars
