#include "toolkit/edit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>
#include <limits>

namespace tk {
namespace {

// The edit as assistive technology sees it: its text, caret and selection,
// editing where it is not read-only, and its whole text as one run without
// attributes.
class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
 public:
  explicit EditAccessible(TEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface && !Edit()->isReadOnly()) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Edit()->text();
    return QAccessibleWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) return QAccessibleWidget::setText(t, text);
    if (!Edit()->isReadOnly()) Edit()->setText(text);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.readOnly = Edit()->isReadOnly();
    s.selectableText = true;
    return s;
  }

  // QAccessibleTextInterface
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !Edit()->hasSelectedText()) return;
    *start = Edit()->selectionStart();
    *end = *start + static_cast<int>(Edit()->selectedText().size());
  }
  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) Edit()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index != 0) return;
    const int n = characterCount();
    start = std::clamp(start, 0, n);
    end = std::clamp(end, 0, n);
    Edit()->setSelection(start, end - start);
  }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
  QString text(int start, int end) const override {
    const QString t = Edit()->text();
    start = std::clamp(start, 0, static_cast<int>(t.size()));
    end = end < 0 ? static_cast<int>(t.size()) : std::clamp(end, start, static_cast<int>(t.size()));
    return t.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
  QRect characterRect(int offset) const override {
    const TEdit* e = Edit();
    const QString t = e->text();
    if (offset < 0 || offset >= t.size()) return {};
    // From the caret's place: the characters' advances left of it.
    const QFontMetrics fm = e->fontMetrics();
    const QRect caret = CaretRect();
    const int x = caret.left() - fm.horizontalAdvance(t.left(e->cursorPosition())) +
                  fm.horizontalAdvance(t.left(offset));
    const QRect local(x, caret.top(), fm.horizontalAdvance(t.at(offset)), caret.height());
    return QRect(e->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int end) override {
    Edit()->setCursorPosition(end);
    Edit()->setCursorPosition(start);
  }
  QString attributes(int offset, int* start, int* end) const override {
    // One run, the whole text, without attributes.
    const int n = characterCount();
    if (offset < 0 || offset > n) {
      *start = *end = -1;
    } else {
      *start = 0;
      *end = n;
    }
    return {};
  }

  // QAccessibleEditableTextInterface
  void deleteText(int start, int end) override { replaceText(start, end, {}); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    if (Edit()->isReadOnly()) return;
    setSelection(0, start, end);
    Edit()->insert(text);
  }

 private:
  TEdit* Edit() const { return static_cast<TEdit*>(widget()); }
  QRect CaretRect() const;
};

// The caret's rectangle in the edit (protected in the edit itself; read
// through a pointer to the member, taken where it is accessible).
class CaretReader : public QLineEdit {
 public:
  static QRect Of(const QLineEdit* edit) {
    QRect (QLineEdit::*caret)() const = &CaretReader::cursorRect;
    return (edit->*caret)();
  }
};

QRect EditAccessible::CaretRect() const { return CaretReader::Of(Edit()); }

QAccessibleInterface* EditAccessibility(const QString& key, QObject* object) {
  if (key == QLatin1String("tk::TEdit")) return new EditAccessible(static_cast<TEdit*>(object));
  return nullptr;
}

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(EditAccessibility);
    return true;
  }();
  (void)installed;
  setMaxLength(std::numeric_limits<int>::max());
}

QString TEdit::WholeTextTip() const {
  // The room the text has inside the frame, less the text margins and the
  // style's two pixels either side.
  const QMargins margins = textMargins();
  const int room = contentsRect().width() - margins.left() - margins.right() - 4;
  return fontMetrics().horizontalAdvance(text()) > room ? text() : QString();
}

bool TEdit::event(QEvent* event) {
  // Measured when asked, not at every change of the text.
  if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    const QString tip = WholeTextTip();
    if (tip.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
    }
    return true;
  }
  return QLineEdit::event(event);
}

}  // namespace tk
