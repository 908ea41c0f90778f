#pragma once
// A painted chart: a title, four axes (only those a series uses are drawn),
// one bubble series, clipping to the plotting area, and mouse zoom and scroll
// (see ChartZoom). It never takes the focus and ignores the wheel.

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "toolkit/chart/bubble_series.h"
#include "toolkit/chart/chart_axis.h"
#include "toolkit/chart/chart_style.h"
#include "toolkit/chart/chart_zoom.h"

class QPainter;

namespace tk {

class TChart : public QWidget {
  Q_OBJECT

 public:
  explicit TChart(QWidget* parent);
  ~TChart() override;

  // The title; it is also the chart's accessible name.
  void SetTitle(const QString& title);
  QString Title() const { return title_; }

  // The chart's accessible description of its points, as a screen reader
  // speaks it; by default their x values. `describe` runs whenever the points
  // change, and must not throw.
  using PointsDescriber = std::function<QString(const TBubbleSeries&)>;
  void SetPointsDescriber(PointsDescriber describe);

  TChartAxis& LeftAxis() { return left_; }
  TChartAxis& RightAxis() { return right_; }
  TChartAxis& TopAxis() { return top_; }
  TChartAxis& BottomAxis() { return bottom_; }

  // The chart's one series, on the bottom and left axes.
  TBubbleSeries& Series() { return *series_; }

  // The plotting area in widget pixels. It leaves room for every tick
  // label of the bottom and left axes, so no label is cut.
  QRectF PlotRect() const;
  // The one mapping between data and pixels: bottom axis across, left axis
  // up, over the plotting area.
  AxisMapping HorizontalMapping() const;
  AxisMapping VerticalMapping() const;

  // A tick of the bottom or the left axis: its value and where its label is
  // drawn (always inside the widget).
  struct Tick {
    double value;
    QString label;
    QRectF label_rect;
  };
  const std::vector<Tick>& HorizontalTicks() const { return Layout().horizontal; }
  const std::vector<Tick>& VerticalTicks() const { return Layout().vertical; }
  ChartRanges Ranges() const;
  void SetRanges(const ChartRanges& ranges);

  // A trace under the series' points, in data units: circles in their own
  // colours and marks, each a ring round its point with its label above;
  // none unless set.
  struct TraceBubble {
    double x, y, radius;
    QColor color;
  };
  struct TraceMark {
    double x, y, radius;
    QString label;
  };
  void SetTrace(std::vector<TraceBubble> bubbles, std::vector<TraceMark> marks);
  const std::vector<TraceMark>& TraceMarks() const { return trace_marks_; }
  // Where a mark's label is drawn, in widget pixels.
  QRectF MarkLabelRect(const TraceMark& mark) const;


  // The chart as the screen shows it (without a zoom rectangle being
  // dragged), drawn afresh onto `p` over (0, 0)-size(): for pictures.
  void PaintPicture(QPainter& p) const;
  // A click of the right button that does not move the view opens a menu:
  // the custom one when customContextMenuRequested is connected, else one of
  // the chart's actions (QWidget::addAction), when it has any.

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The title's line, the plotting area and the ticks with their labels,
  // worked out together when the size, the font, the title or a range
  // changed.
  struct ChartLayout {
    QRectF title;
    QRectF plot;
    std::vector<Tick> horizontal, vertical;
  };
  const ChartLayout& Layout() const;
  ChartLayout ComputeLayout() const;

  void UpdateDescription();
  void PaintAxes(class QPainter& p) const;
  void PaintSeries(QPainter& p) const;
  // The background (see Background) and the series with the plot's frame.
  void PaintBackground(QPainter& p) const;
  void PaintForeground(QPainter& p) const;
  // Everything but the points: panel, title, grid, ticks and labels. Drawn
  // again only when the size, the title or an axis range changed.
  const QPixmap& Background();
  void InvalidateBackground();

  QString title_;
  PointsDescriber describe_points_;
  TChartAxis left_{0, 1};
  TChartAxis right_{0, 1};
  TChartAxis top_{0, 1};
  TChartAxis bottom_{0, 1};
  std::unique_ptr<TBubbleSeries> series_;
  std::vector<TraceBubble> trace_bubbles_;
  std::vector<TraceMark> trace_marks_;
  void PaintTrace(QPainter& p) const;
  ChartZoom zoom_;
  QPointF right_press_;  // where the right button went down
  ChartStyle style_;
  QPixmap background_;
  bool background_valid_ = false;
  mutable ChartLayout layout_;
  mutable bool layout_valid_ = false;
};

}  // namespace tk
