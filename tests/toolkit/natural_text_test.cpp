#include "toolkit/natural_text.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace tk {
namespace {

QImage Drawn(Qt::LayoutDirection direction, bool natural, const QString& text, int flags) {
  QImage image(200, 24, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setLayoutDirection(direction);
  QFont font(QStringLiteral("Noto Sans Arabic"));
  font.setPixelSize(14);
  p.setFont(font);
  p.setPen(Qt::black);
  if (natural) {
    DrawNaturalText(p, QRectF(image.rect()), flags, text);
  } else {
    p.drawText(QRectF(image.rect()), flags | Qt::AlignAbsolute, text);
  }
  return image;
}

// An Arabic text with a Latin name in it, drawn by a painter that draws left
// to right (a drawing that is not mirrored), reads as it does right to left,
// in its place; a left-to-right text is drawn as before.
TEST(NaturalTextTest, ARightToLeftTextKeepsItsOrderInALeftToRightDrawing) {
  const QString arabic = QStringLiteral("موضع Mars بالدرجات");
  for (const int flags : {int(Qt::AlignHCenter | Qt::AlignTop), int(Qt::AlignLeft | Qt::AlignVCenter)}) {
    const QImage read = Drawn(Qt::RightToLeft, false, arabic, flags);
    EXPECT_EQ(Drawn(Qt::LeftToRight, true, arabic, flags), read) << flags;
    EXPECT_NE(Drawn(Qt::LeftToRight, false, arabic, flags), read) << "the plain drawing's order differs";
  }
  const QString latin = QStringLiteral("Mars position Degree");
  EXPECT_EQ(Drawn(Qt::LeftToRight, true, latin, Qt::AlignLeft), Drawn(Qt::LeftToRight, false, latin, Qt::AlignLeft));
}

}  // namespace
}  // namespace tk
