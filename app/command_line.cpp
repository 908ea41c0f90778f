#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <string_view>

#include "app/console.h"
#include "i18n/language.h"
#include "model/orbit/param_fields.h"

namespace mars {
namespace {

// Qt's own command-line options: the application object takes them, so they
// are accepted here and not listed in the help.
struct QtOption {
  const char* name;
  bool takes_value;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},  {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},    {"style", true},              {"stylesheet", true},
    {"display", true},   {"geometry", true},           {"qwindowgeometry", true},
    {"title", true},     {"qwindowtitle", true},       {"qwindowicon", true},
    {"name", true},      {"session", true},            {"dialogs", true},
    {"reverse", false},  {"widgetcount", false},       {"nograb", false},
    {"dograb", false},   {"sync", false},              {"qmljsdebugger", true},
};

// One line of error, the value it repeats made safe, then the usage line.
void PrintError(const QString& message, const QString& value, const QString& usage) {
  // (UTF-8 on every system, as the program's other texts.)
  console::ErrorLine(message.toStdString(), value.toStdString());
  console::ErrorLine(usage.toStdString());
}

// Help or version on standard output: status 0, or 1 when it could not be
// written.
int PrintOut(const QString& text, const QString& program_name) {
  console::Put(text.toStdString());
  return console::FinishOut(program_name.toStdString()) ? 0 : 1;
}

QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The parameters --set takes, with their units: every field of the table but
// the derived one.
QString SettableNames() {
  QStringList names;
  for (const TParamField& field : ParamFields()) {
    if (field.kind == TFieldKind::kDerived) continue;
    names.append(Latin1(field.name) + QStringLiteral(" (") + QString::fromStdString(UnitText(field)) + u')');
  }
  return names.join(QStringLiteral(", "));
}

}  // namespace

QString ProgramVersion() { return QStringLiteral(MARS_VERSION); }

QString LanguageArgument(const QStringList& arguments) {
  QString code;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a == QLatin1String("--")) break;
    for (const QLatin1String name : {QLatin1String("--lang"), QLatin1String("-lang")}) {
      if (a == name && i + 1 < arguments.size()) code = arguments[i + 1];
      if (a.startsWith(name + u'=')) code = a.mid(name.size() + 1);
    }
  }
  return code;
}

