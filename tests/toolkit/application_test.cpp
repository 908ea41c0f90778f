#include "toolkit/application.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/qt_test_support.h"
#include "toolkit/error_box.h"

namespace tk {
namespace {

TEST(ApplicationTest, GuardReportsWithTheFullStopRuleAndTheTitle) {
  testing::ClearReports();
  Application->Guard([] { throw std::runtime_error("Floating point overflow"); });
  Application->Guard([] { throw std::runtime_error("ends in a parenthesis)"); });
  Application->Guard([] {});
  ASSERT_EQ(testing::Reports().size(), 2u);
  EXPECT_EQ(testing::Reports()[0].text, "Floating point overflow.");
  EXPECT_EQ(testing::Reports()[1].text, "ends in a parenthesis)");
  EXPECT_EQ(testing::Reports()[0].caption, Application->Title());
  EXPECT_EQ(Application->Title(), "toolkit_tests");
}

// A message reader gives the box the whole message (what() stops at a NUL);
// one that fails leaves what() as the message.
TEST(ApplicationTest, TheMessageReaderGivesTheWholeMessage) {
  struct TWhole : std::runtime_error {
    std::string whole = std::string("'\0" "1' is not a number", 20);
    TWhole() : std::runtime_error("'") {}
  };
  testing::ClearReports();
  Application->SetMessageReader([](const std::exception& error) {
    if (const auto* e = dynamic_cast<const TWhole*>(&error)) return QString::fromStdString(e->whole);
    throw std::logic_error("not one of ours");
  });
  Application->Guard([] { throw TWhole(); });
  Application->Guard([] { throw std::runtime_error("Floating point overflow"); });
  Application->SetMessageReader({});
  Application->Guard([] { throw TWhole(); });
  ASSERT_EQ(testing::Reports().size(), 3u);
  EXPECT_EQ(testing::Reports()[0].text, QString::fromStdString(std::string("'\0" "1' is not a number.", 21)));
  EXPECT_EQ(testing::Reports()[1].text, "Floating point overflow.");
  EXPECT_EQ(testing::Reports()[2].text, "'");
}

TEST(ApplicationTest, FormatSettingsAreReadAgainWhenTheSystemAnnouncesAChange) {
  QString decimal_point = QStringLiteral(",");
  std::vector<std::string> seen;
  Application->SetDecimalPointSource([&] { return decimal_point; });
  Application->SetFormatSettingsHandler([&](std::string_view d) { seen.emplace_back(d); });
  Application->ReadFormatSettings();
  decimal_point = QStringLiteral(".");
  QEvent announce(QEvent::LocaleChange);
  QCoreApplication::sendEvent(qApp, &announce);
  EXPECT_EQ(seen, (std::vector<std::string>{",", "."}));

  Application->UpdateFormatSettings = false;
  decimal_point = QStringLiteral("٫");
  QCoreApplication::sendEvent(qApp, &announce);
  EXPECT_EQ(seen.size(), 2u) << "not read while UpdateFormatSettings is false";
  Application->UpdateFormatSettings = true;
  Application->SetFormatSettingsHandler({});
  Application->SetDecimalPointSource([] { return QLocale::system().decimalPoint(); });
}

// The real box: application-modal, error icon, OK button; it does not block.
TEST(ApplicationTest, TheRealErrorBoxOpensWithoutBlockingAndCloses) {
  QWidget* box = ShowErrorBox(ErrorBoxText("Floating point division by zero"), Application->Title());
  auto* message_box = qobject_cast<QMessageBox*>(box);
  ASSERT_NE(message_box, nullptr);
  EXPECT_TRUE(message_box->isVisible());
  EXPECT_EQ(message_box->text(), "Floating point division by zero.");
  EXPECT_EQ(message_box->windowTitle(), Application->Title());
  EXPECT_EQ(message_box->icon(), QMessageBox::Critical);
  EXPECT_EQ(message_box->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(message_box->standardButtons(), QMessageBox::Ok);
  // Timers still tick while it is open.
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
  QPointer<QWidget> watch(box);
  message_box->button(QMessageBox::Ok)->click();
  EXPECT_TRUE(QTest::qWaitFor([&] { return watch.isNull(); }, 5000)) << "deleted when closed";
}

// A message that quotes a huge or markup-like text: the box shows it as plain
// text and stays within the screen.
TEST(ApplicationTest, TheErrorBoxShowsAnyTextPlainAndFitsOnTheScreen) {
  const QString huge = "'" + QString(1 << 20, u'5') + "x' is not a valid floating point value.";
  for (const QString& text : {huge, QStringLiteral("'<b>1</b>' is not a valid floating point value.")}) {
    auto* box = qobject_cast<QMessageBox*>(ShowErrorBox(text, Application->Title()));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    const QSize available = box->screen()->availableGeometry().size();
    EXPECT_LE(box->sizeHint().width(), available.width());
    EXPECT_LE(box->sizeHint().height(), available.height());
    box->close();
  }
  testing::ProcessPosted();
}

}  // namespace
}  // namespace tk
