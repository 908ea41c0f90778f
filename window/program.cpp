#include "window/program.h"

#include "model/errors.h"
#include "model/text/decimal_separator.h"

namespace mars {

void ShowModelErrorsWhole(tk::TApplication& application) {
  application.SetMessageReader([](const std::exception& error) {
    if (const auto* e = dynamic_cast<const Exception*>(&error)) {
      return QString::fromUtf8(e->Message().data(), static_cast<qsizetype>(e->Message().size()));
    }
    return QString::fromUtf8(error.what());
  });
}

TForm1* StartProgram(tk::TApplication& application) {
  application.SetFormatSettingsHandler([](std::string_view decimal_point) {
    SetDecimalSeparator(SeparatorFromLocale(decimal_point));
  });
  ShowModelErrorsWhole(application);
  application.Initialize();
  return application.CreateForm<TForm1>();
}

}  // namespace mars
