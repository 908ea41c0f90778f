#pragma once
// Helpers for tests of widgets: recorded error boxes and event processing.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <functional>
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

// Runs the event loop until `done` holds or `ms` pass; returns `done()`.
bool ProcessUntil(const std::function<bool()>& done, int ms);

// Delivers posted events (queued notifications) without waiting.
inline void ProcessPosted() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

}  // namespace tk::testing
