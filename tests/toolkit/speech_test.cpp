// What the toolkit tells screen readers beyond the widgets' own: messages
// through the announcer, and objects held quiet during a burst of changes.
// (Without a screen reader the platform reports nothing, so what readers
// receive is read here from the interfaces and the widgets' own events.)
#include <QAccessible>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "tests/qt_test_support.h"
#include "toolkit/announcer.h"
#include "toolkit/quiet_accessibility.h"

namespace tk {
namespace {

// Counts the times a widget is shown.
class ShowCounter : public QObject {
 public:
  int shown = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    shown += event->type() == QEvent::Show;
    return false;
  }
};

// A message appears to readers as a notification named by it, at the next
// turn of the event loop, the last of a turn only, each message appearing
// anew; nobody else sees it.
TEST(SpeechTest, TheAnnouncerShowsTheLastMessageOfATurnAsANotification) {
  QWidget window;
  auto* announcer = new TAnnouncer(&window);
  ShowCounter counter;
  announcer->installEventFilter(&counter);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_FALSE(announcer->isVisible());
  EXPECT_TRUE(announcer->size().isEmpty());
  EXPECT_EQ(announcer->focusPolicy(), Qt::NoFocus);

  announcer->Announce(QString());
  EXPECT_FALSE(announcer->Pending()) << "an empty message is not said";
  announcer->Announce(QStringLiteral("first"));
  announcer->Announce(QStringLiteral("second"));
  EXPECT_TRUE(announcer->Pending());
  EXPECT_EQ(counter.shown, 0) << "not before the loop turns";
  EXPECT_TRUE(QTest::qWaitFor([&] { return !announcer->Pending(); }));
  EXPECT_EQ(counter.shown, 1) << "once for the two messages";
  EXPECT_TRUE(announcer->isVisible());
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(announcer);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::Notification);
  EXPECT_EQ(a->text(QAccessible::Name), "second");
  EXPECT_FALSE(a->state().focusable);

  announcer->Announce(QStringLiteral("third"));
  announcer->Flush();
  EXPECT_EQ(counter.shown, 2) << "each message appears anew";
  EXPECT_EQ(a->text(QAccessible::Name), "third");
  announcer->Flush();
  EXPECT_EQ(counter.shown, 2) << "nothing waiting, nothing shown";
}

// Objects are quiet until told otherwise, each on its own; one that goes
// away while quiet leaves nothing behind.
TEST(SpeechTest, QuietObjectsAreTrackedOneByOne) {
  QWidget window;
  auto* a = new QLineEdit(&window);
  auto* b = new QLineEdit(&window);
  SetQuiet(a, true);
  SetQuiet(a, true);
  EXPECT_TRUE(IsQuiet(a));
  EXPECT_FALSE(IsQuiet(b));
  SetQuiet(b, true);
  SetQuiet(a, false);
  EXPECT_FALSE(IsQuiet(a));
  EXPECT_TRUE(IsQuiet(b));
  delete b;
  auto* c = new QLineEdit(&window);
  EXPECT_FALSE(IsQuiet(c)) << "a new object is not taken for the one that went";
  EXPECT_FALSE(IsQuiet(nullptr));
  c->setText(QStringLiteral("changes pass"));
  SetQuiet(a, false);
  EXPECT_FALSE(IsQuiet(a));
}

std::vector<QObject*>& Reported() {
  static std::vector<QObject*> objects;
  return objects;
}

// A quiet object's state is reported when asked, and it stays quiet; one
// that is not quiet speaks for itself and is not reported besides. Speaking
// again reports it once.
TEST(SpeechTest, AQuietObjectIsReportedWhenAskedAndStaysQuiet) {
  SetReportObserver([](QObject* object) { Reported().push_back(object); });
  const auto restore = qScopeGuard([] { SetReportObserver(nullptr); });
  QWidget window;
  auto* a = new QLineEdit(&window);
  auto* b = new QLineEdit(&window);
  SetQuiet(a, true);
  ReportQuiet(a);
  ReportQuiet(b);
  EXPECT_EQ(Reported(), std::vector<QObject*>{a});
  EXPECT_TRUE(IsQuiet(a));
  EXPECT_FALSE(IsQuiet(b));
  SetQuiet(a, false);
  EXPECT_EQ(Reported(), (std::vector<QObject*>{a, a}));
}

}  // namespace
}  // namespace tk
