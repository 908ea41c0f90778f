#include "toolkit/page_control.h"

#include <QTabBar>

#include "toolkit/dock.h"

namespace tk {

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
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