TCommandLineResult ParseCommandLine(const QStringList& arguments, const QString& program_name) {
  QCommandLineParser parser;
  //: --help: what the program does, below the usage line (wrapped at 79 characters by the help)
  parser.setApplicationDescription(
      QCoreApplication::translate("CommandLine",
                                  "Shows how Mars is seen from Earth over the days around opposition: its direction "
                                  "and angular diameter, with Earth and Mars on circular, coplanar orbits."));
  // -platform and --platform alike, as Qt reads them.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                //: --help: the option --help (the help wraps its lines)
                                QCoreApplication::translate("CommandLine", "Shows this help and ends."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   //: --help: the option --version
                                   QCoreApplication::translate("CommandLine", "Shows the program's version and ends."));
  const QCommandLineOption supervisor(
      QStringLiteral("supervisor"),
      //: --help: the option --supervisor ("Change" is the button's caption)
      QCoreApplication::translate("CommandLine",
                                  "Shows the Supervisor page, which holds every parameter of the model, with "
                                  "its \"Change\" button."));
  const QCommandLineOption table(
      QStringLiteral("table"),
      //: --help: the option --table
      QCoreApplication::translate("CommandLine",
                                  "Writes the series as CSV to standard output, one row per slider position, "
                                  "and ends without a window."));
  const QCommandLineOption set(
      QStringLiteral("set"),
      //: --help: the option --set (%1: the parameters' names with their units; keep NAME and VALUE, the option's words)
      QCoreApplication::translate("CommandLine",
                                  "With --table: gives parameter NAME (%1) the value VALUE, read as the Supervisor "
                                  "page reads it.")
          .arg(SettableNames()),
      QStringLiteral("NAME=VALUE"));
  const QCommandLineOption real(
      QStringLiteral("real"),
      //: --help: the option --real (keep DATE, next and the option names)
      QCoreApplication::translate("CommandLine",
                                  "The real sky from a planetary theory beside the model, day t_0 falling on DATE "
                                  "(an opposition of Mars, in the proleptic Gregorian calendar, years 1000 to 3000; "
                                  "next: the next opposition from today): in "
                                  "the orbit window, as columns of --table, or as figures with --summary. Longitudes "
                                  "are geocentric ecliptic, equinox of date, light time taken off; the opposition is "
                                  "when the apparent longitudes of the Sun and Mars differ by 180 degrees (UT)."),
      QStringLiteral("YYYY-MM-DD"));
  const QCommandLineOption summary(
      QStringLiteral("summary"),
      //: --help: the option --summary
      QCoreApplication::translate("CommandLine",
                                  "With --real: prints the stations, the retrograde days and arc and the diameter "
                                  "at opposition, real and in the circular model, and ends without a window."));
  QStringList codes;
  for (const TLanguage& language : Languages()) codes.append(QString::fromLatin1(language.code));
  const QCommandLineOption lang(
      QStringLiteral("lang"),
      //: --help: the option --lang (%1: the languages' codes; keep CODE, the option's word)
      QCoreApplication::translate("CommandLine",
                                  "Speaks the language CODE (%1) instead of the one the system or "
                                  "the window's choice gives.")
          .arg(codes.join(QStringLiteral(", "))),
      QStringLiteral("CODE"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(supervisor);
  parser.addOption(table);
  parser.addOption(set);
  parser.addOption(real);
  parser.addOption(summary);
  const QCommandLineOption planet(
      QStringLiteral("planet"),
      QCoreApplication::translate(
          "CommandLine",
          "With --summary: the loops of NAME (Mercury, Venus, Mars, Jupiter, Saturn, Uranus or Neptune) "
          "instead of Mars's, the circular model with its preset, around its opposition (inferior "
          "conjunction for Mercury and Venus)."),
      QStringLiteral("NAME"));
  parser.addOption(planet);
  parser.addOption(lang);
  for (const QtOption& o : kQtOptions) {
    QCommandLineOption option(QString::fromLatin1(o.name));
    if (o.takes_value) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  TCommandLineResult result;
  const QString usage =
      QStringLiteral("Usage: %1 [--supervisor] [--real YYYY-MM-DD] | --table [--set NAME=VALUE]... [--real YYYY-MM-DD] | "
                     "--real YYYY-MM-DD --summary | --help | --version")
          .arg(program_name);
  if (!parser.parse(arguments)) {
    PrintError(program_name + QStringLiteral(": ") + parser.errorText(), parser.unknownOptionNames().value(0), usage);
    result.exit_status = 2;
    return result;
  }
  std::optional<QString> lesson;
  const QStringList positional = parser.positionalArguments();
  if (positional.size() == 1 && (positional.front().endsWith(QStringLiteral(".mars"), Qt::CaseInsensitive) ||
                                 QFileInfo(positional.front()).isFile())) {
    lesson = positional.front();
  } else if (!positional.isEmpty()) {
    const QString argument = positional.value(lesson ? 1 : 0);
    //: one line of error on the command line (%1: the program's name, %2: the argument)
    PrintError(QCoreApplication::translate("CommandLine", "%1: unexpected argument '%2'.").arg(program_name, argument),
               argument, usage);
    result.exit_status = 2;
    return result;
  }
  if (parser.isSet(help)) {
    result.exit_status = PrintOut(parser.helpText(), program_name);
    return result;
  }
  if (parser.isSet(version)) {
    result.exit_status = PrintOut(program_name + u' ' + ProgramVersion() + u'\n', program_name);
    return result;
  }
  if (parser.isSet(set) && !parser.isSet(table)) {
    //: one line of error on the command line (%1: the program's name; keep the option names)
    PrintError(QCoreApplication::translate("CommandLine", "%1: --set goes with --table.").arg(program_name), {}, usage);
    result.exit_status = 2;
    return result;
  }
  QString misplaced;
  //: one line of error on the command line (%1: the program's name; keep the option names)
  if (parser.isSet(summary) && !parser.isSet(real))
    misplaced = QCoreApplication::translate("CommandLine", "%1: --summary goes with --real.");
  //: one line of error on the command line (%1: the program's name; keep the option names)
  if (parser.isSet(summary) && parser.isSet(table))
    misplaced = QCoreApplication::translate("CommandLine", "%1: --summary and --table go apart.");
  //: one line of error on the command line (%1: the program's name; keep the option names)
  if (parser.isSet(planet) && !parser.isSet(summary))
    misplaced = QCoreApplication::translate("CommandLine", "%1: --planet goes with --summary.");
  //: one line of error on the command line (%1: the program's name; keep the option names)
  if (lesson && (parser.isSet(summary) || parser.isSet(table)))
    misplaced = QCoreApplication::translate("CommandLine",
                                            "%1: a lesson file opens in the window, not with --table or --summary.");
  if (!misplaced.isEmpty()) {
    PrintError(misplaced.arg(program_name), {}, usage);
    result.exit_status = 2;
    return result;
  }
  if (parser.isSet(lang) && !IsLanguage(parser.value(lang))) {
    //: one line of error on the command line (%1: the program's name, %2: the code given, %3: the codes there are)
    PrintError(QCoreApplication::translate("CommandLine", "%1: there is no language '%2' (%3).")
                   .arg(program_name, parser.value(lang), codes.join(QStringLiteral(", "))),
               parser.value(lang), usage);
    result.exit_status = 2;
    return result;
  }
  TCommandLine options;
  options.lang = parser.value(lang);
  options.supervisor = parser.isSet(supervisor);
  if (parser.isSet(real)) options.real = parser.value(real);
  options.summary = parser.isSet(summary);
  if (parser.isSet(planet)) options.planet = parser.value(planet);
  options.table = parser.isSet(table);
  options.sets = parser.values(set);
  options.lesson = lesson;
  result.run = options;
  return result;
}

}  // namespace mars
