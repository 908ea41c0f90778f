// The help window: F1 opens it, it says what the program shows, its
// pictures are the orbit view's own, it reads as text, and the keyboard
// sizes and closes it.
#include <QAccessible>
#include <QFile>
#include <QTextBrowser>

#include "model/orbit/orbit_params.h"
#include "sky/loop_summary.h"
#include "tests/window/form1_fixture.h"
#include "window/help_window.h"
#include "window/orbit_style.h"

namespace mars::testing {
namespace {

using HelpTest = Form1Test;

// Pixels within a small distance of `colour`.
int CountColour(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      count += std::abs(qRed(p) - colour.red()) + std::abs(qGreen(p) - colour.green()) +
                   std::abs(qBlue(p) - colour.blue()) < 24;
    }
  }
  return count;
}

TEST_F(HelpTest, F1OpensOneHelpWindowThatExplainsTheLoopAndCloses) {
  EXPECT_EQ(f->HelpWindow(), nullptr);
  f->TrackBar1->setFocus();
  QTest::keyClick(f->windowHandle(), Qt::Key_F1);
  THelpWindow* help = f->HelpWindow();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
  EXPECT_EQ(f->TrackBar1->Position(), 0) << "F1 leaves the slider alone";
  QTest::keyClick(f->windowHandle(), Qt::Key_F1);
  EXPECT_EQ(f->HelpWindow(), help) << "a second F1 brings back the same window";

  const QString text = help->Browser()->toPlainText();
  for (const char* part : {"overtakes", "retrograde", "stations", "time=", "days", "Angle=", "degrees",
                           "Angular diameter of Mars=", "seconds of arc", "ellipses", "not",
                           "Animate", "Ctrl+T", "Ctrl+O", "F1"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
  }
  // A screen reader reads the whole text from the focused browser.
  EXPECT_TRUE(help->Browser()->hasFocus());
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(help->Browser());
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a->textInterface(), nullptr);
  EXPECT_EQ(a->textInterface()->text(0, a->textInterface()->characterCount()), text);

  // Larger and smaller from the keyboard.
  const qreal size = help->Browser()->font().pointSizeF();
  QTest::keyClick(help->Browser(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_GT(help->Browser()->font().pointSizeF(), size);
  QTest::keyClick(help->Browser(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(help->Browser()->font().pointSizeF(), size);

  QTest::keyClick(help->Browser(), Qt::Key_Escape);
  tk::testing::ProcessPosted();
  EXPECT_EQ(f->HelpWindow(), nullptr) << "Escape closes it";
  EXPECT_TRUE(TakeReports().empty());
}

// What the help says of the chart, the loop and its length is what the
// program shows: the bubble's size never changes (the diameter is the third
// field's number), the view from Earth gives only a direction (the loop's in
// and out is distance), and the retrograde lasts as long as the model's
// stations say, in whole weeks.
TEST_F(HelpTest, ItSaysWhatTheProgramShows) {
  f->TrackBar1->setFocus();
  QTest::keyClick(f->windowHandle(), Qt::Key_F1);
  ASSERT_NE(f->HelpWindow(), nullptr);
  const QString text = f->HelpWindow()->Browser()->toPlainText().simplified();
  EXPECT_FALSE(text.contains("grows and shrinks")) << "the bubble's radius is fixed";
  EXPECT_TRUE(text.contains("the red bubble marks the angle; its size stays the same")) << text.toStdString();
  EXPECT_TRUE(text.contains("the number in the third field"));
  EXPECT_FALSE(text.contains("as it looks from Earth")) << "from Earth one sees a direction, not the loop";
  EXPECT_TRUE(text.contains("only the direction of Mars, the red mark on the ring"));
  EXPECT_TRUE(text.contains("distance"));

  TOrbitParams defaults;
  ResetToDefaults(defaults);
  const double weeks = sky::ModelLoop(defaults).retrograde_days / 7;
  const char* words[] = {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
                         "eleven", "twelve"};
  const int whole = static_cast<int>(std::lround(weeks));
  ASSERT_GT(whole, 0);
  ASSERT_LT(whole, static_cast<int>(std::size(words)));
  EXPECT_LT(std::fabs(weeks - whole), 0.5) << weeks;
  EXPECT_TRUE(text.contains(QStringLiteral("for about %1 weeks").arg(words[whole]))) << weeks << " weeks";
  EXPECT_FALSE(text.contains("a few weeks"));
  // The words to remember stand out, in the web edition's copy too (the
  // same file).
  QFile file(QStringLiteral(":/help/help.html"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString source = QString::fromUtf8(file.readAll());
  for (const char* bold : {"<b>angle</b>", "<b>direction</b>", "<b>distance</b>"}) {
    EXPECT_TRUE(source.contains(QString::fromUtf8(bold))) << bold;
  }
}

// The two pictures are the orbit view of the built-in model at the second
// station with the trail since day 0: the Sun in the middle of the first,
// Earth in the middle of the second, the trail on both.
TEST_F(HelpTest, ThePicturesAreTheOrbitViewAtTheSecondStation) {
  const TOrbitStyle style;
  const QImage sun = OrbitIllustration(TOrbitFrame::kSun, QSize(200, 200), 1, f->font());
  const QImage earth = OrbitIllustration(TOrbitFrame::kEarth, QSize(200, 200), 1, f->font());
  for (const QImage* image : {&sun, &earth}) {
    ASSERT_EQ(image->size(), QSize(200, 200));
    EXPECT_GT(CountColour(*image, style.trail), 20) << "the trail";
    EXPECT_GT(CountColour(*image, style.mars), 3) << "Mars";
  }
  EXPECT_LT(CountColour(sun.copy(95, 95, 10, 10), style.sun) - 80, 25) << "the Sun in the middle";
  EXPECT_GT(CountColour(sun.copy(95, 95, 10, 10), style.sun), 60);
  EXPECT_GT(CountColour(earth.copy(97, 97, 6, 6), style.earth), 20) << "Earth in the middle";
  const QImage doubled = OrbitIllustration(TOrbitFrame::kSun, QSize(200, 200), 2, f->font());
  EXPECT_EQ(doubled.size(), QSize(400, 400)) << "sharp on a high-density screen";
}

}  // namespace
}  // namespace mars::testing
