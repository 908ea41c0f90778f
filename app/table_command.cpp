#include "app/table_command.h"

#include <QCoreApplication>
#include <QLocale>
#include <string>

#include "app/console.h"
#include "app/real_sky_command.h"
#include "model/errors.h"
#include "model/orbit/param_fields.h"
#include "model/orbit/series_table.h"
#include "model/text/decimal_separator.h"

namespace mars {
namespace {

// One line of error repeating `value` (shown safely), and the status.
int Fail(const std::string& line, int status, std::string_view value = {}) {
  console::ErrorLine(line, value);
  return status;
}

}  // namespace

int RunTableCommand(const TCommandLine& options, const QString& program_name) {
  const std::string name = program_name.toStdString();
  SetDecimalSeparator(SeparatorFromLocale(QLocale::system().decimalPoint().toStdString()));
  TOrbitParams params;
  ResetToDefaults(params);
  std::string value;  // the value being read, which a message may repeat
  try {
    for (const QString& set : options.sets) {
      const qsizetype equals = set.indexOf(u'=');
      if (equals < 0) {
        //: one line of error on the command line (%1: the program's name, %2: what followed --set; keep NAME=VALUE)
        return Fail(QCoreApplication::translate("CommandLine", "%1: --set needs NAME=VALUE, not '%2'.")
                        .arg(QString::fromStdString(name), set)
                        .toStdString(),
                    2, set.toStdString());
      }
      const std::string field_name = set.left(equals).toStdString();
      const TParamField* field = FindParamField(field_name);
      if (field == nullptr || field->kind == TFieldKind::kDerived) {
        //: one line of error on the command line (%1: the program's name, %2: the parameter's name)
        return Fail(QCoreApplication::translate("CommandLine", "%1: no parameter '%2' to set.")
                        .arg(QString::fromStdString(name), QString::fromStdString(field_name))
                        .toStdString(),
                    2, field_name);
      }
      value = set.mid(equals + 1).toStdString();
      ReadField(params, *field, value);
    }
    DeriveMarsRate(params);
  } catch (const Exception& error) {
    return Fail(error.ShownText(), 1, value);
  }
  const TRealColumns real = RealSkyColumns(options, params, program_name);
  if (real.exit_status != 0) return real.exit_status;
  WriteSeriesTable(params, console::Put, real.columns ? &*real.columns : nullptr);
  return console::FinishOut(name) ? 0 : 1;
}

}  // namespace mars
