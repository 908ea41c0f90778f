#pragma once
// A top-level window: caption, designed client size and font, a creation
// event, docked children, and the default-button rule for Enter.

#include <QWidget>

#include "toolkit/design_scale.h"
#include "toolkit/notify_event.h"

namespace tk {

class TForm : public QWidget {
  Q_OBJECT

 public:
  // `client_width` x `client_height` at 96 dpi; the designed font is the
  // family `font_family` at 11 pixels (8 points at 96 dpi), found through
  // the system's font configuration. Where the system lacks the family, its
  // sans-serif font at the same size stands in.
  TForm(const QString& caption, int client_width, int client_height, const QString& font_family);

  const DesignScale& Scale() const { return scale_; }
  // The scale for the screen's dots per inch, as the form was made.
  const DesignScale& ScreenScale() const { return screen_scale_; }
  // Lays the form out anew at `scale`: its font's size and its designed
  // client size (the components' places are the caller's: PlaceComponents).
  void SetScale(const DesignScale& scale);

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
  DesignScale screen_scale_;
  DesignScale scale_;
  int client_width_, client_height_;
};

}  // namespace tk
