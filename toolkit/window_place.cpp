#include "toolkit/window_place.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace tk {
namespace {

// `from` moved into [low, high - length] (low where the length does not fit).
int Into(int from, int length, int low, int high) { return std::max(low, std::min(from, high - length)); }

// The length [a, a + length) and [b0, b1) have in common.
std::int64_t Common(int a, int length, int b0, int b1) {
  return std::max<std::int64_t>(0, std::int64_t{std::min(a + length, b1)} - std::max(a, b0));
}

}  // namespace

QRect PlaceBeside(QSize size, const QRect& other, const QRect& screen) {
  const int w = size.width(), h = size.height();
  // Edges as half-open ranges: [left, right), [top, bottom).
  const int s_left = screen.left(), s_right = screen.left() + screen.width();
  const int s_top = screen.top(), s_bottom = screen.top() + screen.height();
  const int o_left = other.left(), o_right = other.left() + other.width();
  const int o_top = other.top(), o_bottom = other.top() + other.height();
  const int along_y = Into(o_top, h, s_top, s_bottom);
  const int along_x = Into(o_left, w, s_left, s_right);
  const bool fits_across = w <= screen.width(), fits_down = h <= screen.height();
  if (fits_down && o_right + w <= s_right) return {QPoint(o_right, along_y), size};
  if (fits_down && o_left - w >= s_left) return {QPoint(o_left - w, along_y), size};
  if (fits_across && o_bottom + h <= s_bottom) return {QPoint(along_x, o_bottom), size};
  if (fits_across && o_top - h >= s_top) return {QPoint(along_x, o_top - h), size};
  // The part covered is the product of what the two have in common across
  // and down, each least at an edge of the screen: the best of the places
  // at the screen's edges, or lined up with the other where that is as good.
  const int right = Into(s_right - w, w, s_left, s_right), left = s_left;
  const int top = s_top, bottom = Into(s_bottom - h, h, s_top, s_bottom);
  QPoint best;
  std::int64_t least = -1;
  for (const int x : {right, left, along_x}) {
    for (const int y : {along_y, top, bottom}) {
      const std::int64_t covered = Common(x, w, o_left, o_right) * Common(y, h, o_top, o_bottom);
      if (least < 0 || covered < least) {
        least = covered;
        best = QPoint(x, y);
      }
    }
  }
  return {best, size};
}

QRect KeepOnScreen(QRect frame, const QRect& screen) {
  if (frame.right() > screen.right()) frame.moveRight(screen.right());
  if (frame.bottom() > screen.bottom()) frame.moveBottom(screen.bottom());
  if (frame.left() < screen.left()) frame.moveLeft(screen.left());
  if (frame.top() < screen.top()) frame.moveTop(screen.top());
  return frame;
}

}  // namespace tk
