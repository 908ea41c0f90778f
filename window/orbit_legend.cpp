#include "window/orbit_legend.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace mars {
namespace {

// Sizes in units of the font's height.
constexpr double kPadding = 0.5;
constexpr double kSwatch = 2.0;  // the sample's column
constexpr double kWidth = 15.0;  // the whole legend
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// Where each entry's text and the scale note go in a legend `width` wide:
// the entries one under another beside their samples, the note below.
struct TLayout {
  std::vector<QRectF> texts;
  QRectF note;
};
TLayout LayoutOf(const QFont& font, const std::vector<TLegendEntry>& entries, double width) {
  const QFontMetricsF fm(font);
  const double em = QFontMetrics(font).height();
  const double left = kPadding * em, text_left = left + kSwatch * em;
  TLayout layout;
  double y = kPadding * em;
  for (const TLegendEntry& e : entries) {
    layout.texts.push_back(fm.boundingRect(QRectF(text_left, y, width - text_left - left, 1e6), kTextFlags, e.text));
    y = layout.texts.back().bottom() + em / 4;
  }
  layout.note = fm.boundingRect(QRectF(left, y + em / 2, width - 2 * left, 1e6), kTextFlags, OrbitNotToScale());
  return layout;
}

}  // namespace

std::vector<TLegendEntry> OrbitLegendTemplates(const TOrbitStyle& s, TOrbitFrame frame) {
  using K = TLegendSwatch;
  // Each entry a line of the legend beside the orbit window's view, about
  // 14 em wide (the lines wrap); %1: the planet's name.
  std::vector<TLegendEntry> entries = {
      //: legend of the orbit window, beside a disc: the Sun (a line of about 14 em, wraps)
      {K::kDisc, s.sun, QCoreApplication::translate("OrbitLegend", "the Sun"), s.sun_em},
      //: legend of the orbit window, beside a disc: Earth
      {K::kDisc, s.earth, QCoreApplication::translate("OrbitLegend", "Earth"), s.planet_em},
      {K::kDisc, s.mars, QStringLiteral("%1"), s.planet_em},
      //: legend of the orbit window, beside a circle: Earth's orbit
      {K::kCircle, s.earth_orbit, QCoreApplication::translate("OrbitLegend", "Earth's orbit")},
      //: legend of the orbit window, beside a circle (%1: the planet's name)
      {K::kCircle, s.mars_orbit, QCoreApplication::translate("OrbitLegend", "%1's orbit")},
      //: legend of the orbit window, beside an arrow (%1: the planet's name)
      {K::kArrow, s.sight, QCoreApplication::translate("OrbitLegend", "line of sight, from Earth through %1")},
  };
  if (frame == TOrbitFrame::kSun) {
    //: legend of the orbit window, beside a dashed line
    entries.push_back(
        {K::kDashed, s.sight, QCoreApplication::translate("OrbitLegend", "the same direction from the Sun")});
  } else {
    //: legend of the orbit window seen from Earth, beside a line (%1: the planet's name)
    entries.push_back({K::kLine, s.mars_orbit, QCoreApplication::translate("OrbitLegend", "%1's loop round Earth")});
  }
  //: legend of the orbit window, beside a dotted circle
  entries.push_back({K::kDotted, s.ring, QCoreApplication::translate("OrbitLegend", "the fixed stars")});
  //: legend of the orbit window, beside a tick on the ring (%1: the planet's name)
  entries.push_back({K::kTick, s.mars, QCoreApplication::translate("OrbitLegend", "%1 among the stars"), 2.5});
  //: legend of the orbit window, beside a line on the ring
  entries.push_back({K::kLine, s.trail, QCoreApplication::translate("OrbitLegend", "its trail among the stars")});
  //: legend of the orbit window, beside a tick on the ring ("0" is the number, keep it)
  entries.push_back({K::kTick, s.reference, QCoreApplication::translate("OrbitLegend", "angle 0 of the chart"), 1.5});
  return entries;
}

std::vector<TLegendEntry> OrbitLegend(const TOrbitStyle& s, TOrbitFrame frame, const QString& planet) {
  std::vector<TLegendEntry> entries = OrbitLegendTemplates(s, frame);
  for (TLegendEntry& e : entries) e.text.replace(QStringLiteral("%1"), planet);
  return entries;
}

QString OrbitNotToScale() {
  //: below the orbit window's legend (about 14 em wide, wraps), and the end of the orbit view's spoken description
  return QCoreApplication::translate("OrbitLegend",
                                     "Not to scale: the sizes of the Sun and the planets, and the stars' "
                                     "distance (they are far beyond the ring). The orbits are to scale.");
}

