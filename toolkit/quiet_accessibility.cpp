#include "toolkit/quiet_accessibility.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>
#include <vector>

namespace tk {
namespace {

std::vector<QPointer<QObject>>& Quiet() {
  static std::vector<QPointer<QObject>> objects;
  return objects;
}

QAccessible::UpdateHandler& Next() {
  static QAccessible::UpdateHandler next = nullptr;
  return next;
}

// Every update passes here while something is quiet: a quiet object's is
// dropped, the rest go on to the handler there was before, or to the
// platform (reached by stepping aside for the one call).
void Filter(QAccessibleEvent* event) {
  if (IsQuiet(event->object())) return;
  if (Next() != nullptr) return Next()(event);
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(Filter);
}

TReportObserver& Observer() {
  static TReportObserver observer = nullptr;
  return observer;
}

// Its state now, once: the position of a slider, the text of an edit, the
// description otherwise.
void ReportState(QObject* object) {
  if (Observer() != nullptr) Observer()(object);
  if (auto* slider = qobject_cast<QAbstractSlider*>(object)) {
    QAccessibleValueChangeEvent update(slider, slider->value());
    QAccessible::updateAccessibility(&update);
  } else if (auto* edit = qobject_cast<QLineEdit*>(object)) {
    QAccessibleTextUpdateEvent update(edit, 0, QString(), edit->text());
    QAccessible::updateAccessibility(&update);
  } else {
    QAccessibleEvent update(object, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&update);
  }
}

}  // namespace

bool IsQuiet(const QObject* object) {
  const auto& q = Quiet();
  return object != nullptr && std::find(q.begin(), q.end(), object) != q.end();
}

void SetQuiet(QObject* object, bool quiet) {
  if (object == nullptr || quiet == IsQuiet(object)) return;
  auto& q = Quiet();
  std::erase_if(q, [](const QPointer<QObject>& p) { return p.isNull(); });
  if (quiet) {
    if (q.empty()) Next() = QAccessible::installUpdateHandler(Filter);
    q.emplace_back(object);
    return;
  }
  std::erase(q, object);
  if (q.empty()) QAccessible::installUpdateHandler(Next());
  ReportState(object);
}

void ReportQuiet(QObject* object) {
  if (!IsQuiet(object)) return;
  // Out of the list for the one report, so the filter lets it through.
  auto& q = Quiet();
  std::erase(q, object);
  ReportState(object);
  q.emplace_back(object);
}

void SetReportObserver(TReportObserver observer) { Observer() = observer; }

}  // namespace tk
