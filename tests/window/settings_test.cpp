// The settings remembered between starts: what the user changed comes back
// at the next start, a start where the user changes nothing writes nothing,
// and a file or a value that cannot be read is left out.
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "i18n/language.h"
#include "tests/qstring_printer.h"
#include "tests/window/form1_fixture.h"

namespace mars::testing {
namespace {

class SettingsTest : public Form1Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // (The earlier versions' place for the language too.)
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    Form1Test::SetUp();
  }
  QString FilePath() const { return folder_.path() + QStringLiteral("/mars/mars.ini"); }
  // Where earlier versions kept the language: Qt's default place on Linux
  // (on Windows the registry), and a file in a place of its own for the
  // tests of the move (on Windows "Mars" is the settings file's own
  // "mars" folder).
  QString DefaultPlace() const { return folder_.path() + QStringLiteral("/Mars/Mars.conf"); }
  QString EarlierPath() const { return folder_.path() + QStringLiteral("/earlier/Mars.conf"); }
  void WriteFile(const QByteArray& text, const QString& path = {}) const {
    const QString file_path = path.isEmpty() ? FilePath() : path;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file_path).path()));
    QFile file(file_path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  // The user's settings with the earlier versions' place as an INI file
  // here (on Windows that place is the registry, which has no test folder).
  std::unique_ptr<TRememberedSettings> WithEarlierFile() const {
    return std::make_unique<TRememberedSettings>(std::make_unique<QSettings>(FilePath(), QSettings::IniFormat),
                                                 std::make_unique<QSettings>(EarlierPath(), QSettings::IniFormat));
  }
  // (Qt writes the system's line ends: CR LF on Windows.)
  QByteArray ReadFile(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().replace("\r\n", "\n") : QByteArray();
  }
  // A second start: a new main window with the user's settings.
  std::unique_ptr<TForm1> Restart() {
    auto form = std::make_unique<TForm1>();
    tk::Application->Guard([&form] { form->DoCreate(); });
    form->Remember(TRememberedSettings::User());
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return form;
  }
  QTemporaryDir folder_;
};

