// The window as it stands after start-up, before the user does anything.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <stdexcept>
#include <QTabBar>

#include "tests/window/form1_fixture.h"

namespace mars::testing {
namespace {

using StartupTest = Form1Test;

TEST_F(StartupTest, SupervisorEditsHoldTheDefaults) {
  // The texts of Edit1 to Edit15, by edit number (not in the fields' order).
  const char* expected[] = {"149598.261", "227939.1", "0.0172028", "0.00914662163565167",
                            "6.779",      "0",        "200",       "100",
                            "-5",         "5",        "200",       "20",
                            "-14",        "14",       "0"};
  for (int i = 0; i < 15; ++i) {
    const QString name = QStringLiteral("Edit%1").arg(i + 1);
    EXPECT_EQ(f->Components().Get<tk::TEdit>(name)->Text(), expected[i]) << name.toStdString();
  }
  EXPECT_TRUE(f->Edit4->ReadOnly());
  EXPECT_TRUE(TakeReports().empty());
}

// Start-up and "Change" walk the rows in the fields' fill order, each field
// once (the edit texts above show each row's edit).
TEST_F(StartupTest, ParameterRowsFollowTheFields) {
  const auto rows = ParamRows();
  const auto fields = ParamFields();
  ASSERT_EQ(rows.size(), fields.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].field, &fields[i]) << i;
}

TEST_F(StartupTest, ChartPageIsEmptyAndIdle) {
  EXPECT_EQ(Results(), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(f->Series1->Count(), 0);
  EXPECT_EQ(f->Chart1->Title(), "Mars position Degree");
  const tk::ChartRanges expected{{-5, 5}, {-5, 5}, {-14, 14}, {-14, 14}};
  EXPECT_EQ(f->Chart1->Ranges(), expected);
  EXPECT_EQ(f->TrackBar1->Min(), 0);
  EXPECT_EQ(f->TrackBar1->Max(), 200);
  EXPECT_EQ(f->TrackBar1->Position(), 0);
  EXPECT_FALSE(f->Timer1->Enabled());
  EXPECT_EQ(f->Timer1->Interval(), 20u);
  for (tk::TEdit* e : {f->Edit16, f->Edit17, f->Edit18}) EXPECT_TRUE(e->ReadOnly());
  EXPECT_EQ(OrbitParams.w2, 0.009146621635651673);
}

TEST_F(StartupTest, OnlyTheChartTabIsShownAndItHasTheFocus) {
  EXPECT_EQ(f->windowTitle(), "Mars");
  EXPECT_EQ(f->PageControl1->ActivePage(), f->TabSheet1);
  EXPECT_TRUE(f->TabSheet1->TabVisible());
  EXPECT_FALSE(f->TabSheet3->TabVisible());
  EXPECT_EQ(f->PageControl1->tabText(0), "Chart");
  EXPECT_EQ(f->PageControl1->tabText(1), "Supervisor");
  f->activateWindow();
  tk::testing::ProcessPosted();
  EXPECT_EQ(QApplication::focusWidget(), f->PageControl1->tabBar());
  // Tab runs through the slider, the three result edits and Animate.
  QWidget* expected[] = {f->TrackBar1, f->Edit16, f->Edit17, f->Edit18, f->BitBtn2};
  for (QWidget* w : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w) << w->objectName().toStdString();
  }
}

TEST_F(StartupTest, DesignedLayoutAtNinetySixDpiAndDockingOnResize) {
  EXPECT_EQ(f->size(), QSize(641, 443));
  EXPECT_EQ(f->Edit16->geometry(), QRect(88, 21, 121, 21));
  EXPECT_EQ(f->BitBtn2->geometry(), QRect(374, 40, 75, 25));
  EXPECT_EQ(f->BitBtn2->text(), "Animate");
  auto* label9 = f->Components().Get<QLabel>("Label9");
  EXPECT_EQ(label9->text(), "Diameter of Mars ");

  f->resize(900, 600);
  tk::testing::ProcessPosted();
  const QRect page = f->TabSheet1->rect();
  EXPECT_EQ(f->PageControl1->geometry(), f->rect());
  EXPECT_EQ(f->TrackBar1->geometry(), QRect(0, page.height() - 45, page.width(), 45));
  EXPECT_EQ(f->Chart1->geometry(), QRect(0, page.height() - 45 - 146, page.width(), 146));
  EXPECT_EQ(f->Edit16->geometry(), QRect(88, 21, 121, 21));
  auto* group1 = f->Components().Get<QWidget>("GroupBox1");
  auto* group2 = f->Components().Get<QWidget>("GroupBox2");
  EXPECT_EQ(group1->geometry(), QRect(0, 0, f->TabSheet3->width(), 121));
  EXPECT_EQ(group2->geometry(), QRect(0, 121, f->TabSheet3->width(), 160));
}

// The main window is the one the application created first; closing it ends
// the message loop, also while an error box is open.
TEST(MainWindowTest, ClosingTheMainWindowEndsTheProgram) {
  auto* form = tk::Application->MainForm() != nullptr
                   ? tk::Application->MainForm()
                   : tk::Application->CreateForm<TForm1>();
  form->show();
  tk::Application->SetErrorReporter({});
  tk::Application->Guard([] { throw std::runtime_error("an open box"); });
  tk::testing::InstallRecordingReporter();
  QTimer::singleShot(0, form, [form] { form->close(); });
  QTimer watchdog;  // a failure, not a hang
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  watchdog.start(10000);
  EXPECT_EQ(QApplication::exec(), 0);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMessageBox*>(w) != nullptr) w->close();
  }
}

}  // namespace
}  // namespace mars::testing