QString OrbitLegendText(TOrbitFrame frame, const QString& planet) {
  QString text;
  for (const TLegendEntry& e : OrbitLegend(TOrbitStyle{}, frame, planet)) text += e.text + QLatin1Char('\n');
  return text + OrbitNotToScale();
}

TOrbitLegendView::TOrbitLegendView(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  SetFrame(TOrbitFrame::kSun);
}

void TOrbitLegendView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) SetFrame(frame_);
}

void TOrbitLegendView::SetFrame(TOrbitFrame frame) {
  frame_ = frame;
  //: a screen reader's name of the orbit window's legend; no room limit
  setAccessibleName(QCoreApplication::translate("OrbitLegend", "legend"));
  setAccessibleDescription(OrbitLegendText(frame, planet_));
  updateGeometry();
  update();
}

void TOrbitLegendView::SetPlanet(const QString& planet) {
  planet_ = planet;
  SetFrame(frame_);
}

QSize TOrbitLegendView::sizeHint() const {
  const double em = fontMetrics().height();
  const TLayout layout = LayoutOf(font(), OrbitLegend(style_, frame_, planet_), kWidth * em);
  return QSize(static_cast<int>(std::ceil(kWidth * em)), static_cast<int>(std::ceil(layout.note.bottom() + kPadding * em)));
}

void TOrbitLegendView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintPicture(p, rect());
}

void TOrbitLegendView::PaintPicture(QPainter& p, const QRectF& box) const {
  p.save();
  p.translate(box.topLeft());
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRectF(QPointF(0, 0), box.size()), style_.sky);
  const double em = fontMetrics().height();
  const QFontMetricsF fm(font());
  const double left = kPadding * em;
  const std::vector<TLegendEntry> entries = OrbitLegend(style_, frame_, planet_);
  const TLayout layout = LayoutOf(font(), entries, box.width());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TLegendEntry& e = entries[i];
    const QRectF& text = layout.texts[i];
    // The sample, centred on the entry's first line; thin lines on pixel
    // centres, drawn crisp, so they show their colour.
    const QPointF mid(std::floor(left + kSwatch * em / 2 - em / 4) + 0.5, std::floor(text.top() + fm.height() / 2) + 0.5);
    p.setRenderHint(QPainter::Antialiasing, e.swatch == TLegendSwatch::kDisc || e.swatch == TLegendSwatch::kArrow);
    const double half = 0.7 * em;
    p.setBrush(Qt::NoBrush);
    switch (e.swatch) {
      case TLegendSwatch::kDisc:
        p.setPen(Qt::NoPen);
        p.setBrush(e.colour);
        p.drawEllipse(mid, e.size * em, e.size * em);
        break;
      case TLegendSwatch::kCircle:
        p.setPen(QPen(e.colour, 1));
        p.drawEllipse(mid, 0.4 * em, 0.4 * em);
        break;
      case TLegendSwatch::kDotted:
        p.setPen(QPen(e.colour, 1, Qt::DotLine));
        p.drawLine(mid - QPointF(half, 0), mid + QPointF(half, 0));
        break;
      case TLegendSwatch::kArrow: {
        p.setPen(QPen(e.colour, 1));
        const QPointF tip = mid + QPointF(half, 0);
        p.drawLine(mid - QPointF(half, 0), tip);
        const double head = 0.35 * em;
        p.drawLine(tip, tip + QPointF(-head, 0.6 * head));
        p.drawLine(tip, tip + QPointF(-head, -0.6 * head));
        break;
      }
      case TLegendSwatch::kDashed:
        p.setPen(QPen(e.colour, 1, Qt::DashLine));
        p.drawLine(mid - QPointF(half, 0), mid + QPointF(half, 0));
        break;
      case TLegendSwatch::kTick:
        p.setPen(QPen(e.colour, e.size, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(mid - QPointF(0, 0.4 * em), mid + QPointF(0, 0.4 * em));
        break;
      case TLegendSwatch::kLine:
        p.setPen(QPen(e.colour, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(mid - QPointF(half, 0), mid + QPointF(half, 0));
        break;
    }
    p.setPen(style_.text);
    p.drawText(text, kTextFlags, e.text);
  }
  p.setPen(style_.text);
  p.drawText(layout.note, kTextFlags, OrbitNotToScale());
  p.restore();
}

}  // namespace mars
