#include "app/command_line.h"

#include <QCommandLineParser>
#include <cstdio>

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

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

}  // namespace

QString ProgramVersion() { return QStringLiteral(MARS_VERSION); }

TCommandLineResult ParseCommandLine(const QStringList& arguments, const QString& program_name) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Shows how Mars is seen from Earth over the days around opposition: its direction "
      "and angular diameter, with Earth and Mars on circular, coplanar orbits."));
  // -platform and --platform alike, as Qt reads them.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Shows this help and ends."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Shows the program's version and ends."));
  const QCommandLineOption supervisor(
      QStringLiteral("supervisor"),
      QStringLiteral("Shows the Supervisor page, which holds every parameter of the model, with "
                     "its \"Change\" button."));
  const QCommandLineOption table(
      QStringLiteral("table"),
      QStringLiteral("Writes the series as CSV to standard output, one row per slider position, "
                     "and ends without a window."));
  const QCommandLineOption set(
      QStringLiteral("set"),
      QStringLiteral("With --table: gives parameter NAME (r1, r2, w1, d2, t_min, t_Max, t_0, n_div, "
                     "tetay_min, tetay_Max, tetax_min, tetax_Max, delay, tetax_0) the value VALUE, "
                     "read as the Supervisor page reads it."),
      QStringLiteral("NAME=VALUE"));
  const QCommandLineOption real(
      QStringLiteral("real"),
      QStringLiteral("The real sky from a planetary theory beside the model, day t_0 falling on DATE "
                     "(an opposition of Mars): in the orbit window, as columns of --table, or as "
                     "figures with --summary."),
      QStringLiteral("YYYY-MM-DD"));
  const QCommandLineOption summary(
      QStringLiteral("summary"),
      QStringLiteral("With --real: prints the stations, the retrograde days and arc and the diameter "
                     "at opposition, real and in the circular model, and ends without a window."));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(supervisor);
  parser.addOption(table);
  parser.addOption(set);
  parser.addOption(real);
  parser.addOption(summary);
  for (const QtOption& o : kQtOptions) {
    QCommandLineOption option(QString::fromLatin1(o.name));
    if (o.takes_value) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  TCommandLineResult result;
  const QString usage =
      QStringLiteral("Usage: %1 [--supervisor] [--real YYYY-MM-DD] | --table [--set NAME=VALUE]... [--real YYYY-MM-DD] | "
                     "--real YYYY-MM-DD --summary | --help | --version\n")
          .arg(program_name);
  if (!parser.parse(arguments)) {
    Print(stderr, program_name + QStringLiteral(": ") + parser.errorText() + u'\n' + usage);
    result.exit_status = 2;
    return result;
  }
  if (!parser.positionalArguments().isEmpty()) {
    Print(stderr, program_name + QStringLiteral(": unexpected argument '") +
                      parser.positionalArguments().front() + QStringLiteral("'.\n") + usage);
    result.exit_status = 2;
    return result;
  }
  if (parser.isSet(help)) {
    Print(stdout, parser.helpText());
    return result;
  }
  if (parser.isSet(version)) {
    Print(stdout, program_name + u' ' + ProgramVersion() + u'\n');
    return result;
  }
  if (parser.isSet(set) && !parser.isSet(table)) {
    Print(stderr, program_name + QStringLiteral(": --set goes with --table.\n") + usage);
    result.exit_status = 2;
    return result;
  }
  const char* misplaced = nullptr;
  if (parser.isSet(summary) && !parser.isSet(real)) misplaced = "--summary goes with --real";
  if (parser.isSet(summary) && parser.isSet(table)) misplaced = "--summary and --table go apart";
  if (misplaced != nullptr) {
    Print(stderr, program_name + QStringLiteral(": ") + QString::fromLatin1(misplaced) + QStringLiteral(".\n") + usage);
    result.exit_status = 2;
    return result;
  }
  TCommandLine options;
  options.supervisor = parser.isSet(supervisor);
  options.real = parser.value(real);
  options.summary = parser.isSet(summary);
  options.table = parser.isSet(table);
  options.sets = parser.values(set);
  result.run = options;
  return result;
}

}  // namespace mars
