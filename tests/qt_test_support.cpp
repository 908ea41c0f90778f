/*
 * Keeps one process-wide list of reported errors and makes the application's error reporter append
 * to it.
 */
#include "tests/qt_test_support.h"

namespace tk::testing {

std::vector<ReportedError>& Reports() {
  static std::vector<ReportedError> reports;
  return reports;
}

void InstallRecordingReporter() {
  Application->SetErrorReporter(
      [](const QString& text, const QString& caption) { Reports().push_back({text, caption}); });
}

}  // namespace tk::testing
