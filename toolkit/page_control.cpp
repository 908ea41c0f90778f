#include "toolkit/page_control.h"

#include <QPainter>
#include <QTabBar>

#include "toolkit/dock.h"
#include "toolkit/focus_rect.h"

namespace tk {
namespace {

// Tabs as the style draws them, with the style's focus rectangle round the
// current tab's caption while the bar has the focus, also before the
// keyboard was used (the arrow keys go there).
class TabBar : public QTabBar {
 public:
  explicit TabBar(QWidget* parent) : QTabBar(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QTabBar::paintEvent(event);
    if (!hasFocus() || currentIndex() < 0) return;
    constexpr int kInset = 3;
    QPainter p(this);
    PaintFocusRect(p, this, tabRect(currentIndex()).adjusted(kInset, kInset, -kInset, -kInset));
  }
};

}  // namespace

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
  setTabBar(new TabBar(this));
  setFocusPolicy(Qt::TabFocus);
  tabBar()->setFocusPolicy(Qt::StrongFocus);
  setFocusProxy(tabBar());
}

TTabSheet::TTabSheet(TPageControl* page_control, const QString& caption)
    : QWidget(page_control), page_control_(page_control) {
  // The page paints its own plain background: a control repainting on it
  // then never makes the page control redraw its frame underneath.
  setAutoFillBackground(true);
  page_control->addTab(this, caption);
}

bool TTabSheet::TabVisible() const {
  return page_control_->isTabVisible(page_control_->indexOf(const_cast<TTabSheet*>(this)));
}

void TTabSheet::SetTabVisible(bool visible) {
  const int index = page_control_->indexOf(this);
  page_control_->setTabVisible(index, visible);
  // Qt's tab bar still steps onto a tab that is only hidden (arrow keys,
  // Ctrl+Tab, the wheel); it never selects a disabled one. Disabling the tab
  // in the bar alone keeps the page and its controls enabled.
  page_control_->tabBar()->setTabEnabled(index, visible);
}

void TTabSheet::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ArrangeDocked(this);
}

}  // namespace tk
