// The program: its command line, the application object, the main window,
// the message loop.
#include <QCoreApplication>
#include <optional>

#include "app/command_line.h"
#include "app/real_sky_command.h"
#include "app/table_command.h"
#include "toolkit/application.h"
#include "toolkit/error_text.h"
#include "window/program.h"

int main(int argc, char** argv) {
  const QString name = tk::ApplicationTitle(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString());
  mars::TCommandLineResult command_line;
  {
    // No window system for the arguments, --help, --version and --table.
    const QCoreApplication arguments(argc, argv);
    command_line = mars::ParseCommandLine(QCoreApplication::arguments(), name);
    if (command_line.run && command_line.run->table) return mars::RunTableCommand(*command_line.run, name);
    if (command_line.run && command_line.run->summary) return mars::RunSummaryCommand(*command_line.run, name);
  }
  if (!command_line.run) return command_line.exit_status;
  std::optional<double> real_date;
  if (command_line.run->real) {
    real_date = mars::RealDate(*command_line.run, name);
    if (!real_date) return 2;
  }

  tk::TApplication application(argc, argv);
  mars::TForm1* form = mars::StartProgram(application);
  if (command_line.run->supervisor) form->ShowSupervisorPage();
  form->Remember(mars::TRememberedSettings::User());
  if (real_date) form->ShowRealSky(*real_date);
  return application.Run();
}
