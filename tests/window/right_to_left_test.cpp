// Right to left (Arabic): the form is mirrored. Every control the layout
// tables place (and the orbit view's inset) stands where it stands in
// English, mirrored within its parent: x becomes the parent's width - x - its
// width, on both pages, in supervisor mode, at every zoom (and ratio 2: the
// _ratio2 run). The change is at once when the language changes, and back
// to the English places exactly; a window opened in Arabic has the same
// places. Tab stops that follow one another along a row go right to left.
// The drawings (chart, orbit view) are not mirrored: east is a property of
// the sky.
#include "i18n/language.h"

#include <QApplication>
#include <QImage>

#include "tests/window/form1_fixture.h"
#include "window/orbit_view.h"

namespace mars::testing {
namespace {

struct TPlace {
  QString name;
  QRect rect;
  int parent_width;
  bool label;
};

// Every control placed by its designed left: the layout tables' (not
// docked, not a page) and the orbit view.
std::vector<TPlace> Places(const TForm1& form) {
  std::vector<TPlace> places;
  for (const tk::TComponents::Placement& placed : form.Components().Placements()) {
    if (placed.widget == nullptr || placed.row->align != tk::TAlign::alNone ||
        placed.row->component_class == tk::TComponentClass::TTabSheet) {
      continue;
    }
    places.push_back({placed.widget->objectName(), placed.widget->geometry(), placed.widget->parentWidget()->width(),
                      placed.row->component_class == tk::TComponentClass::TLabel});
  }
  places.push_back({form.OrbitView1->objectName(), form.OrbitView1->geometry(),
                    form.OrbitView1->parentWidget()->width(), false});
  return places;
}

// The names of `among` in the order the focus chain of `form` reaches them.
QStringList FocusOrder(QWidget* form, const QStringList& among) {
  QStringList order;
  for (QWidget* w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain()) {
    if (among.contains(w->objectName())) order << w->objectName();
  }
  return order;
}

// Every widget the Tab key reaches, by name, in the focus chain's order.
QStringList FocusChain(QWidget* form) {
  QStringList chain;
  for (QWidget* w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) != 0) chain << w->objectName();
  }
  return chain;
}

class RightToLeftTest : public Form1Test {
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
  void Switch(const char* code) {
    ASSERT_TRUE(SetLanguage(QString::fromLatin1(code)));
    tk::testing::ProcessPosted();
  }
  // The places with both pages shown once (a page gets its width when shown).
  std::vector<TPlace> PlacesOnBothPages(const TForm1& form) {
    form.PageControl1->SetActivePage(form.TabSheet3);
    tk::testing::ProcessPosted();
    form.PageControl1->SetActivePage(form.TabSheet1);
    tk::testing::ProcessPosted();
    return Places(form);
  }
};

// Mirrored within the parent: the start edge (a label grows from it, its
// width following its caption) mirrored; top and height, and a control's
// width, as in English.
void ExpectMirrored(const std::vector<TPlace>& english, const std::vector<TPlace>& mirrored) {
  ASSERT_EQ(english.size(), mirrored.size());
  for (std::size_t i = 0; i < english.size(); ++i) {
    const TPlace& en = english[i];
    const TPlace& ar = mirrored[i];
    SCOPED_TRACE(en.name.toStdString());
    EXPECT_EQ(ar.parent_width, en.parent_width);
    EXPECT_EQ(ar.rect.left(), ar.parent_width - en.rect.left() - ar.rect.width());
    EXPECT_EQ(ar.rect.top(), en.rect.top());
    if (!en.label) {
      EXPECT_EQ(ar.rect.size(), en.rect.size());
    }
  }
}

TEST_F(RightToLeftTest, ArabicMirrorsThePlacesAtOnceAndEnglishGetsThemBackExactly) {
  for (const int zoom : {100, 200}) {
    SCOPED_TRACE(zoom);
    f->SetZoom(zoom);
    const std::vector<TPlace> english = PlacesOnBothPages(*f);
    const QStringList chain = FocusChain(f);
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);

    Switch("ar");
    EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft) << "Qt's own widgets right to left";
    ExpectMirrored(english, PlacesOnBothPages(*f));
    {
      // A window opened in Arabic has the places the switch gave.
      TForm1 opened;
      tk::Application->Guard([&] { opened.DoCreate(); });
      opened.ShowSupervisorPage();
      opened.SetZoom(zoom);
      opened.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&opened));
      ExpectMirrored(english, PlacesOnBothPages(opened));
    }

    Switch("en");
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    const std::vector<TPlace> back = PlacesOnBothPages(*f);
    ASSERT_EQ(back.size(), english.size());
    for (std::size_t i = 0; i < back.size(); ++i) EXPECT_EQ(back[i].rect, english[i].rect) << back[i].name.toStdString();
    EXPECT_EQ(FocusChain(f).join(u' ').toStdString(), chain.join(u' ').toStdString())
        << "the focus order of English, exactly";
  }
}

TEST_F(RightToLeftTest, TabStopsAlongARowGoRightToLeft) {
  // The Visualisation group goes by rows; the Planet Data group by columns
  // (kept); supervisor mode's row of the planet and the real sky, and the
  // lesson buttons.
  const struct {
    QStringList english, arabic;
  } cases[] = {
      {{"Edit6", "Edit7", "Edit8", "Edit9", "Edit10", "Edit11", "Edit13", "Edit14", "Edit12", "Edit15"},
       {"Edit8", "Edit7", "Edit6", "Edit11", "Edit10", "Edit9", "Edit12", "Edit14", "Edit13", "Edit15"}},
      {{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}, {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}},
      {{"ComboBox1", "ComboBox2", "Edit19", "BitBtn4", "BitBtn3"},
       {"BitBtn4", "Edit19", "ComboBox2", "ComboBox1", "BitBtn3"}},
      {{"BitBtn5", "BitBtn6"}, {"BitBtn6", "BitBtn5"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FocusOrder(f, c.english), c.english);
    Switch("ar");
    EXPECT_EQ(FocusOrder(f, c.english), c.arabic);
    Switch("en");
    EXPECT_EQ(FocusOrder(f, c.english), c.english);
  }
}

TEST_F(RightToLeftTest, TheDrawingsAreNotMirrored) {
  // The same texts (the direction alone changes), so every pixel the same.
  f->TrackBar1->SetPosition(50);
  tk::testing::ProcessPosted();
  QWidget* drawings[] = {f->Chart1, f->OrbitView1, f->TrackBar1};
  std::vector<QImage> left_to_right;
  for (QWidget* drawing : drawings) left_to_right.push_back(drawing->grab().toImage());
  QApplication::setLayoutDirection(Qt::RightToLeft);
  tk::testing::ProcessPosted();
  for (std::size_t i = 0; i < std::size(drawings); ++i) {
    EXPECT_EQ(drawings[i]->grab().toImage(), left_to_right[i]) << drawings[i]->objectName().toStdString();
  }
  QApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace
}  // namespace mars::testing
