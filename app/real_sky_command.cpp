#include "app/real_sky_command.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/console.h"

#include "core/view_words.h"
#include "model/errors.h"
#include "model/orbit/planet_presets.h"
#include "model/text/translate.h"
#include "sky/calendar.h"
#include "sky/loop_summary.h"
#include "sky/real_mars.h"
#include "sky/real_sky_beside.h"

namespace mars {
namespace {

constexpr double kNearOpposition = 3;  // days

// The Julian day of the date given ("next": the day of the next opposition
// from today), or nothing after printing why not.
std::optional<double> DateOf(const TCommandLine& options, const std::string& name) {
  const std::string text = options.real.value_or(QString()).toStdString();
  const sky::TDateReading reading = sky::ReadRealDate(text, sky::Today());
  if (!reading.julian_day) {
    console::ErrorLine(name + ": " + reading.error, text);
    return std::nullopt;
  }
  if (text == "next") return reading.julian_day;
  const double jd = *reading.julian_day;
  const double opposition = sky::NearestOpposition(jd);
  if (std::fabs(opposition - jd) > kNearOpposition) {
    //: a warning on the command line (%1: the program's name, %2: the date given, %3: the nearest opposition's date)
    console::ErrorLine(
        QCoreApplication::translate("CommandLine", "%1: %2 is not near an opposition of Mars; the nearest is %3.")
            .arg(QString::fromStdString(name), QString::fromStdString(text),
                 QString::fromStdString(sky::DateText(opposition)))
            .toStdString());
  }
  return jd;
}

// The summary of another preset planet's loops: as Mars's, its preset's
// model beside its real loop around the event nearest the date given.
int RunPlanetSummary(const TCommandLine& options, const QString& program_name) {
  const std::string name = program_name.toStdString();
  const std::string planet_name = options.planet->toStdString();
  const std::optional<sky::TPlanet> planet = sky::FindPlanet(planet_name);
  const TPlanetPreset* preset = FindPlanetPreset(planet_name);
  if (!planet || preset == nullptr) {
    console::ErrorLine(name + ": " +
                           FillLowest(Translate("CommandLine",
                                                "'%1' is not a planet of the presets (Mercury, Venus, Mars, Jupiter, "
                                                "Saturn, Uranus, Neptune)."),
                                      planet_name),
                       planet_name);
    return 2;
  }
  const std::string text = options.real.value_or(QString()).toStdString();
  // "next": the planet's own next event.
  const sky::TDateReading reading =
      sky::ReadRealDate(text == "next" ? sky::DateText(sky::NextEvent(*planet, sky::Today())) : text, sky::Today());
  if (!reading.julian_day) {
    console::ErrorLine(name + ": " + reading.error, text);
    return 2;
  }
  TOrbitParams params;
  ResetToDefaults(params);
  FillPreset(*preset, params);
  const sky::TLoopSummary real = sky::RealLoop(*planet, *reading.julian_day);
  sky::TLoopSummary model;
  try {
    DeriveMarsRate(params);  // the planet's rate from its radius, as Change derives it
    model = sky::ModelLoop(params);
  } catch (const Exception& error) {
    console::ErrorLine(error.ShownText());
    return 1;
  }
  const double o = real.opposition;
  const bool inner = sky::Facts(*planet).inner;
  std::string out = FillInOrder(inner ? Translate("CommandLine", "Inferior conjunction of %1: %2 UT\n")
                                      : Translate("CommandLine", "Opposition of %1: %2 UT\n"),
                                {planet_name, sky::DateTimeText(o)});
  char line[160];
  auto put = [&](int length) {  // a line too long for `line` is cut, never read beyond it
    if (length > 0) out.append(line, std::min(static_cast<std::size_t>(length), sizeof line - 1));
  };
  put(std::snprintf(line, sizeof line, "%-30s %-18s %s\n", "", "real", "circular model"));
  put(std::snprintf(line, sizeof line, "%-30s %-18s %s (%+.1f d)\n", "first station",
                    sky::DateText(real.first_station).c_str(), sky::DateText(o + model.first_station).c_str(),
                    model.first_station));
  put(std::snprintf(line, sizeof line, "%-30s %-18s %s (%+.1f d)\n", "second station",
                    sky::DateText(real.second_station).c_str(), sky::DateText(o + model.second_station).c_str(),
                    model.second_station));
  put(std::snprintf(line, sizeof line, "%-30s %-18.1f %.1f\n", "retrograde, days", real.retrograde_days,
                    model.retrograde_days));
  put(std::snprintf(line, sizeof line, "%-30s %-18.1f %.1f\n", "retrograde arc, degrees", real.retrograde_arc,
                    model.retrograde_arc));
  put(std::snprintf(line, sizeof line, "%-30s %-18.1f %.1f\n",
                    inner ? "diameter at conjunction, \"" : "diameter at opposition, \"", real.diameter,
                    model.diameter));
  console::Put(out);
  return console::FinishOut(name) ? 0 : 1;
}

}  // namespace

TRealColumns RealSkyColumns(const TCommandLine& options, const TOrbitParams& params, const QString& program_name) {
  TRealColumns result;
  if (!options.real) return result;
  const auto start = DateOf(options, program_name.toStdString());
  if (!start) {
    result.exit_status = 2;
    return result;
  }
  const sky::TRealSkyBeside real(*start);
  const double t_0 = params.t_0;
  TExtraColumns columns;
  columns.names = {"date (UT)",      "real longitude", "real latitude", "real diameter",
                   "angle - real", "diameter - real"};
  columns.fields = [=](double scale_time, const TApparentPosition& r) {
    const double model_time = scale_time - t_0;
    const sky::TRealMars m = real.At(model_time);
    return std::vector<std::string>{sky::DateTimeText(real.JulianDayAt(model_time)),
                                    FullPrecisionText(m.longitude),
                                    FullPrecisionText(m.latitude),
                                    FullPrecisionText(m.diameter),
                                    FullPrecisionText(r.angle - m.longitude),
                                    FullPrecisionText(r.diameter - m.diameter)};
  };
  result.columns = std::move(columns);
  return result;
}

std::optional<double> RealDate(const TCommandLine& options, const QString& program_name) {
  return DateOf(options, program_name.toStdString());
}

int RunSummaryCommand(const TCommandLine& options, const QString& program_name) {
  if (options.planet && options.planet != QLatin1String("Mars")) return RunPlanetSummary(options, program_name);
  const auto start = DateOf(options, program_name.toStdString());
  if (!start) return 2;
  TOrbitParams params;
  ResetToDefaults(params);
  const sky::TLoopSummary real = sky::RealLoop(*start);
  sky::TLoopSummary model;
  try {
    model = sky::ModelLoop(params);
  } catch (const Exception& error) {
    console::ErrorLine(error.ShownText());
    return 1;
  }
  const double o = real.opposition;
  char line[160];
  auto put = [&](int length) {  // a line too long for `line` is cut, never read beyond it
    if (length > 0) console::Put(std::string_view(line, std::min(static_cast<std::size_t>(length), sizeof line - 1)));
  };
  // The words of --summary: a line's label in a column of 30 characters, the
  // column heads of 18.
  const auto word = [](const char* english) { return QCoreApplication::translate("Summary", english).toStdString(); };
  //: --summary's first line (%1: the moment, YYYY-MM-DD HH:MM; UT is universal time)
  const std::string heading = QCoreApplication::translate("Summary", "Opposition of Mars: %1 UT")
                                  .arg(QString::fromStdString(sky::DateTimeText(o)))
                                  .toStdString();
  put(std::snprintf(line, sizeof line, "%s\n", heading.c_str()));
  //: --summary: the head of the column of the real sky's figures (up to 18 characters)
  const std::string real_head = word(QT_TRANSLATE_NOOP("Summary", "real"));
  //: --summary: the head of the column of the model's figures
  const std::string model_head = word(QT_TRANSLATE_NOOP("Summary", "circular model"));
  put(std::snprintf(line, sizeof line, "%-30s %-18s %s\n", "", real_head.c_str(), model_head.c_str()));
  //: --summary: a line's label (up to 30 characters)
  const std::string first = word(QT_TRANSLATE_NOOP("Summary", "first station"));
  //: --summary: a line's label (up to 30 characters)
  const std::string second = word(QT_TRANSLATE_NOOP("Summary", "second station"));
  //: --summary: a line's label (up to 30 characters)
  const std::string days = word(QT_TRANSLATE_NOOP("Summary", "retrograde, days"));
  //: --summary: a line's label (up to 30 characters)
  const std::string arc = word(QT_TRANSLATE_NOOP("Summary", "retrograde arc, degrees"));
  //: --summary: a line's label (up to 30 characters; " stands for seconds of arc)
  const std::string diameter = word(QT_TRANSLATE_NOOP("Summary", "diameter at opposition, \""));
  put(std::snprintf(line, sizeof line, "%-30s %-18s %s (%+.1f d)\n", first.c_str(),
                    sky::DateText(real.first_station).c_str(), sky::DateText(o + model.first_station).c_str(),
                    model.first_station));
  put(std::snprintf(line, sizeof line, "%-30s %-18s %s (%+.1f d)\n", second.c_str(),
                    sky::DateText(real.second_station).c_str(), sky::DateText(o + model.second_station).c_str(),
                    model.second_station));
  put(std::snprintf(line, sizeof line, "%-30s %-18.1f %.1f\n", days.c_str(), real.retrograde_days,
                    model.retrograde_days));
  put(std::snprintf(line, sizeof line, "%-30s %-18.1f %.1f\n", arc.c_str(), real.retrograde_arc, model.retrograde_arc));
  put(std::snprintf(line, sizeof line, "%-30s %-18.1f %.1f\n", diameter.c_str(), real.diameter, model.diameter));
  return console::FinishOut(program_name.toStdString()) ? 0 : 1;
}

}  // namespace mars
