// Every caption of both pages (supervisor mode's too) in every language, at
// the ratio of the run (1, and 2 in the _ratio2 run): none cut (a label's
// text wider than the label, or running into the control after it; a
// button's text and glyph wider than the button; a group's title wider than
// the group), and none narrowed below 80 % of its width. Each problem is
// reported as "language | component | text | what", for the translator to
// shorten the text in the catalog.
//
// The pseudo-language is a third longer than English by design, more than
// the designed rooms leave: for it the check is that nothing bypasses the
// fit (nothing cut; narrowed at most to the toolkit's narrowest). The 80 %
// rule holds for English here and for the translators' languages in the
// catalogs stage (CaptionFitCatalogTest, label "catalogs").
#include "i18n/language.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/controls/caption_fit.h"
#include "tests/window/form1_fixture.h"

namespace mars::testing {
namespace {

constexpr int kNarrowestAllowed = 80;  // per cent of a caption's width

// The problems of the captions of `form` in the language of the moment: cut,
// or narrowed below `narrowest` per cent.
QStringList FitProblems(const TForm1& form, int narrowest) {
  QStringList problems;
  const QString language = CurrentLanguage();
  const auto report = [&](const QWidget* w, const QString& text, const QString& what) {
    problems << QStringLiteral("%1 | %2 | %3 | %4").arg(language, w->objectName(), text, what);
  };
  for (const tk::TComponents::Placement& placed : form.Components().Placements()) {
    const QWidget* w = placed.widget;
    if (w == nullptr) continue;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      if (label->text().isEmpty()) continue;
      const int stretch = label->font().stretch() == QFont::AnyStretch ? 100 : label->font().stretch();
      if (label->fontMetrics().horizontalAdvance(label->text()) > label->width()) report(w, label->text(), "cut");
      for (const QObject* sibling : w->parentWidget()->children()) {
        const auto* control = qobject_cast<const QWidget*>(sibling);
        if (control == nullptr || control == w || qobject_cast<const QLabel*>(control) != nullptr) continue;
        if (control->isVisibleTo(w->parentWidget()) && label->geometry().intersects(control->geometry())) {
          report(w, label->text(), QStringLiteral("runs into %1").arg(control->objectName()));
        }
      }
      if (stretch < narrowest) report(w, label->text(), QStringLiteral("narrowed to %1 %").arg(stretch));
    } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
      const int needed = button->fontMetrics().horizontalAdvance(button->text()) +
                         (button->icon().isNull() ? 0 : button->iconSize().width());
      if (needed >= button->width()) report(w, button->text(), "cut");
    } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
      if (box->fontMetrics().horizontalAdvance(box->title()) > box->width()) report(w, box->title(), "cut");
    }
  }
  return problems;
}

class CaptionFitTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    f->ShowSupervisorPage();
  }
  void TearDown() override {
    SetLanguage(QString::fromLatin1(kEnglish));
    tk::testing::ProcessPosted();
    Form1Test::TearDown();
  }
  // The problems in `code`, both pages shown.
  QStringList ProblemsIn(const QString& code, int narrowest) {
    EXPECT_TRUE(SetLanguage(code));
    tk::testing::ProcessPosted();
    QStringList problems;
    for (tk::TTabSheet* page : {f->TabSheet3, f->TabSheet1}) {
      f->PageControl1->SetActivePage(page);
      tk::testing::ProcessPosted();
    }
    return FitProblems(*f, narrowest);
  }
};

TEST_F(CaptionFitTest, EnglishFitsAndThePseudoLanguageGoesThroughTheFit) {
  EXPECT_EQ(ProblemsIn(QString::fromLatin1(kEnglish), kNarrowestAllowed), QStringList());
  constexpr int kToolkitNarrowest = static_cast<int>(kNarrowestCaption * 100);
  EXPECT_EQ(ProblemsIn(QString::fromLatin1(kPseudoLanguage), kToolkitNarrowest), QStringList());
}

// The translators' languages, each as its catalog is now.
class CaptionFitCatalogTest : public CaptionFitTest {};

TEST_F(CaptionFitCatalogTest, NoCaptionOfAnyLanguageIsCutOrNarrowedBelow80PerCent) {
  QStringList problems;
  for (const TLanguage& language : Languages()) {
    const QString code = QString::fromLatin1(language.code);
    if (code == QLatin1String(kEnglish) || code == QLatin1String(kPseudoLanguage)) continue;
    problems << ProblemsIn(code, kNarrowestAllowed);
  }
  EXPECT_EQ(problems.join(u'\n').toStdString(), "") << "shorten these texts in the catalogs";
}

}  // namespace
}  // namespace mars::testing
