#include "toolkit/application.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QWidget>
#include <cstdio>

#include "toolkit/error_box.h"
#include "toolkit/form.h"
#include "toolkit/cancel_capture.h"

namespace tk {

TApplication* Application = nullptr;

// Re-reads the format settings when the system announces a change.
class TApplication::SettingsWatcher : public QObject {
 public:
  explicit SettingsWatcher(TApplication* app) : app_(app) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LocaleChange && watched == qApp && app_->UpdateFormatSettings) {
      app_->Guard([this] { app_->ReadFormatSettings(); });
    }
    return false;
  }

 private:
  TApplication* app_;
};

TApplication::TApplication(int& argc, char** argv)
    : qt_(std::make_unique<QApplication>(argc, argv)),
      watcher_(std::make_unique<SettingsWatcher>(this)),
      title_(ApplicationTitle(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString())),
      decimal_point_source_([] { return QLocale::system().decimalPoint(); }) {
  Application = this;
  qt_->installEventFilter(watcher_.get());
  qt_->setApplicationName(title_);
}

TApplication::~TApplication() {
  delete main_form_;
  if (Application == this) Application = nullptr;
}

void TApplication::Initialize() { ReadFormatSettings(); }

void TApplication::AdoptForm(TForm* form) {
  if (main_form_ == nullptr) main_form_ = form;
  Guard([form] { form->DoCreate(); });
}

int TApplication::Run() {
  if (main_form_ == nullptr) return 0;
  main_form_->show();
  return QApplication::exec();
}

void TApplication::Guard(const std::function<void()>& fn) noexcept {
  try {
    fn();
  } catch (const std::exception& error) {
    HandleException(error);
  } catch (...) {
    //: error box text for an error of no known kind
    Report(QCoreApplication::translate("TApplication", "Unknown error"));
  }
}

void TApplication::HandleException(const std::exception& error) noexcept {
  if (message_reader_) {
    try {
      Report(message_reader_(error));
      return;
    } catch (...) {
    }
  }
  Report(QString::fromUtf8(error.what()));
}

void TApplication::Report(const QString& message) noexcept {
  CancelMouseCapture();
  const QString text = ErrorBoxText(message);
  if (reporter_) {
    try {
      reporter_(text, title_);
    } catch (...) {
      std::fprintf(stderr, "error reporter failed: %s\n", qUtf8Printable(text));
    }
    return;
  }
  ShowErrorBox(text, title_);
}

void TApplication::SetErrorReporter(ErrorReporter reporter) { reporter_ = std::move(reporter); }

void TApplication::SetMessageReader(MessageReader reader) { message_reader_ = std::move(reader); }

void TApplication::SetFormatSettingsHandler(FormatSettingsHandler handler) {
  format_settings_handler_ = std::move(handler);
}

void TApplication::SetDecimalPointSource(std::function<QString()> source) {
  decimal_point_source_ = std::move(source);
}

void TApplication::ReadFormatSettings() {
  if (!format_settings_handler_) return;
  const QByteArray text = decimal_point_source_().toUtf8();
  format_settings_handler_(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

void Dispatch(const std::function<void()>& fn) noexcept {
  if (Application != nullptr) {
    Application->Guard(fn);
    return;
  }
  try {
    fn();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(QCoreApplication::translate("TApplication", "Unknown error")));
  }
}

}  // namespace tk
