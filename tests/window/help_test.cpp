// The help window: F1 opens it, it says what the program shows, its
// pictures are the orbit view's own, it reads as text, and the keyboard
// sizes and closes it.
#include <QAccessible>
#include <QFile>
#include <QRegularExpression>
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

// The activities come after the help's own text, which stays as it was;
// their numbers are the model's for the parameters applied, and their links
// ask for a lesson and change nothing else.
TEST_F(HelpTest, TheActivitiesFollowTheHelpWithTheModelsNumbers) {
  QFile file(QStringLiteral(":/help/help.html"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QTextDocument alone;
  alone.setHtml(QString::fromUtf8(file.readAll()));
  f->OpenHelp();
  QTextBrowser* browser = f->HelpWindow()->Browser();
  const QString text = browser->toPlainText();
  // (Alone, its last line ends in the space before </body>.)
  const QString help_text = alone.toPlainText().trimmed();
  ASSERT_TRUE(text.startsWith(help_text + QLatin1Char('\n'))) << "the help's text, unchanged";
  const QString activities = text.mid(help_text.size());
  for (const char* part : {"Step to the first station: what is Earth doing now?",
                           "Compare the retrograde arc of the model with the real sky of 2027 and 2035",
                           "Find the synodic period from two loops",
                           "time= shows about 63.6", "position 64 of the slider", "36.4 days before opposition",
                           "second station at time= 136.4", "opposition in the middle, at time= 100.0",
                           "goes back 15.9 degrees in 72.7 days", "19.5 degrees in 81.1 days",
                           "opposition of 2027-02-19", "10.7 degrees in 60.9 days around 2035-09-15",
                           "24.5 against 13.8 seconds of arc", "set t_Max to 1000",
                           "about time= 879.9: 779.9 days apart", "= 779.9 days"}) {
    EXPECT_TRUE(activities.contains(QString::fromUtf8(part))) << part;
  }
  EXPECT_FALSE(activities.contains(QLatin1Char('%'))) << "every number in its place";

  // The parameters change: so do the numbers, in the window already open.
  f->ShowSupervisorPage();
  f->Edit8->SetText("50");  // t_0
  PressChange();
  const QString changed = browser->toPlainText();
  EXPECT_TRUE(changed.startsWith(help_text + QLatin1Char('\n')));
  EXPECT_TRUE(changed.contains(QStringLiteral("time= shows about 13.6"))) << changed.toStdString();
  EXPECT_TRUE(changed.contains(QStringLiteral("position 14 of the slider")));
  EXPECT_TRUE(changed.contains(QStringLiteral("at time= 50.0")));

  // A lesson's link: asked for by name, nothing else.
  QStringList asked;
  QObject::connect(f->HelpWindow(), &THelpWindow::LessonRequested, [&asked](const QString& name) { asked << name; });
  emit browser->anchorClicked(QUrl(QStringLiteral("lesson:aphelic-and-perihelic")));
  emit browser->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
  EXPECT_EQ(asked, QStringList{QStringLiteral("aphelic-and-perihelic")});
  // Every lesson the help links to comes with the program.
  const QString html = browser->toHtml();
  QRegularExpressionMatchIterator links = QRegularExpression(QStringLiteral("lesson:([a-z-]+)")).globalMatch(html);
  int linked = 0;
  while (links.hasNext()) {
    const QString name = links.next().captured(1);
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/lessons/%1.mars").arg(name))) << name.toStdString();
    ++linked;
  }
  EXPECT_GE(linked, 6);
  EXPECT_EQ(browser->toPlainText(), changed);
  EXPECT_TRUE(TakeReports().empty());
}

TEST_F(HelpTest, ActivitiesOfParametersWithoutALoopHaveDashes) {
  TOrbitParams p;
  ResetToDefaults(p);
  p.w1 = p.w2;
  const QString html = ActivitiesHtml(p);
  EXPECT_FALSE(html.isEmpty());
  EXPECT_FALSE(html.contains(QLatin1Char('%')));
  EXPECT_TRUE(html.contains(QStringLiteral("set t_Max to -")));
}

}  // namespace
}  // namespace mars::testing
