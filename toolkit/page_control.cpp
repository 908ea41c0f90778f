#include "toolkit/page_control.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <map>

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

// What assistive technology sees of a page control: only the pages that
// have a tab, and only their tabs. A page without a tab cannot be found in
// the accessibility tree, nor its tab pressed, nor anything on it reached,
// just as no key or click reaches it.

bool HasTab(const QWidget* page) {
  const auto* sheet = qobject_cast<const TTabSheet*>(page);
  return sheet == nullptr || sheet->TabVisible();
}

// A page: itself as a widget, but invisible and empty while it has no tab.
class PageAccessible : public QAccessibleWidget {
 public:
  explicit PageAccessible(QWidget* page) : QAccessibleWidget(page, QAccessible::Pane) {}
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (!HasTab(widget())) s.invisible = s.offscreen = true, s.focusable = false;
    return s;
  }
  int childCount() const override { return HasTab(widget()) ? QAccessibleWidget::childCount() : 0; }
  QAccessibleInterface* child(int index) const override {
    return HasTab(widget()) ? QAccessibleWidget::child(index) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return HasTab(widget()) ? QAccessibleWidget::indexOfChild(child) : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    return HasTab(widget()) ? QAccessibleWidget::childAt(x, y) : nullptr;
  }
};

// The stack of pages: its children are the pages that have a tab.
class PageStackAccessible : public QAccessibleWidget {
 public:
  explicit PageStackAccessible(QStackedWidget* stack) : QAccessibleWidget(stack, QAccessible::LayeredPane) {}
  int childCount() const override { return static_cast<int>(Pages().size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<QWidget*> pages = Pages();
    if (index < 0 || index >= static_cast<int>(pages.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(pages[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<QWidget*> pages = Pages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (child != nullptr && child->object() == pages[i]) return static_cast<int>(i);
    }
    return -1;
  }

 private:
  std::vector<QWidget*> Pages() const {
    auto* stack = static_cast<QStackedWidget*>(widget());
    std::vector<QWidget*> pages;
    for (int i = 0; i < stack->count(); ++i) {
      if (HasTab(stack->widget(i))) pages.push_back(stack->widget(i));
    }
    return pages;
  }
};

// One tab that is shown: its caption, whether it is the current one, and
// the press that selects it (refused should the tab have gone since).
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TabAccessible(QTabBar* bar, int index) : bar_(bar), index_(index) {}
  bool isValid() const override { return !bar_.isNull() && index_ < bar_->count(); }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    if (t == QAccessible::Name) return QString(bar_->tabText(index_)).remove(u'&');
    if (t == QAccessible::Description) return bar_->tabToolTip(index_);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect r = bar_->tabRect(index_);
    return QRect(bar_->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) return s;
    s.selectable = s.focusable = true;
    s.selected = s.focused = index_ == bar_->currentIndex();
    s.disabled = !bar_->isTabEnabled(index_);
    s.invisible = !bar_->isVisible();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
  void doAction(const QString& name) override {
    if (name == pressAction() && isValid() && bar_->isTabVisible(index_) && bar_->isTabEnabled(index_)) {
      bar_->setCurrentIndex(index_);
    }
  }

 private:
  QPointer<QTabBar> bar_;
  int index_;
};

// The tab bar: a list of the tabs that are shown.
class TabBarAccessible : public QAccessibleWidget {
 public:
  explicit TabBarAccessible(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
  ~TabBarAccessible() override {
    for (const auto& [index, id] : tabs_) QAccessible::deleteAccessibleInterface(id);
  }
  int childCount() const override { return static_cast<int>(Shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<int> shown = Shown();
    if (index < 0 || index >= static_cast<int>(shown.size())) return nullptr;
    const int tab = shown[static_cast<std::size_t>(index)];
    if (const auto it = tabs_.find(tab); it != tabs_.end()) return QAccessible::accessibleInterface(it->second);
    auto* created = new TabAccessible(Bar(), tab);
    tabs_[tab] = QAccessible::registerAccessibleInterface(created);
    return created;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i) {
      if (this->child(i) == child) return i;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i) {
      QAccessibleInterface* tab = child(i);
      if (tab->rect().contains(x, y)) return tab;
    }
    return nullptr;
  }

 private:
  QTabBar* Bar() const { return static_cast<QTabBar*>(widget()); }
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (int i = 0; i < Bar()->count(); ++i) {
      if (Bar()->isTabVisible(i)) shown.push_back(i);
    }
    return shown;
  }
  mutable std::map<int, QAccessible::Id> tabs_;  // tab index -> its registered interface
};

QAccessibleInterface* PageControlAccessibility(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String(TTabSheet::staticMetaObject.className())) {
    return new PageAccessible(static_cast<QWidget*>(object));
  }
  if (class_name == QLatin1String("QTabBar") &&
      qobject_cast<TPageControl*>(object->parent()) != nullptr) {
    return new TabBarAccessible(static_cast<QTabBar*>(object));
  }
  if (class_name == QLatin1String("QStackedWidget") && object->parent() != nullptr &&
      qobject_cast<TPageControl*>(object->parent()) != nullptr) {
    return new PageStackAccessible(static_cast<QStackedWidget*>(object));
  }
  return nullptr;
}

}  // namespace

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(PageControlAccessibility);
    return true;
  }();
  (void)installed;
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

void TTabSheet::SetCaption(const QString& caption) { page_control_->setTabText(page_control_->indexOf(this), caption); }

void TTabSheet::SetTabVisible(bool visible) {
  const int index = page_control_->indexOf(this);
  page_control_->setTabVisible(index, visible);
  // Qt's tab bar still steps onto a tab that is only hidden (arrow keys,
  // Ctrl+Tab, the wheel); it never selects a disabled one. Disabling the tab
  // in the bar alone keeps the page and its controls enabled.
  page_control_->tabBar()->setTabEnabled(index, visible);
  // Assistive technology asks again for the tabs and the pages.
  QAccessibleEvent changed(page_control_->tabBar(), QAccessible::ObjectReorder);
  QAccessible::updateAccessibility(&changed);
}

void TTabSheet::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ArrangeDocked(this);
}

}  // namespace tk
