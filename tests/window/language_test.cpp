// The window's languages: in the pseudo-language every text a user meets
// comes from the catalogs (an English word left is a text that bypasses
// them), a change of language retranslates every open window at once and
// back again to the exact English texts, the help is the same page in
// English, and the language menu lists the languages and switches.
#include "i18n/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "core/help_text.h"
#include "model/orbit/planet_presets.h"
#include "tests/window/form1_fixture.h"

namespace mars::testing {
namespace {

class LanguageTest : public Form1Test {
 protected:
  void TearDown() override {
    SetLanguage(QString::fromLatin1(kEnglish));
    tk::testing::ProcessPosted();
    Form1Test::TearDown();
  }
  void Switch(const char* code) {
    ASSERT_TRUE(SetLanguage(QString::fromLatin1(code)));
    tk::testing::ProcessPosted();
  }
  // Everything of the program's windows open now, as a user or a screen
  // reader meets it: "where: text" per text.
  static QStringList Texts() {
    QStringList texts;
    const auto add = [&texts](const QObject* o, const char* what, const QString& text) {
      if (!text.isEmpty()) texts << QStringLiteral("%1 %2: %3").arg(o->objectName(), QLatin1String(what), text);
    };
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (!window->isVisible()) continue;
      QList<QWidget*> widgets = window->findChildren<QWidget*>();
      widgets.prepend(window);
      for (const QWidget* w : widgets) {
        // Qt's own parts speak Qt's catalogs (the pseudo-language has none).
        if (w->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QTabBar*>(w->parent())) continue;
        if (w->isWindow()) add(w, "title", w->windowTitle());
        add(w, "tool tip", w->toolTip());
        add(w, "name", w->accessibleName());
        add(w, "description", w->accessibleDescription());
        if (const auto* label = qobject_cast<const QLabel*>(w)) add(w, "caption", label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) add(w, "caption", button->text());
        if (const auto* box = qobject_cast<const QGroupBox*>(w)) add(w, "title", box->title());
        if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
          for (int i = 0; i < tabs->count(); ++i) add(w, "tab", tabs->tabText(i));
        }
        if (const auto* browser = qobject_cast<const QTextBrowser*>(w)) add(w, "text", browser->toPlainText());
      }
    }
    texts.sort();
    return texts;
  }
  // Opens every window and page there is: the Supervisor page with what
  // supervisor mode adds, the orbit window with the real sky, the help.
  void OpenEverything() {
    f->ShowSupervisorPage();
    f->PageControl1->SetActivePage(f->TabSheet3);
    f->ShowRealSky(2451000.5);
    f->OrbitWindows()->FinishSkyPath();  // the real path, found in the background
    f->OpenHelp();
    f->TrackBar1->SetPosition(50);
    tk::testing::ProcessPosted();
  }
};

// A text is English when it holds a plain word of three letters or more that
// is no name: the pseudo-language leaves no letter of a translated text
// plain, and numbers, dates and the planets' names are not translated.
QStringList EnglishLeft(const QStringList& texts) {
  QStringList names = {QStringLiteral("Mars")};  // the program's and the planets' names
  for (const TPlanetPreset& preset : PlanetPresets()) {
    names << QString::fromUtf8(preset.name.data(), static_cast<qsizetype>(preset.name.size()));
  }
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
  QStringList left;
  for (const QString& text : texts) {
    const QString shown = text.section(QStringLiteral(": "), 1);
    for (auto it = word.globalMatch(shown); it.hasNext();) {
      if (!names.contains(it.next().captured())) {
        left << text;
        break;
      }
    }
  }
  return left;
}

