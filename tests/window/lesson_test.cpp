// Lessons in the window: saved with Ctrl+S and opened with Ctrl+Shift+O
// (through the file dialogs, real files in a temporary folder) they give
// the digits typing their texts and pressing Change gives; a bad file gets
// one error box naming its line and field and changes nothing; the lessons
// that come with the program open from the help; and a lesson opened
// without supervisor mode leaves the Supervisor page hidden.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <cstring>

#include "model/text/format_real.h"
#include "tests/window/form1_fixture.h"

namespace mars::testing {
namespace {

class LessonWindowTest : public Form1Test {
 protected:
  // Everything Change and a lesson set that the user sees or the model uses.
  struct TDigits {
    TOrbitParams params;
    std::vector<std::string> texts;
    bool operator==(const TDigits& other) const {
      return std::memcmp(&params, &other.params, sizeof params) == 0 && texts == other.texts;
    }
  };
  TDigits Digits() const {
    TDigits d{OrbitParams, Results()};
    for (int i = 1; i <= 15; ++i) d.texts.push_back(f->Components().Get<tk::TEdit>(QStringLiteral("Edit%1").arg(i))->Text());
    const tk::ChartRanges r = f->Chart1->Ranges();
    for (double v : {r.left.minimum, r.left.maximum, r.bottom.minimum, r.bottom.maximum}) d.texts.push_back(FormatReal(v));
    d.texts.push_back(std::to_string(f->TrackBar1->Max()) + " " + std::to_string(f->TrackBar1->Position()));
    d.texts.push_back(std::to_string(f->Timer1->Interval()));
    d.texts.push_back(f->Chart1->Title().toStdString());
    return d;
  }
  void Pick(const QString& planet) {
    f->ComboBox1->setFocus(Qt::OtherFocusReason);
    const int index = f->ComboBox1->findText(planet);
    for (int i = 0; i < f->ComboBox1->count(); ++i) QTest::keyClick(f->ComboBox1, Qt::Key_Up);
    for (int i = 0; i < index; ++i) QTest::keyClick(f->ComboBox1, Qt::Key_Down);
    tk::testing::ProcessPosted();
  }
  // Presses `keys` on the main window; the file dialog they open gets
  // `path` and is accepted.
  void PressWithDialog(const char* keys, const QString& path) {
    bool answered = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || answered) return;
      answered = true;
      dialog->selectFile(path);
      static_cast<QDialog*>(dialog)->accept();  // as its Save or Open button does
    });
    timer.start(10);
    f->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f));
    QTest::keySequence(f, QKeySequence(QString::fromLatin1(keys)));
    tk::testing::ProcessPosted();
    EXPECT_TRUE(answered) << keys;
  }
  bool OrbitWindowOpen() const { return f->OrbitWindowView() != nullptr && f->OrbitWindowView()->window()->isVisible(); }
  // `f->OpenLesson(path)` as a handler runs it: an error goes to the error box.
  void Open(const QString& path) {
    tk::Application->Guard([&] { f->OpenLesson(path); });
  }
  QTemporaryDir dir_;
  QString Write(const char* name, const std::string& text) {
    const QString path = dir_.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
    return path;
  }
};

