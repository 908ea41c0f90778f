#include "toolkit/component_table.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "toolkit/bit_btn.h"
#include "toolkit/chart/chart.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "toolkit/page_control.h"
#include "toolkit/track_bar.h"

namespace tk {

QObject* TComponents::Find(const QString& name) const {
  const auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : it->second;
}

namespace {

QWidget* Create(const TComponentSpec& row, QWidget* parent, const QString& context) {
  const QString caption = Caption(row, context);
  switch (row.component_class) {
    case TComponentClass::TPageControl:
      return new TPageControl(parent);
    case TComponentClass::TTabSheet: {
      auto* page_control = qobject_cast<TPageControl*>(parent);
      if (page_control == nullptr) throw std::logic_error("a tab sheet needs a page control");
      auto* sheet = new TTabSheet(page_control, caption);
      if (row.options & kTabHidden) sheet->SetTabVisible(false);
      return sheet;
    }
    case TComponentClass::TGroupBox: {
      auto* box = new TGroupBox(parent);
      box->setTitle(caption);
      return box;
    }
    case TComponentClass::TLabel: {
      return new TLabel(parent);  // its caption once it has its place
    }
    case TComponentClass::TEdit: {
      auto* edit = new TEdit(parent);
      edit->SetReadOnly((row.options & kReadOnly) != 0);
      return edit;
    }
    case TComponentClass::TBitBtn: {
      auto* button = new TBitBtn(parent);
      button->SetCaption(caption);
      button->SetKind((row.options & kOkKind) ? TBitBtnKind::bkOK : TBitBtnKind::bkCustom);
      return button;
    }
    case TComponentClass::TTrackBar:
      return new TTrackBar(parent);
    case TComponentClass::TChart:
      return new TChart(parent);
    case TComponentClass::TComboBox:
      return new TComboBox(parent);
  }
  throw std::logic_error("unknown component class");
}

// The room a label's caption has: up to the nearest control (not a label)
// of the same parent that starts at or right of it and shares some of its
// height; none when no control follows it on its row.
std::optional<int> CaptionRoom(const TComponentSpec& label, std::span<const TComponentSpec> table) {
  std::optional<int> room;
  for (const TComponentSpec& other : table) {
    if (other.component_class == TComponentClass::TLabel || std::strcmp(other.parent, label.parent) != 0) continue;
    const bool shares_height = other.top < label.top + label.height && label.top < other.top + other.height;
    if (shares_height && other.left >= label.left) {
      room = std::min(room.value_or(other.left - label.left), other.left - label.left);
    }
  }
  return room;
}

// The stand-in for a missing family, at the same pixel size, narrowed so the
// widest caption (relative to its designed width) fits.
void NarrowStandInFont(TForm* form, const QString& context, std::span<const TComponentSpec> table) {
  QFont font = form->font();
  if (QFontInfo(font).family().compare(font.family(), Qt::CaseInsensitive) == 0) return;
  const QFontMetricsF metrics(font);
  const DesignScale& scale = form->Scale();
  double fits = 1;
  for (const TComponentSpec& row : table) {
    if (row.component_class != TComponentClass::TLabel) continue;
    const double advance = metrics.horizontalAdvance(Caption(row, context));
    // A pixel to spare: a label's own size rounds its text's extent up.
    if (advance > 0) fits = std::min(fits, (scale.Scale(row.width) - 1) / advance);
  }
  if (fits >= 1) return;
  constexpr int kNarrowest = 50;  // per cent
  font.setStretch(std::max(kNarrowest, static_cast<int>(fits * 100)));
  form->setFont(font);
}

// Each parent's tab stops of `table`, chained in their order. Right to left
// (the form's layout direction), a run of stops that follow one another
// along a row from left to right is taken from right to left, as the row
// is mirrored.
void ChainTabStops(const TForm* form, TComponents& components, std::span<const TComponentSpec> table) {
  components.SetChainedDirection(form->layoutDirection());
  std::vector<const TComponentSpec*> stops;
  for (const TComponentSpec& row : table) {
    if (row.tab_order >= 0) stops.push_back(&row);
  }
  std::stable_sort(stops.begin(), stops.end(), [](const TComponentSpec* a, const TComponentSpec* b) {
    const int by_parent = std::strcmp(a->parent, b->parent);
    return by_parent != 0 ? by_parent < 0 : a->tab_order < b->tab_order;
  });
  if (form->layoutDirection() == Qt::RightToLeft) {
    const auto along_row = [](const TComponentSpec* a, const TComponentSpec* b) {
      return std::strcmp(a->parent, b->parent) == 0 && a->top < b->top + b->height && b->top < a->top + a->height &&
             a->left < b->left;
    };
    for (auto run = stops.begin(); run != stops.end();) {
      auto end = run + 1;
      while (end != stops.end() && along_row(*(end - 1), *end)) ++end;
      std::reverse(run, end);
      run = end;
    }
  }
  for (std::size_t i = 1; i < stops.size(); ++i) {
    if (std::strcmp(stops[i - 1]->parent, stops[i]->parent) != 0) continue;
    QWidget::setTabOrder(components.Get<QWidget>(QString::fromUtf8(stops[i - 1]->name)),
                         components.Get<QWidget>(QString::fromUtf8(stops[i]->name)));
  }
}

}  // namespace

QString Caption(const TComponentSpec& row, const QString& context) {
  if (*row.caption == '\0') return {};
  return QCoreApplication::translate(context.toUtf8().constData(), row.caption);
}

void SetCaptions(const TComponents& components, std::span<const TComponentSpec> table) {
  for (const TComponentSpec& row : table) {
    QObject* component = components.Find(QString::fromUtf8(row.name));
    if (component == nullptr || *row.caption == '\0') continue;
    const QString caption = Caption(row, components.Context());
    if (auto* label = qobject_cast<TLabel*>(component)) {
      label->SetCaption(caption);
    } else if (auto* sheet = qobject_cast<TTabSheet*>(component)) {
      sheet->SetCaption(caption);
    } else if (auto* box = qobject_cast<TGroupBox*>(component)) {
      box->setTitle(caption);
    } else if (auto* button = qobject_cast<TBitBtn*>(component)) {
      button->SetCaption(caption);
    }
  }
}

TComponents BuildComponents(TForm* form, const QString& form_name,
                            std::span<const TComponentSpec> table) {
  TComponents components;
  components.Add(form_name, form);
  components.SetContext(form_name);
  NarrowStandInFont(form, form_name, table);
  AddComponents(form, components, table);
  return components;
}

void AddComponents(TForm* form, TComponents& components, std::span<const TComponentSpec> table) {
  const DesignScale& scale = form->Scale();
  for (const TComponentSpec& row : table) {
    auto* parent = qobject_cast<QWidget*>(components.Find(QString::fromUtf8(row.parent)));
    if (parent == nullptr) throw std::logic_error(std::string("no parent for ") + row.name);
    QWidget* widget = Create(row, parent, components.Context());
    widget->setObjectName(QString::fromUtf8(row.name));
    if (row.component_class != TComponentClass::TTabSheet) {
      const QRect place = scale.Scale(QRect(row.left, row.top, row.width, row.height));
      widget->setGeometry(place);
      if (row.align == TAlign::alNone) SetDesignedLeft(widget, place.left());
    }
    if (row.align != TAlign::alNone) SetAlign(widget, row.align);
    if (auto* label = qobject_cast<TLabel*>(widget)) {
      label->SetCaption(Caption(row, components.Context()));
      if (const std::optional<int> room = CaptionRoom(row, table)) label->SetRoom(scale.Scale(*room));
    }
    components.Add(widget->objectName(), widget);
    components.Placed(widget, row, table);
  }

  ChainTabStops(form, components, table);
}

void PlaceComponents(const TForm* form, TComponents& components) {
  const DesignScale& scale = form->Scale();
  std::vector<QWidget*> parents;
  for (const TComponents::Placement& placed : components.Placements()) {
    const TComponentSpec& row = *placed.row;
    if (placed.widget == nullptr) continue;
    if (std::find(parents.begin(), parents.end(), placed.widget->parentWidget()) == parents.end()) {
      parents.push_back(placed.widget->parentWidget());
    }
    if (row.component_class != TComponentClass::TTabSheet) {
      const QRect place = scale.Scale(QRect(row.left, row.top, row.width, row.height));
      placed.widget->setGeometry(place);
      if (row.align == TAlign::alNone) SetDesignedLeft(placed.widget, place.left());
    }
    if (auto* label = qobject_cast<TLabel*>(placed.widget.data())) {
      // Sized to its caption again, in its room.
      const std::optional<int> room = CaptionRoom(row, placed.table);
      label->SetRoom(room ? scale.Scale(*room) : 0);
    }
  }
  for (QWidget* parent : parents) ArrangeDocked(parent);
  // The tab order for a new layout direction, table by table.
  if (components.ChainedDirection() == form->layoutDirection()) return;
  std::span<const TComponentSpec> chained;
  for (const TComponents::Placement& placed : components.Placements()) {
    if (placed.table.data() == chained.data()) continue;
    chained = placed.table;
    ChainTabStops(form, components, chained);
  }
}

}  // namespace tk
