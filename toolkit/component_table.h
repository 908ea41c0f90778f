#pragma once
// Building a form's component tree from a table: one row per component with
// its name, class, parent, designed position and size, caption and
// properties. Positions are scaled by the form's DesignScale.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <map>
#include <span>
#include <stdexcept>
#include <vector>

#include "toolkit/dock.h"
#include "core/enum_names.h"

namespace tk {

class TForm;

enum class TComponentClass {
  TPageControl, TTabSheet, TGroupBox, TLabel, TEdit, TBitBtn, TTrackBar, TChart, TComboBox
};
inline constexpr core::TEnumName<TComponentClass> kComponentClassNames[] = {
    {TComponentClass::TPageControl, "TPageControl"}, {TComponentClass::TTabSheet, "TTabSheet"},
    {TComponentClass::TGroupBox, "TGroupBox"},       {TComponentClass::TLabel, "TLabel"},
    {TComponentClass::TEdit, "TEdit"},               {TComponentClass::TBitBtn, "TBitBtn"},
    {TComponentClass::TTrackBar, "TTrackBar"},       {TComponentClass::TChart, "TChart"},
    {TComponentClass::TComboBox, "TComboBox"}};
static_assert(core::InEnumOrder(kComponentClassNames, TComponentClass::TComboBox));

// Options of a row, combined with |.
enum TComponentOption : unsigned {
  kNoOptions = 0,
  kReadOnly = 1u << 0,   // edits
  kOkKind = 1u << 1,     // bitmap buttons: stock OK glyph, default button
  kTabHidden = 1u << 2,  // tab sheets: no tab
};
inline constexpr core::TEnumName<TComponentOption> kComponentOptionNames[] = {
    {kReadOnly, "readOnly"}, {kOkKind, "okKind"}, {kTabHidden, "tabHidden"}};

struct TComponentSpec {
  const char* name;
  TComponentClass component_class;
  const char* parent;  // the form's own name for top-level children
  int left, top, width, height;
  const char* caption = "";
  TAlign align = TAlign::alNone;
  int tab_order = -1;  // -1: not a tab stop of its parent's chain
  unsigned options = kNoOptions;
};

class TComponents {
 public:
  QObject* Find(const QString& name) const;
  // The component of that name and class; throws std::logic_error otherwise
  // (a fault in the table, found at start-up).
  template <class T>
  T* Get(const QString& name) const {
    auto* component = qobject_cast<T*>(Find(name));
    if (component == nullptr) throw std::logic_error("no component " + name.toStdString());
    return component;
  }
  void Add(const QString& name, QObject* component) { by_name_[name] = component; }
  // The form's name: the context its table's captions are translated in.
  QString Context() const { return context_; }
  void SetContext(const QString& context) { context_ = context; }

  // A component placed from a row of a table (the table outlives it).
  struct Placement {
    QPointer<QWidget> widget;
    const TComponentSpec* row;
    std::span<const TComponentSpec> table;
  };
  void Placed(QWidget* widget, const TComponentSpec& row, std::span<const TComponentSpec> table) {
    placed_.push_back({widget, &row, table});
  }
  const std::vector<Placement>& Placements() const { return placed_; }
  // The layout direction the tab stops were last chained for.
  Qt::LayoutDirection ChainedDirection() const { return chained_direction_; }
  void SetChainedDirection(Qt::LayoutDirection direction) { chained_direction_ = direction; }

 private:
  std::map<QString, QObject*> by_name_;
  QString context_;
  std::vector<Placement> placed_;
  Qt::LayoutDirection chained_direction_ = Qt::LeftToRight;
};

// A row's caption in the language of the moment: the table holds it in
// English and the catalogs under the form's name (`context`); an empty
// caption stays empty.
QString Caption(const TComponentSpec& row, const QString& context);

// Creates every row's component, owned by `form`, in table order (a parent's
// row comes before its children's), placed for the form's layout direction
// (as PlaceComponents), and chains each parent's tab order.
// Where the system lacks the form's font family, the font that stands in is
// narrowed just enough that every label's caption fits its designed width,
// so the designed places still hold.
TComponents BuildComponents(TForm* form, const QString& form_name,
                            std::span<const TComponentSpec> table);
// Adds the rows of `table` to components built before (their parents may be
// among them), the same way.
void AddComponents(TForm* form, TComponents& components, std::span<const TComponentSpec> table);
// Gives the rows' components their captions again, in the language of the
// moment (after a change of language).
void SetCaptions(const TComponents& components, std::span<const TComponentSpec> table);
// Every component built from a table placed again at the form's scale as it
// is now (after TForm::SetScale) and for the form's layout direction (after
// its change): its designed rectangle scaled, a label's room for its caption
// too, mirrored within its parent right to left (dock.h), and the tab order
// chained again (right to left, a run of tab stops along a row taken from
// right to left).
void PlaceComponents(const TForm* form, TComponents& components);

}  // namespace tk
