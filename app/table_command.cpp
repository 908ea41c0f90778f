#include "app/table_command.h"

#include "app/real_sky_command.h"

#include <QLocale>
#include <cstdio>
#include <string>

#include "model/decimal_separator.h"
#include "model/errors.h"
#include "model/param_fields.h"
#include "model/series_table.h"

namespace mars {
namespace {

int Fail(const std::string& line, int status) {
  std::fprintf(stderr, "%s\n", line.c_str());
  return status;
}

}  // namespace

int RunTableCommand(const TCommandLine& options, const QString& program_name) {
  const std::string name = program_name.toStdString();
  SetDecimalSeparator(SeparatorFromLocale(QLocale::system().decimalPoint().toStdString()));
  TOrbitParams params;
  ResetToDefaults(params);
  try {
    for (const QString& set : options.sets) {
      const qsizetype equals = set.indexOf(u'=');
      if (equals < 0) return Fail(name + ": --set needs NAME=VALUE, not '" + set.toStdString() + "'.", 2);
      const std::string field_name = set.left(equals).toStdString();
      const TParamField* field = FindParamField(field_name);
      if (field == nullptr || field->kind == TFieldKind::kDerived) {
        return Fail(name + ": no parameter '" + field_name + "' to set.", 2);
      }
      ReadField(params, *field, set.mid(equals + 1).toStdString());
    }
    DeriveMarsRate(params);
  } catch (const Exception& error) {
    return Fail(ShownMessage(error.Message()), 1);
  }
  const TRealColumns real = RealSkyColumns(options, params, program_name);
  if (real.exit_status != 0) return real.exit_status;
  const bool written = WriteSeriesTable(
      params,
      [](std::string_view piece) { return std::fwrite(piece.data(), 1, piece.size(), stdout) == piece.size(); },
      real.columns ? &*real.columns : nullptr);
  if (!written || std::fflush(stdout) != 0) return Fail(name + ": the table could not be written.", 1);
  return 0;
}

}  // namespace mars
