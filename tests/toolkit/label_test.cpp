#include "toolkit/label.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include "tests/qt_test_support.h"
#include "toolkit/component_table.h"
#include "toolkit/form.h"

namespace tk {
namespace {

using C = TComponentClass;

// A caption and the edit after it on its row (room: 100 px); a second row
// with nothing after its caption.
constexpr TComponentSpec kRows[] = {
    {"Caption", C::TLabel, "Form", 10, 10, 40, 13, "x=", TAlign::alNone, -1, kNoOptions},
    {"Field", C::TEdit, "Form", 110, 6, 100, 21, "", TAlign::alNone, 0, kNoOptions},
    {"Alone", C::TLabel, "Form", 10, 60, 40, 13, "a caption that runs on with nothing after it", TAlign::alNone, -1,
     kNoOptions},
};

class LabelRoomTest : public ::testing::Test {
 protected:
  void SetUp() override { components_ = BuildComponents(&form_, "Form", kRows); }
  TLabel* Caption() { return components_.Get<TLabel>("Caption"); }

  TForm form_{"Form", 300, 100, "Tahoma"};
  TComponents components_;
};

// A caption that fits keeps the form's font; one wider than its room is
// drawn narrower until it ends a pixel before the control, and a short one
// set afterwards gets the form's font back.
TEST_F(LabelRoomTest, ACaptionWiderThanItsRoomIsNarrowedUntilItFits) {
  const struct {
    const char* caption;
    bool narrowed;
  } cases[] = {{"x=", false}, {"Number of time division=", true}, {"t=", false}, {"Angular diameter of Neptune=", true}};
  const int room = form_.Scale().Scale(100);
  for (const auto& c : cases) {
    Caption()->SetCaption(QString::fromUtf8(c.caption));
    const bool wider = QFontMetrics(form_.font()).horizontalAdvance(QString::fromUtf8(c.caption)) >= room;
    ASSERT_EQ(wider, c.narrowed) << c.caption << ": the case does not test what it says";
    EXPECT_LT(Caption()->x() + Caption()->width(), Caption()->x() + room) << c.caption;
    EXPECT_EQ(Caption()->testAttribute(Qt::WA_SetFont), c.narrowed) << c.caption;
    EXPECT_EQ(Caption()->font().family(), form_.font().family()) << c.caption;
    EXPECT_EQ(Caption()->font().pixelSize(), form_.font().pixelSize()) << c.caption;
    if (c.narrowed) {
      EXPECT_LT(Caption()->font().stretch(), 100) << c.caption;
      EXPECT_GE(Caption()->font().stretch(), 50) << c.caption;
    }
  }
}

// A caption with no control after it on its row is never narrowed, however
// long; and a narrowed caption still follows the form's font.
TEST_F(LabelRoomTest, OnlyARoomNarrowsAndTheFormsFontStillReachesTheCaption) {
  auto* alone = components_.Get<TLabel>("Alone");
  EXPECT_FALSE(alone->testAttribute(Qt::WA_SetFont));
  EXPECT_EQ(alone->width(), alone->sizeHint().width());

  Caption()->SetCaption(QStringLiteral("Number of time division="));
  ASSERT_TRUE(Caption()->testAttribute(Qt::WA_SetFont));
  QFont larger = form_.font();
  larger.setPixelSize(form_.font().pixelSize() + 3);
  form_.setFont(larger);
  EXPECT_EQ(Caption()->font().pixelSize(), larger.pixelSize());
  EXPECT_LT(Caption()->x() + Caption()->width(), Caption()->x() + form_.Scale().Scale(100));
}

}  // namespace
}  // namespace tk
