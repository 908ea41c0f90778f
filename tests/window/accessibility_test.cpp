// What a screen reader is told, read back through Qt's accessibility
// interfaces.
#include <QAccessible>
#include <QAccessibleValueInterface>

#include "tests/window/form1_fixture.h"

namespace mars::testing {
namespace {

using AccessibilityTest = Form1Test;

QString Text(QWidget* widget, QAccessible::Text which) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
  return a != nullptr ? a->text(which) : QStringLiteral("<no interface>");
}

TEST_F(AccessibilityTest, ResultFieldsSpeakTheirLabelAndUnit) {
  EXPECT_EQ(Text(f->Edit16, QAccessible::Name), "time, days");
  EXPECT_EQ(Text(f->Edit17, QAccessible::Name), "angle, degrees");
  EXPECT_EQ(Text(f->Edit18, QAccessible::Name), "angular diameter of Mars, degrees");
  EXPECT_EQ(Text(f->Edit4, QAccessible::Name), "w2, Mars's angular speed, radians per day");
}

TEST_F(AccessibilityTest, TheSliderSpeaksItsRoleValueAndRange) {
  PressKeyOnSlider(Qt::Key_End);
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f->TrackBar1);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::Slider);
  EXPECT_EQ(a->text(QAccessible::Name), "moment");
  QAccessibleValueInterface* value = a->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 200);
  EXPECT_EQ(value->minimumValue().toInt(), 0);
  EXPECT_EQ(value->maximumValue().toInt(), 200);
}

TEST_F(AccessibilityTest, AnimateSpeaksItsAction) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f->BitBtn2);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::Button);
  EXPECT_EQ(a->text(QAccessible::Name), "Animate");
  EXPECT_TRUE(a->text(QAccessible::Description).startsWith("Runs the slider"));
}

TEST_F(AccessibilityTest, TheChartSpeaksItsTitleAndTheBubblesAngle) {
  EXPECT_EQ(Text(f->Chart1, QAccessible::Name), "Mars position Degree");
  EXPECT_EQ(Text(f->Chart1, QAccessible::Description), "Mars is not shown yet");
  for (int position : {64, 100, 136}) {
    f->TrackBar1->SetPosition(position);
    EXPECT_EQ(Text(f->Chart1, QAccessible::Description),
              QStringLiteral("Mars at an angle of %1 degrees").arg(QString::fromStdString(f->Edit17->Text())));
  }
  EXPECT_EQ(Text(f->Chart1, QAccessible::Description), "Mars at an angle of -7.962 degrees");
  EXPECT_EQ(f->Chart1->focusPolicy(), Qt::NoFocus) << "still never takes the focus";
}

}  // namespace
}  // namespace mars::testing