TEST_F(LessonWindowTest, SavedAndOpenedWithTheKeysItGivesTheSameDigits) {
  f->ShowSupervisorPage();
  f->PageControl1->SetActivePage(f->TabSheet3);
  Pick(QStringLiteral("Venus"));
  f->Edit15->SetText(" 2.5");
  PressChange();
  f->OpenOrbitWindow();
  f->OrbitWindowView()->ToggleFrame();
  ASSERT_TRUE(TakeReports().empty());
  const TDigits typed = Digits();
  EXPECT_EQ(typed.texts.back(), "Venus position Degree");

  const QString path = dir_.filePath(QStringLiteral("venus.mars"));
  PressWithDialog("Ctrl+S", path);
  ASSERT_TRUE(QFile::exists(path));
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("venus.mars")});

  // Back to Mars, the orbit window closed: everything differs.
  Pick(QStringLiteral("Mars"));
  f->Edit15->SetText("0");
  PressChange();
  f->OrbitWindowView()->window()->close();
  ASSERT_FALSE(Digits() == typed);

  PressWithDialog("Ctrl+Shift+O", path);
  EXPECT_TRUE(TakeReports().empty());
  EXPECT_TRUE(Digits() == typed);
  EXPECT_EQ(f->Edit15->Text(), " 2.5");
  EXPECT_EQ(f->ComboBox1->currentText(), QStringLiteral("Venus"));
  EXPECT_TRUE(OrbitWindowOpen());
  EXPECT_EQ(f->OrbitWindowView()->Frame(), TOrbitFrame::kEarth);
  // Saved again, the same bytes.
  const QString again = dir_.filePath(QStringLiteral("again.mars"));
  f->SaveLesson(again);
  QFile a(path), b(again);
  ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
  EXPECT_EQ(a.readAll(), b.readAll());
}

TEST_F(LessonWindowTest, ABadFileGetsOneErrorAndChangesNothing) {
  f->ShowSupervisorPage();
  const std::string good = WriteLesson(f->CurrentLesson());
  const auto edited = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  f->Edit13->SetText("-20");  // typed, not applied: a lesson that fails leaves it too
  const TDigits before = Digits();
  const struct {
    const char* name;
    std::string text;
    const char* error;
  } cases[] = {
      {"version.mars", edited("mars-lesson 1", "mars-lesson 7"),
       "version.mars: Line 1: version 7 of the lesson format is not known (this program reads version 1)"},
      {"value.mars", edited("r2 = 227939.1", "r2 = 227939,1"),
       "value.mars: Line 4, field r2: '227939,1' is not a valid floating point value."},
      {"range.mars", edited("tetax_Max = 14", "tetax_Max = -30"),
       "range.mars: Line 14, field tetax_Max: Axis Maximum Value must be >= Minimum."},
      {"date.mars", edited("real_sky = hidden", "real_sky = shown"),
       "date.mars: Line 17, field real_sky_date: '' is not a date (YYYY-MM-DD, or next)."},
      {"missing.mars", edited("delay = 20\n", ""), "missing.mars: Line 20, field delay: missing."},
      {"binary.mars", std::string("\x89PNG\r\n\x1a\n\0\0", 10),
       "binary.mars: Line 1: not a lesson file: it must begin with \"mars-lesson 1\""},
  };
  for (const auto& c : cases) {
    Open(Write(c.name, c.text));
    EXPECT_EQ(TakeReports(), std::vector<std::string>{c.error}) << c.name;
    EXPECT_TRUE(Digits() == before) << c.name;
    EXPECT_FALSE(OrbitWindowOpen()) << c.name;
  }
  // A file that is not there: the system's reason, after the file's name.
  Open(dir_.filePath(QStringLiteral("none.mars")));
  const std::vector<std::string> missing = TakeReports();
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].rfind("none.mars: ", 0), 0u) << missing[0];
  EXPECT_GT(missing[0].size(), std::string("none.mars: ").size() + 1);
}

