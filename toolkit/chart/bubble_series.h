#pragma once
// A bubble series: points with an x, a y and a radius in vertical-axis
// units, each drawn as a circle in its own colour. No painting here.

#include <QColor>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

#include "toolkit/chart/axis_mapping.h"

namespace tk {

enum class TChartListOrder { loNone, loAscending, loDescending };

// A named list of one kind of value of the series' points.
class TChartValueList {
 public:
  TChartValueList(QString name, TChartListOrder order) : name_(std::move(name)), order_(order) {}
  const QString& Name() const { return name_; }
  void SetName(const QString& name) { name_ = name; }
  TChartListOrder Order() const { return order_; }
  void SetOrder(TChartListOrder order) { order_ = order; }
  double Value(int index) const { return values_.at(static_cast<std::size_t>(index)); }
  int Count() const { return static_cast<int>(values_.size()); }

 private:
  friend class TBubbleSeries;
  QString name_;
  TChartListOrder order_;
  std::vector<double> values_;
};

struct TSeriesMarks {
  bool Visible = true;
  bool FrameVisible = true;
  bool ArrowVisible = true;
  bool CalloutArrowVisible = true;
  QColor CalloutBrushColor = Qt::black;
};

struct TSeriesPointer {
  enum class Style { psRectangle, psCircle };
  Style PointerStyle = Style::psCircle;
  bool Visible = true;
  bool InflateMargins = true;
  int HorizSize = 4;
  int VertSize = 4;
};

class TBubbleSeries {
 public:
  TBubbleSeries();

  TChartValueList& XValues() { return x_; }
  TChartValueList& YValues() { return y_; }
  TChartValueList& RadiusValues() { return radius_; }
  const TChartValueList& XValues() const { return x_; }
  const TChartValueList& YValues() const { return y_; }
  const TChartValueList& RadiusValues() const { return radius_; }

  int Count() const { return x_.Count(); }
  QColor Color(int index) const { return colors_.at(static_cast<std::size_t>(index)); }
  QString Label(int index) const { return labels_.at(static_cast<std::size_t>(index)); }

  // Removes every point.
  void Clear();
  // Adds a point, kept in the X list's order; returns its index.
  int AddBubble(double x, double y, double radius, const QString& label, const QColor& color);

  TSeriesMarks Marks;
  TSeriesPointer Pointer;
  bool ClickableLine = true;
  bool Squared = true;       // circles: the radius in vertical units both ways
  bool ColorEachPoint = true;

  // The circle of a point in pixels: centre from both axes, radius from the
  // vertical axis' scale.
  QRectF BubbleRect(int index, const AxisMapping& horizontal, const AxisMapping& vertical) const;

  // Called after the points changed (the chart repaints).
  std::function<void()> OnChange;

 private:
  void Changed();

  TChartValueList x_{QStringLiteral("X"), TChartListOrder::loAscending};
  TChartValueList y_{QStringLiteral("Y"), TChartListOrder::loNone};
  TChartValueList radius_{QStringLiteral("Radius"), TChartListOrder::loNone};
  std::vector<QColor> colors_;
  std::vector<QString> labels_;
};

}  // namespace tk
