#pragma once
// A top-level window: caption, designed client size and font, a creation
// event, docked children, and the default-button rule for Enter.

#include <QWidget>
#include <functional>

#include "toolkit/design_scale.h"

namespace tk {

using TNotifyEvent = std::function<void(QObject* sender)>;

class TForm : public QWidget {
  Q_OBJECT

 public:
  // `client_width` x `client_height` at 96 dpi; the designed font is
  // Tahoma at 11 pixels.
  TForm(const QString& caption, int client_width, int client_height);

  const DesignScale& Scale() const { return scale_; }

  TNotifyEvent OnCreate;
  // Runs OnCreate (the application calls this once, guarded).
  void DoCreate();

 protected:
  // Enter or Return that no control took clicks the focused button, or else
  // the first visible, enabled default button.
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Closing the main form ends the program, even while error boxes are open.
  void closeEvent(QCloseEvent* event) override;

 private:
  DesignScale scale_;
};

}  // namespace tk
