#include "tests/qt_test_support.h"

#include <QThread>

namespace tk::testing {

std::vector<ReportedError>& Reports() {
  static std::vector<ReportedError> reports;
  return reports;
}

void InstallRecordingReporter() {
  Application->SetErrorReporter(
      [](const QString& text, const QString& caption) { Reports().push_back({text, caption}); });
}

bool ProcessUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
  }
  return done();
}

}  // namespace tk::testing
