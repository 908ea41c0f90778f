#pragma once
// A single-line edit; read-only edits still show text set by the program.
//
// A text wider than the edit shows whole in the edit's tooltip.
//
// Screen readers read its text as one run: readers that build the line
// they speak from the runs of text attributes otherwise lose the last
// character (Qt's line edit reports every run as empty).

#include <QLineEdit>
#include <string>

namespace tk {

class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  // No limit on the text's length (Qt's line edit cuts at 32767 otherwise).
  explicit TEdit(QWidget* parent);

  // The text as UTF-8.
  std::string Text() const { return text().toStdString(); }
  // Shows the start of the text, as after typing Home.
  void SetText(const std::string& text) {
    setText(QString::fromStdString(text));
    setCursorPosition(0);
  }

  bool ReadOnly() const { return isReadOnly(); }
  void SetReadOnly(bool read_only) { setReadOnly(read_only); }

  // The tooltip shown when the pointer rests on the edit: the whole text
  // when it is wider than the edit, nothing otherwise.
  QString WholeTextTip() const;

 protected:
  bool event(QEvent* event) override;
};

}  // namespace tk
