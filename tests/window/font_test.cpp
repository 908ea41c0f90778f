// The window's font: the designed family where the system has it, else the
// system's sans-serif at the same pixel size, narrowed so that every caption
// still fits its designed place; silently either way.
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>

#include "tests/window/form1_fixture.h"
#include "window/form1_layout.h"

namespace mars::testing {
namespace {

std::vector<QString> g_messages;
void Record(QtMsgType, const QMessageLogContext&, const QString& message) { g_messages.push_back(message); }

// Every label shows its whole caption and touches no other control, every
// edit shows the start of its text, and every button its caption and glyph.
void ExpectEveryCaptionFits(TForm1& form) {
  for (const tk::TComponentSpec& row : Form1Layout()) {
    if (row.component_class != tk::TComponentClass::TLabel) continue;
    auto* label = form.Components().Get<QLabel>(QString::fromUtf8(row.name));
    const int text = label->fontMetrics().horizontalAdvance(label->text());
    EXPECT_LE(text, label->width()) << row.name;
    for (QObject* sibling : label->parentWidget()->children()) {
      auto* control = qobject_cast<QWidget*>(sibling);
      if (control == nullptr || control == label || qobject_cast<QLabel*>(control) != nullptr) continue;
      EXPECT_FALSE(label->geometry().intersects(control->geometry()))
          << row.name << " runs into " << control->objectName().toStdString();
    }
  }
  for (int i = 1; i <= 18; ++i) {
    auto* edit = form.Components().Get<tk::TEdit>(QStringLiteral("Edit%1").arg(i));
    EXPECT_EQ(edit->cursorPosition(), 0) << "Edit" << i << " shows the end of its text";
  }
  for (QPushButton* button : {static_cast<QPushButton*>(form.BitBtn1), static_cast<QPushButton*>(form.BitBtn2)}) {
    const int needed = button->fontMetrics().horizontalAdvance(button->text()) + button->iconSize().width();
    EXPECT_LT(needed, button->width()) << button->text().toStdString();
  }
}

TEST(FontTest, TheDesignedFamilyIsFoundByNameAndEveryCaptionFits) {
  TForm1 form;
  tk::Application->Guard([&] { form.DoCreate(); });
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(QFontInfo(form.font()).family(), QString::fromUtf8(kForm1FontFamily))
      << "the system lacks the designed family (see scripts/install-deps)";
  EXPECT_EQ(form.font().pixelSize(), 11);
  ExpectEveryCaptionFits(form);
}

TEST(FontTest, AMissingFamilyFallsBackSilentlyAndEveryCaptionFits) {
  g_messages.clear();
  const QtMessageHandler previous = qInstallMessageHandler(Record);
  TForm1 form("No Such Family For Mars");
  tk::Application->Guard([&] { form.DoCreate(); });
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  qInstallMessageHandler(previous);
  EXPECT_TRUE(g_messages.empty()) << g_messages.front().toStdString();
  EXPECT_NE(QFontInfo(form.font()).family(), QStringLiteral("No Such Family For Mars"));
  EXPECT_EQ(form.font().pixelSize(), 11) << "the same pixel size";
  ExpectEveryCaptionFits(form);
}

}  // namespace
}  // namespace mars::testing
