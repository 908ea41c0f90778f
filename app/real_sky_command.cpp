#include "app/real_sky_command.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "model/errors.h"
#include "sky/calendar.h"
#include "sky/loop_summary.h"
#include "sky/real_mars.h"

namespace mars {
namespace {

constexpr double kNearOpposition = 3;  // days

// The Julian day of the date given, or nothing after printing why not.
std::optional<double> DateOf(const TCommandLine& options, const std::string& name) {
  const std::string text = options.real.toStdString();
  const auto date = sky::ParseDate(text);
  if (!date) {
    std::fprintf(stderr, "%s: '%s' is not a date (YYYY-MM-DD).\n", name.c_str(), text.c_str());
    return std::nullopt;
  }
  if (date->year < sky::kFirstYear || date->year > sky::kLastYear) {
    std::fprintf(stderr, "%s: %s is outside the years %d to %d the planetary theory covers.\n", name.c_str(),
                 text.c_str(), sky::kFirstYear, sky::kLastYear);
    return std::nullopt;
  }
  const double jd = sky::JulianDay(*date);
  const double opposition = sky::NearestOpposition(jd);
  if (std::fabs(opposition - jd) > kNearOpposition) {
    std::fprintf(stderr, "%s: %s is not near an opposition of Mars; the nearest is %s.\n", name.c_str(),
                 text.c_str(), sky::DateText(opposition).c_str());
  }
  return jd;
}

}  // namespace

TRealColumns RealSkyColumns(const TCommandLine& options, const TOrbitParams& params, const QString& program_name) {
  TRealColumns result;
  if (options.real.isEmpty()) return result;
  const auto start = DateOf(options, program_name.toStdString());
  if (!start) {
    result.exit_status = 2;
    return result;
  }
  const double jd0 = *start;
  const double t_0 = params.t_0;
  const double longitude0 = sky::RealMars(jd0).longitude;
  TExtraColumns columns;
  columns.names = {"date (UT)",      "real longitude", "real latitude", "real diameter",
                   "angle - real", "diameter - real"};
  columns.fields = [=](double scale_time, const TApparentPosition& r) {
    const double jd = jd0 + (scale_time - t_0);
    const sky::TRealMars m = sky::RealMars(jd);
    const double longitude = sky::LongitudeDifference(m.longitude, longitude0);
    return std::vector<std::string>{sky::DateTimeText(jd),
                                    FullPrecisionText(longitude),
                                    FullPrecisionText(m.latitude),
                                    FullPrecisionText(m.diameter),
                                    FullPrecisionText(r.angle - longitude),
                                    FullPrecisionText(r.diameter - m.diameter)};
  };
  result.columns = std::move(columns);
  return result;
}

std::optional<double> RealDate(const TCommandLine& options, const QString& program_name) {
  return DateOf(options, program_name.toStdString());
}

int RunSummaryCommand(const TCommandLine& options, const QString& program_name) {
  const auto start = DateOf(options, program_name.toStdString());
  if (!start) return 2;
  TOrbitParams params;
  ResetToDefaults(params);
  const sky::TLoopSummary real = sky::RealLoop(*start);
  sky::TLoopSummary model;
  try {
    model = sky::ModelLoop(params);
  } catch (const Exception& error) {
    std::fprintf(stderr, "%s\n", ShownMessage(error.Message()).c_str());
    return 1;
  }
  const double o = real.opposition;
  std::printf("Opposition of Mars: %s UT\n", sky::DateTimeText(o).c_str());
  std::printf("%-30s %-18s %s\n", "", "real", "circular model");
  std::printf("%-30s %-18s %s (%+.1f d)\n", "first station", sky::DateText(real.first_station).c_str(),
              sky::DateText(o + model.first_station).c_str(), model.first_station);
  std::printf("%-30s %-18s %s (%+.1f d)\n", "second station", sky::DateText(real.second_station).c_str(),
              sky::DateText(o + model.second_station).c_str(), model.second_station);
  std::printf("%-30s %-18.1f %.1f\n", "retrograde, days", real.retrograde_days, model.retrograde_days);
  std::printf("%-30s %-18.1f %.1f\n", "retrograde arc, degrees", real.retrograde_arc, model.retrograde_arc);
  std::printf("%-30s %-18.1f %.1f\n", "diameter at opposition, \"", real.diameter, model.diameter);
  return 0;
}

}  // namespace mars
