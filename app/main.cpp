// The program: its command line, the application object, the main window,
// the message loop.
#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include "app/command_line.h"
#include "app/console.h"
#include "app/real_sky_command.h"
#include "app/table_command.h"
#include "i18n/language.h"
#include "model/errors.h"
#include "toolkit/application.h"
#include "toolkit/error_text.h"
#include "window/program.h"
#include "window/settings.h"

int main(int argc, char** argv) {
  const QString name = tk::ApplicationTitle(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString());
  mars::TCommandLineResult command_line;
  QString language;
  std::unique_ptr<mars::TRememberedSettings> settings;
  {
    // No window system for the arguments, --help, --version and --table.
    const QCoreApplication arguments(argc, argv);
    // The language first, so that --help and the errors speak it (an
    // unknown code is English here, and an error of the parse).
    const QString lang = mars::LanguageArgument(QCoreApplication::arguments());
    settings = mars::TRememberedSettings::User();
    language = mars::StartLanguage(mars::IsLanguage(lang) ? lang : QString(), settings->Language().value_or(QString()));
    mars::SetLanguage(language);
    command_line = mars::ParseCommandLine(QCoreApplication::arguments(), name);
    if (command_line.run && command_line.run->table) return mars::RunTableCommand(*command_line.run, name);
    if (command_line.run && command_line.run->summary) return mars::RunSummaryCommand(*command_line.run, name);
  }
  if (!command_line.run) return command_line.exit_status;
  // A lesson file is read before the window system starts: a bad one ends
  // the program with its one line of error, no window shown.
  const auto lesson_error = [&](const mars::Exception& e) {
    mars::console::ErrorLine(mars::ShownMessage(name.toStdString() + ": " + e.Message()));
    return 2;
  };
  std::optional<mars::TLesson> lesson;
  if (command_line.run->lesson) {
    try {
      lesson = mars::TForm1::ReadLessonFile(*command_line.run->lesson);
    } catch (const mars::Exception& e) {
      return lesson_error(e);
    }
  }
  std::optional<double> real_date;
  if (command_line.run->real) {
    real_date = mars::RealDate(*command_line.run, name);
    if (!real_date) return 2;
  }

  tk::TApplication application(argc, argv);
  // The catalogs went with the first application object.
  mars::SetLanguage(language);
  mars::TForm1* form = mars::StartProgram(application);
  if (command_line.run->supervisor) form->ShowSupervisorPage();
  form->Remember(std::move(settings));
  if (lesson) {
    // Applied before the window shows (the Supervisor page stays hidden
    // unless --supervisor shows it); parameters Change would refuse end the
    // program the same way.
    try {
      form->OpenLesson(*lesson);
    } catch (const mars::Exception& e) {
      return lesson_error(e);
    }
  } else if (const std::optional<QString> last = form->RememberedLesson()) {
    // Supervisor mode reopens the lesson the teacher had last (one that
    // no longer opens is left, with a warning).
    try {
      form->OpenLesson(*last);
    } catch (const mars::Exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
    }
  }
  if (real_date) form->ShowRealSky(*real_date);
  return application.Run();
}
