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

// A list of one kind of value of the series' points.
class TChartValueList {
 public:
  explicit TChartValueList(TChartListOrder order) : order_(order) {}
  TChartListOrder Order() const { return order_; }
  void SetOrder(TChartListOrder order) { order_ = order; }
  double Value(int index) const { return values_.at(static_cast<std::size_t>(index)); }
  int Count() const { return static_cast<int>(values_.size()); }

 private:
  friend class TBubbleSeries;
  TChartListOrder order_;
  std::vector<double> values_;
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

  // Removes every point.
  void Clear();
  // Adds a point, kept in the X list's order; returns its index. The series
  // draws no marks, so the label is not kept.
  int AddBubble(double x, double y, double radius, const QString& label, const QColor& color);

  bool Squared = true;  // circles: the radius in vertical units both ways

  // The circle of a point in pixels: centre from both axes, radius from the
  // vertical axis' scale.
  QRectF BubbleRect(int index, const AxisMapping& horizontal, const AxisMapping& vertical) const;

  // Called after the points changed (the chart repaints).
  std::function<void()> OnChange;

 private:
  void Changed();

  TChartValueList x_{TChartListOrder::loAscending};
  TChartValueList y_{TChartListOrder::loNone};
  TChartValueList radius_{TChartListOrder::loNone};
  std::vector<QColor> colors_;
};

}  // namespace tk
