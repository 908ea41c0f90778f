#pragma once
// Helpers for tests of widgets: recorded error boxes and event processing.

#include <QCoreApplication>
#include <QString>
#include <vector>

#include "tests/qstring_printer.h"
#include "toolkit/application.h"

namespace tk::testing {

struct ReportedError {
  QString text;
  QString caption;
};

// Every error the application reported since the last ClearReports().
std::vector<ReportedError>& Reports();
inline void ClearReports() { Reports().clear(); }

// Routes the application's error reports into Reports().
void InstallRecordingReporter();

// Delivers posted events (queued notifications) without waiting.
inline void ProcessPosted() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

}  // namespace tk::testing
