#pragma once
// The application object: start-up, the message loop, the one place where
// errors escaping event handlers are reported, and the user's format
// settings.
//
// Events that enter from the user or the system (a key, a click, a timer
// tick) run their handlers through Guard(): an exception escaping the
// handler ends it there, any mouse capture is cancelled (a slider drag ends)
// and the error is reported: by default in an application-modal box with the
// message (full stop rule of ErrorBoxText), the application's title as
// caption, an error icon and an OK button. The program carries on; timer
// ticks keep arriving while the box is open. Events the program fires itself
// (setting a track bar's position) call their handlers directly, so an error
// there propagates to the code that set the value.

#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>

class QApplication;

namespace tk {

class TForm;

class TApplication {
 public:
  // Receives the box text (full stop already applied) and the caption.
  using ErrorReporter = std::function<void(const QString& text, const QString& caption)>;
  // The whole message of an error, where what() may stop short of it (at a
  // NUL character the message holds).
  using MessageReader = std::function<QString(const std::exception& error)>;
  // Receives the locale's decimal separator text whenever it is (re)read.
  using FormatSettingsHandler = std::function<void(std::string_view decimal_point)>;

  // Creates the Qt application; argc and argv must outlive this object.
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Reads the format settings.
  void Initialize();

  // Creates a form; the first one created is the main form. Its creation
  // handler runs guarded: an error in it is reported and the form is still
  // created and shown.
  template <class Form>
  Form* CreateForm() {
    auto* form = new Form();
    AdoptForm(form);
    return form;
  }
  TForm* MainForm() const { return main_form_; }

  // Shows the main form and runs the message loop until it is closed.
  int Run();

  QString Title() const { return title_; }

  // Runs fn; an exception escaping it is handled as described above.
  void Guard(const std::function<void()>& fn) noexcept;
  void HandleException(const std::exception& error) noexcept;

  // Replaces the error box (tests); an empty reporter restores the box.
  void SetErrorReporter(ErrorReporter reporter);
  // How an error's message is read for the box; an empty reader, or one
  // that throws, leaves what() as its message.
  void SetMessageReader(MessageReader reader);

  // The user's format settings are read again when the system announces a
  // change of settings, while this is true.
  bool UpdateFormatSettings = true;
  void SetFormatSettingsHandler(FormatSettingsHandler handler);
  // Where the decimal separator comes from (tests); default: the system locale.
  void SetDecimalPointSource(std::function<QString()> source);
  void ReadFormatSettings();

 private:
  class SettingsWatcher;
  void AdoptForm(TForm* form);
  void Report(const QString& message) noexcept;

  std::unique_ptr<QApplication> qt_;
  std::unique_ptr<SettingsWatcher> watcher_;
  QString title_;
  TForm* main_form_ = nullptr;
  ErrorReporter reporter_;
  MessageReader message_reader_;
  FormatSettingsHandler format_settings_handler_;
  std::function<QString()> decimal_point_source_;
};

// The one application object of the program (null before it exists).
extern TApplication* Application;

// Runs fn guarded by the application object (see TApplication::Guard).
void Dispatch(const std::function<void()>& fn) noexcept;

}  // namespace tk
