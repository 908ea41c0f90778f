#pragma once
// Pages with tabs. A page whose TabVisible is false has no tab and cannot be
// selected by the user; its controls exist all the same.

#include <QTabWidget>
#include <QWidget>

namespace tk {

class TPageControl;

class TTabSheet : public QWidget {
  Q_OBJECT

 public:
  TTabSheet(TPageControl* page_control, const QString& caption);

  bool TabVisible() const;
  void SetTabVisible(bool visible);
  // The tab's text.
  void SetCaption(const QString& caption);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  TPageControl* page_control_;
};

class TPageControl : public QTabWidget {
  Q_OBJECT

 public:
  explicit TPageControl(QWidget* parent);

  TTabSheet* ActivePage() const { return qobject_cast<TTabSheet*>(currentWidget()); }
  void SetActivePage(TTabSheet* page) { setCurrentWidget(page); }
};

}  // namespace tk
