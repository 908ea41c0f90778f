// Test entry for tests that need the application object: Qt runs on its
// offscreen platform, unless QT_QPA_PLATFORM names another (the window's
// text measured by the Windows platform itself under wine), and error boxes
// are recorded instead of shown.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/qt_test_support.h"

namespace {

// The offscreen platform says so for every window it cannot raise or size
// by hints; those lines would bury real warnings.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietOffscreenNotes);
  ::testing::InitGoogleTest(&argc, argv);
  tk::TApplication application(argc, argv);
  application.Initialize();
  tk::testing::InstallRecordingReporter();
  return RUN_ALL_TESTS();
}