TEST_F(LanguageTest, InThePseudoLanguageNoEnglishTextIsLeft) {
  Switch(kPseudoLanguage);
  OpenEverything();
  const QStringList texts = Texts();
  ASSERT_GT(texts.size(), 100);
  EXPECT_EQ(EnglishLeft(texts), QStringList()) << "texts that bypass the catalogs";
  // The chart's title and the orbit view's words are drawn, not held by a
  // widget: they are asked for as the views ask.
  EXPECT_EQ(EnglishLeft({QStringLiteral("Chart1 title: ") + f->Chart1->Title(),
                         QStringLiteral("OrbitView1 word: ") + TOrbitWords::Words(TOrbitWords::kEast),
                         QStringLiteral("OrbitView1 frame: ") + TOrbitWords::Words(TOrbitWords::kFrameSun)}),
            QStringList());
}

// The check itself finds a text that bypasses the catalogs.
TEST_F(LanguageTest, ThePseudoLanguageCheckFindsEnglish) {
  Switch(kPseudoLanguage);
  f->Edit16->setAccessibleName(QStringLiteral("time, days"));  // as the table has it, not translated
  EXPECT_TRUE(EnglishLeft(Texts()).join(u'\n').contains(QStringLiteral("Edit16 name: time, days")));
  EXPECT_EQ(EnglishLeft({QStringLiteral("x: Ṁáŕš ~~ Mars 2024-01-16 12.5")}), QStringList());
}

// Every open window takes the new language at once, and English again gives
// exactly the English texts.
TEST_F(LanguageTest, SwitchingRetranslatesEveryOpenWindowAndBack) {
  OpenEverything();
  const QStringList english = Texts();
  const QString english_help = f->HelpWindow()->Browser()->toHtml();
  Switch(kPseudoLanguage);
  const QStringList pseudo = Texts();
  EXPECT_NE(pseudo, english);
  EXPECT_NE(f->HelpWindow()->Browser()->toHtml(), english_help);
  Switch(kEnglish);
  EXPECT_EQ(Texts(), english);
  EXPECT_EQ(f->HelpWindow()->Browser()->toHtml(), english_help);
}

// The help, put together from its entries, is the help page byte for byte
// in English (the web edition's copy is that file).
// The chart's title in Chinese is drawn by a fallback font whose glyphs
// stand taller than the window font's line: drawn whole, its feet in the
// margin above the plot, not cut at the line's edge.
TEST_F(LanguageTest, TheChartsTitleInATallerScriptIsDrawnWhole) {
  if (!QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC"))) {
    GTEST_SKIP() << "the system has no Noto Sans CJK (the Windows tests' fonts are Tahoma and DejaVu)";
  }
  Switch("zh_CN");
  ASSERT_NE(f->Chart1->Title(), QStringLiteral("Mars position Degree"));
  const QImage image = f->Chart1->grab().toImage();
  const int plot_top = static_cast<int>(f->Chart1->PlotRect().top());
  int inked = 0;
  for (int y = plot_top - 6; y < plot_top; ++y) {  // the margin between the title's line and the plot
    for (int x = image.width() / 2 - 30; x < image.width() / 2 + 30; ++x) inked += qGray(image.pixel(x, y)) < 128;
  }
  EXPECT_GT(inked, 0);
  Switch(kEnglish);
}

