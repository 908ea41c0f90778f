// What a screen reader is told, read back through Qt's accessibility
// interfaces.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QScopeGuard>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "tests/window/form1_fixture.h"
#include "toolkit/quiet_accessibility.h"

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

// A reader speaks a field's line as the runs of text attributes cover it:
// every run is the whole value (empty runs lost the last character: "-10.45"
// for "-10.452"), and the line at any offset is the whole value too.
TEST_F(AccessibilityTest, FieldsReadTheirWholeValue) {
  f->TrackBar1->SetPosition(2);
  for (tk::TEdit* edit : {f->Edit16, f->Edit17, f->Edit18, f->Edit5}) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(a, nullptr);
    QAccessibleTextInterface* text = a->textInterface();
    ASSERT_NE(text, nullptr);
    const QString value = QString::fromStdString(edit->Text());
    for (int offset = 0; offset <= value.size(); ++offset) {
      int start = -1, end = -1;
      EXPECT_EQ(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), value)
          << edit->objectName().toStdString() << " at " << offset;
      EXPECT_EQ(start, 0);
      EXPECT_EQ(end, value.size());
      if (offset == value.size()) break;
      start = end = -1;
      EXPECT_EQ(text->attributes(offset, &start, &end), "");
      EXPECT_EQ(std::pair(start, end), std::pair(0, static_cast<int>(value.size())))
          << edit->objectName().toStdString() << " at " << offset;
    }
    // After Tab everything is selected, the caret after the last character.
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(text->text(start, end), value);
    EXPECT_EQ(a->state().readOnly, edit->ReadOnly());
    EXPECT_EQ(a->editableTextInterface() != nullptr, !edit->ReadOnly());
  }
}

// Typing through assistive technology edits a parameter's field and never a
// result's.
TEST_F(AccessibilityTest, OnlyEditableFieldsTakeTextFromAssistiveTechnology) {
  f->TrackBar1->SetPosition(2);
  QAccessibleInterface* result = QAccessible::queryAccessibleInterface(f->Edit17);
  ASSERT_NE(result, nullptr);
  result->setText(QAccessible::Value, QStringLiteral("1"));
  EXPECT_EQ(f->Edit17->Text(), "-10.452");
  QAccessibleInterface* param = QAccessible::queryAccessibleInterface(f->Edit5);
  ASSERT_NE(param, nullptr);
  ASSERT_NE(param->editableTextInterface(), nullptr);
  param->editableTextInterface()->replaceText(0, 1, QStringLiteral("7"));
  EXPECT_EQ(f->Edit5->Text(), "7.779");
  param->editableTextInterface()->insertText(5, QStringLiteral("9"));
  EXPECT_EQ(f->Edit5->Text(), "7.7799");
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

// A step of the slider says the moment with its units, as the fields show
// it; an animation says its start and, at the end, where it ended, holding
// the fields back while it runs.
TEST_F(AccessibilityTest, TheSliderSaysTheMomentAndAnimateItsStartAndEnd) {
  f->TrackBar1->setFocus();
  PressKeyOnSlider(Qt::Key_Right);
  PressKeyOnSlider(Qt::Key_Right);
  const QString two = "day 2, angle -10.452 degrees, angular diameter 0.00239 degrees";
  EXPECT_EQ(Text(f->TrackBar1, QAccessible::Description), two);
  EXPECT_EQ(f->Announcer()->Text(), two + ".");

  f->BitBtn2->click();
  EXPECT_EQ(f->Announcer()->Text(), "Animation started.") << "the rewind to day 0 is not said besides";
  for (QObject* field : {static_cast<QObject*>(f->Edit16), static_cast<QObject*>(f->Edit17),
                         static_cast<QObject*>(f->Edit18), static_cast<QObject*>(f->Chart1)}) {
    EXPECT_TRUE(tk::IsQuiet(field)) << field->objectName().toStdString();
  }
  EXPECT_TRUE(tk::IsQuiet(f->TrackBar1)) << "the slider's position is told at a reader's pace (below)";
  f->Timer1->Tick();
  EXPECT_EQ(f->Announcer()->Text(), "Animation started.") << "no step of the animation is said";
  TickUntilStopped();
  EXPECT_EQ(f->Announcer()->Text(),
            "Animation ended: day 200, angle 11.451 degrees, angular diameter 0.00236 degrees.");
  EXPECT_FALSE(tk::IsQuiet(f->Edit17));
  EXPECT_FALSE(tk::IsQuiet(f->Chart1));
}

// The slider's position as each report of it is given to readers.
std::vector<int>& SliderReports() {
  static std::vector<int> positions;
  return positions;
}
void RecordReport(QObject* object) {
  if (auto* slider = qobject_cast<tk::TTrackBar*>(object)) SliderReports().push_back(slider->Position());
}

// Each message of the announcer as it appears to readers.
class AnnouncementLog : public QObject {
 public:
  QStringList said;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) said << static_cast<tk::TAnnouncer*>(watched)->Text();
    return false;
  }
};

