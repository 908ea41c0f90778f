#pragma once
// The program's command line.
//
//   Mars [--supervisor] [--real YYYY-MM-DD] [LESSON.mars] [Qt's own options, e.g. -platform offscreen]
//   Mars --table [--set NAME=VALUE]... [--real YYYY-MM-DD]
//   Mars --real YYYY-MM-DD --summary [--planet NAME]
//   Mars --help | --version
//   (each with --lang CODE: the language, instead of the system's)
//
// --help and --version print to standard output and end the program with
// status 0 before any window exists (status 1, with one line of error, when
// the output could not be written). An unknown option or a missing value
// prints one line of error and the usage to standard error and ends it with
// status 2. Qt's own options pass through to Qt. One argument that is not an
// option opens as a lesson file when its name ends in ".mars" or it names a
// file (so the file manager's double click opens one); any other is
// unexpected.

#include <QStringList>
#include <optional>

namespace mars {

struct TCommandLine {
  bool supervisor = false;  // the Supervisor page's tab is shown
  bool table = false;       // the series as CSV on standard output, no window
  QStringList sets;         // NAME=VALUE, in order, for the table's parameters
  std::optional<QString> real;  // a date of a real opposition: the real sky beside the model
  bool summary = false;     // the loop's figures, real and model, without a window
  std::optional<QString> planet;  // with --summary: the preset planet whose loops are compared
  QString lang;             // --lang CODE: the language, instead of the system's ("": none given)
  std::optional<QString> lesson;  // a lesson file, applied at start
};

// What to do after parsing `arguments` (the program's name first).
struct TCommandLineResult {
  std::optional<TCommandLine> run;  // start the program with these options
  int exit_status = 0;              // otherwise end it with this status
};

// Parses the arguments; prints help, version or the error as described
// above (the texts name the program `program_name`). Needs the core
// application object (for the help's usage line), not a window system.
TCommandLineResult ParseCommandLine(const QStringList& arguments, const QString& program_name);

// The code --lang gives in `arguments`, read before they are parsed (so
// that --help and the errors speak it); "" without one. Unchecked.
QString LanguageArgument(const QStringList& arguments);

// The version the build gives the program.
QString ProgramVersion();

}  // namespace mars