TEST_F(LessonWindowTest, TheLessonsThatComeWithTheProgramOpenFromTheHelp) {
  f->ShowSupervisorPage();
  Pick(QStringLiteral("Venus"));
  PressChange();
  const TDigits venus = Digits();
  Pick(QStringLiteral("Mars"));
  PressChange();
  const TDigits mars = Digits();
  ASSERT_TRUE(TakeReports().empty());

  f->OpenHelp();
  const auto follow = [&](const char* link) {
    emit f->HelpWindow()->Browser()->anchorClicked(QUrl(QString::fromLatin1(link)));
    tk::testing::ProcessPosted();
    EXPECT_TRUE(TakeReports().empty()) << link;
  };
  follow("lesson:inner-planet");
  EXPECT_TRUE(Digits() == venus);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Mars - An inner planet: Venus"));
  EXPECT_TRUE(OrbitWindowOpen());
  follow("lesson:default-opposition");
  EXPECT_TRUE(Digits() == mars);
  EXPECT_FALSE(OrbitWindowOpen());
  follow("lesson:aphelic-and-perihelic");
  EXPECT_TRUE(Digits() == mars);
  EXPECT_TRUE(OrbitWindowOpen());
  EXPECT_TRUE(f->OrbitWindows()->RealSkyShown());
  EXPECT_EQ(f->Edit19->Text(), "2027-02-19");
  EXPECT_EQ(f->OrbitWindowView()->Frame(), TOrbitFrame::kEarth);
  // Each link of the help names a lesson that comes with the program.
  const QString html = f->HelpWindow()->Browser()->toHtml();
  for (const char* name : {"default-opposition", "aphelic-and-perihelic", "inner-planet"}) {
    EXPECT_TRUE(html.contains(QStringLiteral("lesson:%1").arg(QLatin1String(name)))) << name;
  }
}

// As the command line opens one: no supervisor mode, the page stays hidden,
// the class gets the lesson's setting and no way to save or open another.
// A lesson's title and task head the worksheet printed after it.
TEST_F(LessonWindowTest, ALessonsTitleAndTaskHeadTheWorksheet) {
  EXPECT_TRUE(f->WorksheetText.title.isEmpty());
  f->OpenLesson(QStringLiteral(":/lessons/inner-planet.mars"));
  EXPECT_EQ(f->WorksheetText.title, QStringLiteral("An inner planet: Venus"));
  EXPECT_TRUE(f->WorksheetText.task.startsWith(QStringLiteral("Venus runs inside Earth's orbit")));
  EXPECT_TRUE(f->WorksheetText.task.contains(QLatin1Char('\n'))) << "its lines kept";
  EXPECT_EQ(f->Worksheet().text.title, f->WorksheetText.title);
}

TEST_F(LessonWindowTest, WithoutSupervisorModeALessonLeavesThePageHidden) {
  f->OpenLesson(QStringLiteral(":/lessons/inner-planet.mars"));
  EXPECT_FALSE(f->TabSheet3->TabVisible());
  EXPECT_EQ(f->ComboBox1, nullptr);
  EXPECT_EQ(f->Edit2->Text(), "108200");
  EXPECT_EQ(f->Chart1->Title(), QStringLiteral("Venus position Degree"));
  EXPECT_EQ(f->Components().Find("BitBtn6"), nullptr);
  f->activateWindow();
  QTest::keySequence(f, QKeySequence(QStringLiteral("Ctrl+S")));
  tk::testing::ProcessPosted();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A lesson keeps whether the chart keeps the trace of the animation: saved
// with the chart menu's item checked, opened it turns the trace on (the
// item checked again); a lesson without it leaves the single bubble.
TEST_F(LessonWindowTest, ALessonKeepsTheChartsTrace) {
  f->ShowSupervisorPage();
  auto* item = f->Chart1->findChild<QAction*>(QStringLiteral("TraceAction"));
  ASSERT_NE(item, nullptr);
  const std::string without = WriteLesson(f->CurrentLesson());
  item->setChecked(true);
  ASSERT_TRUE(f->TraceShown());
  const QString path = dir_.filePath(QStringLiteral("trace.mars"));
  f->SaveLesson(path);
  item->setChecked(false);
  Open(path);
  EXPECT_TRUE(TakeReports().empty());
  EXPECT_TRUE(f->TraceShown());
  EXPECT_TRUE(item->isChecked());
  Open(Write("single.mars", without));
  EXPECT_TRUE(TakeReports().empty());
  EXPECT_FALSE(f->TraceShown());
  EXPECT_FALSE(item->isChecked());
}

}  // namespace
}  // namespace mars::testing
