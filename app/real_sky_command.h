#pragma once
// The real sky beside the model, from the command line:
//   Mars --table --real DATE   adds the real Mars to each row of the table
//   Mars --real DATE --summary prints the loop's figures, real and model
// DATE must be a calendar date of the years the planetary theory covers;
// otherwise one line of error and status 2. A date more than a few days from
// an opposition of Mars gets a note on standard error naming the nearest one,
// and the command goes on.

#include <optional>

#include "app/command_line.h"
#include "model/orbit/series_table.h"

namespace mars {

// The extra columns for `options.real`, or the exit status of a refused date.
struct TRealColumns {
  std::optional<TExtraColumns> columns;
  int exit_status = 0;
};
TRealColumns RealSkyColumns(const TCommandLine& options, const TOrbitParams& params, const QString& program_name);

int RunSummaryCommand(const TCommandLine& options, const QString& program_name);

// The Julian day of `options.real`, checked as above (errors and notes
// printed), or nothing for a refused date.
std::optional<double> RealDate(const TCommandLine& options, const QString& program_name);

}  // namespace mars
