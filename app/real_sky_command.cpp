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

// A number as printf writes it with `format` ("%.1f", "%+.1f").
std::string Number(const char* format, double value) {
  char text[400];  // the widest "%+.1f" of a double, with room to spare
  const int length = std::snprintf(text, sizeof text, format, value);
  return length > 0 ? std::string(text, std::min(static_cast<std::size_t>(length), sizeof text - 1)) : std::string();
}

// The lines of --summary below its first line: the column heads, then per
// line a label in a column 30 characters wide and the real and the model's
// figures, the real one in a column 18 wide. The widths are the terminal's
// columns, so that the columns stand straight in every script. `inner`: the
// loop is around an inferior conjunction.
std::string FigureLines(const sky::TLoopSummary& real, const sky::TLoopSummary& model, bool inner) {
  const auto word = [](const char* english) { return QCoreApplication::translate("Summary", english).toStdString(); };
  const auto row = [](const std::string& label, const std::string& real_text, const std::string& model_text) {
    return console::PadToWidth(label, 30) + ' ' + console::PadToWidth(real_text, 18) + ' ' + model_text + '\n';
  };
  const double o = real.opposition;
  // A station: the real date, and the model's with its day from opposition.
  const auto station = [&](const std::string& label, double real_day, double model_day) {
    //: --summary: the model's date of a station and its day counted from opposition
    //: (%1: the date, %2: the signed number of days, e.g. -36.5; d: days)
    const std::string model_text = QCoreApplication::translate("Summary", "%1 (%2 d)")
                                       .arg(QString::fromStdString(sky::DateText(o + model_day)),
                                            QString::fromStdString(Number("%+.1f", model_day)))
                                       .toStdString();
    return row(label, sky::DateText(real_day), model_text);
  };
  const auto figures = [&](const std::string& label, double real_value, double model_value) {
    return row(label, Number("%.1f", real_value), Number("%.1f", model_value));
  };
  //: --summary: the head of the column of the real sky's figures (up to 18 characters)
  std::string out = row("", word(QT_TRANSLATE_NOOP("Summary", "real")),
                        //: --summary: the head of the column of the model's figures
                        word(QT_TRANSLATE_NOOP("Summary", "circular model")));
  //: --summary: a line's label (up to 30 characters)
  out += station(word(QT_TRANSLATE_NOOP("Summary", "first station")), real.first_station, model.first_station);
  //: --summary: a line's label (up to 30 characters)
  out += station(word(QT_TRANSLATE_NOOP("Summary", "second station")), real.second_station, model.second_station);
  //: --summary: a line's label (up to 30 characters)
  out += figures(word(QT_TRANSLATE_NOOP("Summary", "retrograde, days")), real.retrograde_days, model.retrograde_days);
  //: --summary: a line's label (up to 30 characters)
  out += figures(word(QT_TRANSLATE_NOOP("Summary", "retrograde arc, degrees")), real.retrograde_arc,
                 model.retrograde_arc);
  //: --summary: a line's label (up to 30 characters; " stands for seconds of arc)
  const char* at_opposition = QT_TRANSLATE_NOOP("Summary", "diameter at opposition, \"");
  //: --summary --planet Mercury or Venus: a line's label (up to 30 characters; " stands for seconds of arc)
  const char* at_conjunction = QT_TRANSLATE_NOOP("Summary", "diameter at conjunction, \"");
  out += figures(word(inner ? at_conjunction : at_opposition), real.diameter, model.diameter);
  return out;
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
  const bool inner = sky::Facts(*planet).inner;
  //: --summary --planet Mercury or Venus: the first line (%1: the planet's name,
  //: %2: the moment, YYYY-MM-DD HH:MM; UT is universal time)
  const char* conjunction = MARS_TRANSLATE_NOOP("CommandLine", "Inferior conjunction of %1: %2 UT\n");
  //: --summary --planet: the first line for an outer planet (%1: the planet's name,
  //: %2: the moment, YYYY-MM-DD HH:MM; UT is universal time)
  const char* opposition = MARS_TRANSLATE_NOOP("CommandLine", "Opposition of %1: %2 UT\n");
  std::string out = FillInOrder(Translate("CommandLine", inner ? conjunction : opposition),
                                {planet_name, sky::DateTimeText(real.opposition)});
  out += FigureLines(real, model, inner);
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
  //: --summary's first line (%1: the moment, YYYY-MM-DD HH:MM; UT is universal time)
  const std::string heading = QCoreApplication::translate("Summary", "Opposition of Mars: %1 UT")
                                  .arg(QString::fromStdString(sky::DateTimeText(real.opposition)))
                                  .toStdString();
  console::Put(heading + '\n' + FigureLines(real, model, false));
  return console::FinishOut(program_name.toStdString()) ? 0 : 1;
}

}  // namespace mars