// A screen reader drops everything for a while when flooded, the end of an
// animation included. An animation holds the slider's own report of every
// step back from it and tells it the position at most once per 250 ms of
// the animation's time, counted in the timer's intervals, the last position
// as it ends; the start and the end are always said.
TEST_F(AccessibilityTest, AnAnimationTellsReadersTheSliderAtAPaceTheyKeepUpWith) {
  tk::SetReportObserver(RecordReport);
  const auto restore = qScopeGuard([] { tk::SetReportObserver(nullptr); });
  AnnouncementLog log;
  f->Announcer()->installEventFilter(&log);
  for (const std::uint32_t interval : {20u, 1u, 100u, 500u}) {  // 20: the program's own
    f->Timer1->SetInterval(interval);
    SliderReports().clear();
    log.said.clear();
    f->BitBtn2->click();
    f->Announcer()->Flush();
    int steps = 0;
    bool held_back = true;
    while (steps < 1000 && f->Timer1->Tick()) {
      ++steps;
      held_back = held_back && (tk::IsQuiet(f->TrackBar1) || !f->Timer1->Enabled());
    }
    f->Announcer()->Flush();
    ASSERT_EQ(steps, 200) << interval;
    EXPECT_TRUE(held_back) << interval << ": every step's own report held back";
    const std::uint64_t animation_ms = std::uint64_t{200} * interval;
    EXPECT_LE(SliderReports().size(), animation_ms / 250 + 1) << interval;
    EXPECT_GE(SliderReports().size(), animation_ms / 500) << interval << ": heard along the way";
    EXPECT_EQ(SliderReports().empty() ? -1 : SliderReports().back(), 200) << interval << ": the last position";
    EXPECT_EQ(log.said, (QStringList{"Animation started.", "Animation ended: day 200, angle 11.451 degrees, "
                                                           "angular diameter 0.00236 degrees."}))
        << interval;
  }
  EXPECT_FALSE(tk::IsQuiet(f->TrackBar1)) << "after the animation a step speaks for itself again";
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

// Every interface an assistive-technology client can reach from the window
// by walking its children.
void Walk(QAccessibleInterface* a, std::vector<QAccessibleInterface*>& out, int depth = 0) {
  if (a == nullptr || depth > 50) return;
  out.push_back(a);
  for (int i = 0; i < a->childCount(); ++i) Walk(a->child(i), out, depth + 1);
}

// Without supervisor mode nothing of the hidden page can be found or used
// through accessibility: no tab named after it, no interface of the page or
// of a control on it; pressing what can be reached never shows it. In
// supervisor mode its tab is there and pressing it selects the page.
TEST_F(AccessibilityTest, TheHiddenPageIsNotExposedUnlessShown) {
  auto reachable = [&] {
    std::vector<QAccessibleInterface*> all;
    Walk(QAccessible::queryAccessibleInterface(f), all);
    return all;
  };
  auto supervisor_tab = [&]() -> QAccessibleInterface* {
    for (QAccessibleInterface* a : reachable()) {
      if (a->role() == QAccessible::PageTab && a->text(QAccessible::Name) == "Supervisor") return a;
    }
    return nullptr;
  };
  const std::vector<QAccessibleInterface*> all = reachable();
  EXPECT_GT(all.size(), 10u);
  int tabs = 0;
  for (QAccessibleInterface* a : all) {
    QWidget* widget = qobject_cast<QWidget*>(a->object());
    EXPECT_FALSE(widget != nullptr && (widget == f->TabSheet3 || f->TabSheet3->isAncestorOf(widget)))
        << "reachable: " << a->text(QAccessible::Name).toStdString();
    EXPECT_NE(a->text(QAccessible::Name), "Supervisor");
    if (a->role() == QAccessible::PageTab) {
      ++tabs;
      if (QAccessibleActionInterface* action = a->actionInterface()) {
        for (const QString& name : action->actionNames()) action->doAction(name);
      }
    }
  }
  EXPECT_EQ(tabs, 1) << "the Chart page's tab alone";
  EXPECT_EQ(f->PageControl1->ActivePage(), f->TabSheet1);
  EXPECT_EQ(supervisor_tab(), nullptr);

  f->ShowSupervisorPage();
  QAccessibleInterface* tab = supervisor_tab();
  ASSERT_NE(tab, nullptr) << "supervisor mode shows the tab";
  EXPECT_FALSE(tab->state().invisible);
  ASSERT_NE(tab->actionInterface(), nullptr);
  tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(f->PageControl1->ActivePage(), f->TabSheet3);
}

}  // namespace
}  // namespace mars::testing