TEST_F(SettingsTest, WhatTheUserChangedComesBackAtTheNextStart) {
  f->Remember(TRememberedSettings::User());
  QTest::keyClick(f->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
  ASSERT_EQ(f->Zoom(), 125);
  f->move(f->pos() + QPoint(7, 5));
  const QPoint main_place = f->pos();
  f->OpenOrbitWindow();
  QWidget* orbit = f->OrbitWindowView()->window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(orbit));
  f->OrbitWindowView()->ToggleFrame();
  orbit->move(orbit->pos() + QPoint(3, 4));
  const QPoint orbit_place = orbit->pos();
  orbit->close();
  f->OpenHelp();
  QTest::keyClick(f->HelpWindow()->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
  QTest::keyClick(f->HelpWindow()->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
  ASSERT_EQ(f->HelpWindow()->TextSize(), 2);
  f->close();
  tk::testing::ProcessPosted();
  form_.reset();

  const std::unique_ptr<TForm1> again = Restart();
  EXPECT_EQ(again->Zoom(), 125);
  EXPECT_EQ(again->pos(), main_place);
  again->OpenOrbitWindow();
  EXPECT_EQ(again->OrbitWindowView()->Frame(), TOrbitFrame::kEarth);
  EXPECT_EQ(again->OrbitWindowView()->window()->pos(), orbit_place);
  again->OpenHelp();
  EXPECT_EQ(again->HelpWindow()->TextSize(), 2);
  const double designed_size = QTextBrowser().font().pointSizeF();
  EXPECT_EQ(again->HelpWindow()->Browser()->font().pointSizeF(), designed_size + 2);
}

TEST_F(SettingsTest, AStartWhereNothingChangesWritesNothing) {
  f->Remember(TRememberedSettings::User());
  const QSize designed = f->size();
  QTest::keyClick(f->windowHandle(), Qt::Key_Minus, Qt::ControlModifier);  // already the smallest
  f->OpenOrbitWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f->OrbitWindowView()->window()));
  f->OrbitWindowView()->window()->close();
  f->OpenHelp();
  f->HelpWindow()->close();
  f->close();
  tk::testing::ProcessPosted();
  EXPECT_EQ(f->size(), designed);
  EXPECT_FALSE(QFile::exists(FilePath()));
  EXPECT_FALSE(QDir(folder_.path()).exists(QStringLiteral("mars")));
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsIgnoredWithAWarning) {
  for (const QByteArray& junk : {QByteArray("\x00\x01\x02\xff\xfe[view]\nzoom=200\n", 22),
                                 QByteArray("[view\nzoom=200\n[window]\nmain=5 5\n[General]\nlanguage=de\n")}) {
    // Each in a folder of its own: the program reads its file once.
    QTemporaryDir folder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    ASSERT_TRUE(QDir().mkpath(folder.path() + QStringLiteral("/mars")));
    QFile file(folder.path() + QStringLiteral("/mars/mars.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(junk);
    file.close();
    ::testing::internal::CaptureStderr();
    std::unique_ptr<TRememberedSettings> settings = TRememberedSettings::User();
    const std::string warning = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(settings->Readable());
    EXPECT_NE(warning.find("mars.ini: the settings file cannot be read"), std::string::npos) << warning;
    EXPECT_EQ(settings->Zoom(), std::nullopt);
    EXPECT_EQ(settings->MainPlace(), std::nullopt);
    EXPECT_EQ(settings->Language(), std::nullopt);
    const QPoint before = f->pos();
    f->Remember(std::move(settings));
    EXPECT_EQ(f->Zoom(), 100);
    EXPECT_EQ(f->pos(), before);
    // Nor written over.
    QTest::keyClick(f->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(f->Zoom(), 125);
    f->Settings()->SetLanguage(QStringLiteral("fr"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), junk);
    file.close();
    QTest::keyClick(f->windowHandle(), Qt::Key_0, Qt::ControlModifier);
  }
}

TEST_F(SettingsTest, ValuesThatDoNotParseAreLeftOut) {
  WriteFile(
      "[view]\nzoom=175\n"                 // not a step
      "[window]\nmain=12 x\norbit=1 2 3\n"  // not two integers
      "[orbit]\nframe=moon\n"
      "[help]\ntextSize=1000\n"
      "[lesson]\nlast=\n"
      "[General]\nlanguage=xx\n");  // not one of the program's
  const std::unique_ptr<TRememberedSettings> settings = TRememberedSettings::User();
  EXPECT_TRUE(settings->Readable());
  EXPECT_EQ(settings->Zoom(), std::nullopt);
  EXPECT_EQ(settings->MainPlace(), std::nullopt);
  EXPECT_EQ(settings->OrbitPlace(), std::nullopt);
  EXPECT_EQ(settings->OrbitFrame(), std::nullopt);
  EXPECT_EQ(settings->HelpTextSize(), std::nullopt);
  EXPECT_EQ(settings->LastLesson(), std::nullopt);
  EXPECT_EQ(settings->Language(), std::nullopt);
  // A place on no screen is not taken either.
  WriteFile("[window]\nmain=100000 100000\n");
  const QPoint before = f->pos();
  f->Remember(TRememberedSettings::User());
  EXPECT_EQ(f->pos(), before);
}

TEST_F(SettingsTest, TheLastLessonIsRememberedInSupervisorModeOnly) {
  f->Remember(TRememberedSettings::User());
  f->RememberLesson(QStringLiteral("/tmp/plain.mars"));
  EXPECT_FALSE(QFile::exists(FilePath()));
  f->ShowSupervisorPage();
  f->RememberLesson(QStringLiteral("/tmp/lesson one.mars"));
  EXPECT_EQ(f->RememberedLesson(), QStringLiteral("/tmp/lesson one.mars"));
  EXPECT_EQ(TRememberedSettings::User()->LastLesson(), QStringLiteral("/tmp/lesson one.mars"));
}

// The language chosen in the menu is kept with the other settings, in the
// one file, and the next start speaks it.
TEST_F(SettingsTest, TheLanguageChosenIsKeptInTheSettingsFile) {
  f->Remember(TRememberedSettings::User());
  QMenu* menu = f->LanguageMenu();
  for (QAction* action : menu->actions()) {
    if (action->data().toString() == QLatin1String("de")) action->trigger();
  }
  delete menu;
  tk::testing::ProcessPosted();
  const QString chosen = CurrentLanguage();
  SetLanguage(QString::fromLatin1(kEnglish));
  tk::testing::ProcessPosted();
  EXPECT_EQ(chosen, QLatin1String("de"));
  EXPECT_EQ(ReadFile(FilePath()), QByteArray("[General]\nlanguage=de\n"));
  EXPECT_FALSE(QFile::exists(DefaultPlace()));
  const std::unique_ptr<TRememberedSettings> again = TRememberedSettings::User();
  EXPECT_EQ(again->Language(), QStringLiteral("de"));
  EXPECT_EQ(StartLanguage(QString(), again->Language().value_or(QString())), QLatin1String("de"));
  EXPECT_EQ(StartLanguage(QStringLiteral("fr"), again->Language().value_or(QString())), QLatin1String("fr"));
}

// A language an earlier version kept in its own place is still the
// language, and a start that changes nothing writes nowhere; the user's
// next change of any setting moves it into the settings file (a language
// chosen then wins) and removes the earlier file. One that cannot be read
// is ignored, with a warning, and left as it is.
TEST_F(SettingsTest, TheLanguageAnEarlierVersionKeptMovesWithTheNextChange) {
  const QByteArray earlier_fr("[General]\nlanguage=fr\n");
  const QByteArray junk("\x00\x01language=fr\n", 14);
  const struct {
    QByteArray earlier;
    const char* change;  // "zoom" or a language chosen
    std::optional<QString> language_at_start;
    QByteArray file_after;
    bool earlier_kept;
  } cases[] = {
      {earlier_fr, "zoom", QStringLiteral("fr"), "[General]\nlanguage=fr\n\n[view]\nzoom=125\n", false},
      {earlier_fr, "de", QStringLiteral("fr"), "[General]\nlanguage=de\n", false},
      {"[General]\nlanguage=xx\n", "zoom", std::nullopt, "[view]\nzoom=125\n", false},
      {junk, "zoom", std::nullopt, "[view]\nzoom=125\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.earlier.toStdString() + " then " + c.change);
    QFile::remove(FilePath());
    WriteFile(c.earlier, EarlierPath());
    ::testing::internal::CaptureStderr();
    f->Remember(WithEarlierFile());
    const std::string warning = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(warning.find("Mars.conf: the settings file cannot be read") != std::string::npos, c.earlier_kept)
        << warning;
    EXPECT_EQ(f->Settings()->Language(), c.language_at_start);
    EXPECT_EQ(WithEarlierFile()->Language(), c.language_at_start);
    EXPECT_FALSE(QFile::exists(FilePath()));
    EXPECT_EQ(ReadFile(EarlierPath()), c.earlier);
    if (QLatin1String(c.change) == QLatin1String("zoom")) {
      QTest::keyClick(f->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
      ASSERT_EQ(f->Zoom(), 125);
      f->SetZoom(100);  // (not written)
      EXPECT_EQ(ReadFile(FilePath()), c.file_after);
    } else {
      f->ChooseLanguage(QString::fromLatin1(c.change));
      SetLanguage(QString::fromLatin1(kEnglish));
      tk::testing::ProcessPosted();
      EXPECT_EQ(ReadFile(FilePath()), c.file_after);
    }
    EXPECT_EQ(QFile::exists(EarlierPath()), c.earlier_kept);
    EXPECT_EQ(QDir(folder_.path()).exists(QStringLiteral("earlier")), c.earlier_kept);
    if (c.earlier_kept) {
      EXPECT_EQ(ReadFile(EarlierPath()), c.earlier);
    }
    QDir(folder_.path() + QStringLiteral("/earlier")).removeRecursively();
  }
}

}  // namespace
}  // namespace mars::testing