TEST_F(LanguageTest, TheHelpInEnglishIsTheHelpPage) {
  QFile file(QStringLiteral(":/help/help.html"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(HelpHtml(), file.readAll().toStdString());
  QFile activities(QStringLiteral(":/help/activities.html"));
  ASSERT_TRUE(activities.open(QIODevice::ReadOnly));
  EXPECT_EQ(HelpActivitiesHtml(), activities.readAll().toStdString());
  file.seek(0);
  Switch(kPseudoLanguage);
  const std::string pseudo = HelpHtml();
  EXPECT_NE(pseudo, file.readAll().toStdString());
  for (const char* kept : {"<img src=\"help:orbit-sun\" alt=\"", "<b>", "</b>", "<h2>", "<li>"}) {
    EXPECT_NE(pseudo.find(kept), std::string::npos) << kept;
  }
}

// The menu lists every language, the current one checked; choosing one
// switches and is remembered (settings_test: where).
TEST_F(LanguageTest, TheMenuSwitchesAndRemembers) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
  f->Remember(TRememberedSettings::User());
  QMenu* menu = f->LanguageMenu();
  ASSERT_EQ(menu->actions().size(), static_cast<qsizetype>(Languages().size()));
  EXPECT_TRUE(menu->actions().front()->isChecked());
  QAction* pseudo = nullptr;
  for (QAction* a : menu->actions()) {
    if (a->data().toString() == QLatin1String(kPseudoLanguage)) pseudo = a;
  }
  ASSERT_NE(pseudo, nullptr);
  pseudo->trigger();
  tk::testing::ProcessPosted();
  EXPECT_EQ(CurrentLanguage(), QLatin1String(kPseudoLanguage));
  EXPECT_NE(f->BitBtn2->text(), QStringLiteral("Animate"));
  EXPECT_EQ(TRememberedSettings::User()->Language(), QLatin1String(kPseudoLanguage));
  f->ChooseLanguage(QString::fromLatin1(kEnglish));
  tk::testing::ProcessPosted();
  EXPECT_EQ(TRememberedSettings::User()->Language(), QLatin1String(kEnglish));
  EXPECT_EQ(f->BitBtn2->text(), QStringLiteral("Animate"));
  delete menu;
}

// The menu takes no room of the window: a right click where no control is
// (not on the chart, whose right button moves the view), or Ctrl+Shift+L.
TEST_F(LanguageTest, TheMenuOpensFromTheKeyboardAndFromAFreePlace) {
  const auto popup = [] {
    tk::testing::ProcessPosted();
    QWidget* menu = QApplication::activePopupWidget();
    const bool open = menu != nullptr && menu->objectName() == QLatin1String("LanguageMenu");
    if (menu != nullptr) menu->close();
    tk::testing::ProcessPosted();
    return open;
  };
  QTest::keyClick(f->windowHandle(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(popup()) << "Ctrl+Shift+L";
  const auto right_click = [this](QPoint at) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, f->TabSheet1->mapToGlobal(at));
    QApplication::sendEvent(f->TabSheet1, &event);
  };
  const QPoint free_place(10, 100), on_label = f->Components().Get<QWidget>("Label30")->geometry().center();
  ASSERT_EQ(f->TabSheet1->childAt(free_place), nullptr);
  right_click(free_place);
  EXPECT_TRUE(popup()) << "a free place";
  right_click(on_label);
  EXPECT_TRUE(popup()) << "a caption";
  right_click(f->Chart1->geometry().center());
  EXPECT_FALSE(popup()) << "the chart";
}

// Qt's own dialogs and buttons speak the language too: Qt's catalogs are in
// the program's resources beside its own (none for the pseudo-language).
TEST_F(LanguageTest, QtsOwnCatalogsComeAlong) {
  Switch("de");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
  Switch("ja");
  EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
  Switch(kEnglish);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

TEST(LanguageMatchTest, TheSystemsLanguagesPickTheFirstThereIs) {
  struct Case {
    QStringList ui_languages;
    const char* expected;
  };
  const Case cases[] = {
      {{}, "en"},
      {{QStringLiteral("de-DE")}, "de"},
      {{QStringLiteral("de-AT"), QStringLiteral("en-US")}, "de"},
      {{QStringLiteral("pt-BR")}, "pt_BR"},
      {{QStringLiteral("pt-PT")}, "pt_BR"},
      {{QStringLiteral("zh-Hans-CN")}, "zh_CN"},
      {{QStringLiteral("zh-Hant-TW"), QStringLiteral("ja-JP")}, "ja"},
      {{QStringLiteral("nl-NL"), QStringLiteral("fr-BE")}, "fr"},
      {{QStringLiteral("en-GB"), QStringLiteral("de")}, "en"},
      {{QStringLiteral("hi-IN")}, "hi"},
      {{QStringLiteral("xx")}, "en"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchLanguage(c.ui_languages), QLatin1String(c.expected)) << c.ui_languages.join(u',').toStdString();
}

}  // namespace
}  // namespace mars::testing
