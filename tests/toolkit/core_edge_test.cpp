// The core's texts and rectangles are the toolkit's: its tick label is
// Qt's QString::number(v, 'g', 10) (and at 4 digits), and its rectangle's
// edges, normalized form, hit test and overlap test are QRectF's, for every
// value tried.
#include <gtest/gtest.h>

#include <QPointF>
#include <QRectF>
#include <QString>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "core/chart/chart_axis.h"
#include "toolkit/chart/core_geometry.h"

namespace tk {
namespace {

// The same numbers on every run: a fixed sequence of bit patterns.
std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

double FromBits(std::uint64_t bits) {
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

std::vector<double> LabelValues() {
  std::vector<double> values = {0.0, -0.0, DBL_MAX, -DBL_MAX, DBL_MIN, -DBL_MIN, DBL_TRUE_MIN, -DBL_TRUE_MIN,
                                DBL_EPSILON, 0.1 + 0.2, 2147483647.0, -2147483648.0, 9007199254740993.0,
                                std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
  // Powers of ten and their neighbours, and values of 9 to 12 significant
  // digits around each, 1e-300 to 1e300.
  for (int e = -300; e <= 300; ++e) {
    const double p = std::pow(10.0, e);
    for (const double m : {1.0, 1.5, 2.0, 5.0, 9.999999999, 9.9999999995, 9.99999999949, 1.23456789012,
                           1.2345678905, 1.00000000049, 1.0000000005, 3.141592653589793}) {
      for (const double v : {m * p, -m * p}) {
        values.push_back(v);
        values.push_back(std::nextafter(v, 0.0));
        values.push_back(std::nextafter(v, 2 * v));
      }
    }
  }
  for (int i = -1000; i <= 1000; ++i) values.push_back(i);
  for (int k = 0; k < 1100; ++k) values.push_back(std::ldexp(1.0, k - 1074));
  // Subnormals, and any bit pattern at all.
  std::uint64_t state = 29;
  for (int i = 0; i < 2000; ++i) values.push_back(FromBits(SplitMix(state) & 0x800fffffffffffffu));
  for (int i = 0; i < 200000; ++i) values.push_back(FromBits(SplitMix(state)));
  return values;
}

TEST(CoreEdgeTest, TickLabelIsQtsTenDigitText) {
  int differences = 0;
  for (const double v : LabelValues()) {
    const QString qt = QString::number(v, 'g', 10);
    const QString core = QString::fromLatin1(core::TickLabel(v));
    if (qt != core && ++differences <= 10) {
      ADD_FAILURE() << "value " << v << ": Qt " << qt.toStdString() << ", core " << core.toStdString();
    }
  }
  EXPECT_EQ(differences, 0);
}

// The sky view's degree labels are written at four digits, as the
// desktop's view wrote them with Qt.
TEST(CoreEdgeTest, TickLabelIsQtsFourDigitText) {
  int differences = 0;
  for (const double v : LabelValues()) {
    const QString qt = QString::number(v, 'g', 4);
    const QString core = QString::fromLatin1(core::TickLabel(v, 4));
    if (qt != core && ++differences <= 10) {
      ADD_FAILURE() << "value " << v << ": Qt " << qt.toStdString() << ", core " << core.toStdString();
    }
  }
  EXPECT_EQ(differences, 0);
}

TEST(CoreEdgeTest, RectangleIsQRectF) {
  const double values[] = {0, 1, -1, 0.1, -0.3, 16, 280, 1e-300, -1e300, 1e16, 3.5, -2.25};
  for (const double x : values) {
    for (const double w : values) {
      for (const double h : {0.0, 7.0, -0.1, 1e16}) {
        const QRectF q(x, -x / 3, w, h);
        const core::TRect c = ToCore(q);
        EXPECT_EQ(c.Right(), q.right());
        EXPECT_EQ(c.Bottom(), q.bottom());
        EXPECT_EQ(FromCore(c.Normalized()), q.normalized());
        const QRectF n = q.normalized();
        EXPECT_EQ(ToCore(n).Right(), n.right());
        for (const double px : values) {
          const QPointF p(px, px * 0.25 - x / 3);
          EXPECT_EQ(c.Contains(ToCore(p)), q.contains(p)) << x << " " << w << " " << h << " " << px;
          const QRectF o(px, px * 0.25, w / 2 - px, h + px / 3);
          EXPECT_EQ(c.Intersects(ToCore(o)), q.intersects(o)) << x << " " << w << " " << h << " " << px;
        }
        const QPointF a(x, w), b(w, h);
        EXPECT_EQ(FromCore(core::TRect::FromCorners(ToCore(a), ToCore(b))), QRectF(a, b));
      }
    }
  }
}

}  // namespace
}  // namespace tk
