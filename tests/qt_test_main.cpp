// Test entry for tests that need the application object: Qt runs on its
// offscreen platform and error boxes are recorded instead of shown.
#include <gtest/gtest.h>

#include "tests/qt_test_support.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  tk::TApplication application(argc, argv);
  application.Initialize();
  tk::testing::InstallRecordingReporter();
  return RUN_ALL_TESTS();
}
