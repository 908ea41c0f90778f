#include "toolkit/window_place.h"

#include <gtest/gtest.h>

#include "tests/qstring_printer.h"

namespace tk {
namespace {

// The orbit window with its frame (680 x 480 inside) beside the main window
// with its frame (641 x 443 inside, a title bar of 30).
constexpr QSize kWindow(684, 512);

TEST(WindowPlaceTest, BesideWhereTheScreenHasRoomElseCoveringLeast) {
  const struct {
    const char* what;
    QRect screen, other;
    QSize size;
    QPoint expected;
  } cases[] = {
      {"right of it", {0, 0, 1920, 1080}, {100, 100, 645, 475}, kWindow, {745, 100}},
      {"1280 x 1024, at the top left: no room right, below it", {0, 0, 1280, 1024}, {0, 0, 645, 475}, kWindow,
       {0, 475}},
      {"right of it, exactly", {0, 0, 1280, 1024}, {0, 0, 596, 475}, kWindow, {596, 0}},
      {"at the screen's right edge: left of it", {0, 0, 1920, 1080}, {1275, 100, 645, 475}, kWindow, {591, 100}},
      {"at the bottom, no room either side: above it", {0, 0, 1280, 1024}, {300, 549, 645, 475}, kWindow, {300, 37}},
      {"right of it, raised to stay on the screen", {0, 0, 1920, 1080}, {100, 700, 645, 475}, kWindow, {745, 568}},
      {"below it, moved left to stay on the screen", {0, 0, 1280, 1024}, {600, 0, 645, 475}, kWindow, {596, 475}},
      {"a screen beside another, a panel above: below it", {1920, 28, 1280, 996}, {1920, 28, 645, 475}, kWindow,
       {1920, 503}},
      {"1024 x 768, centred: no room anywhere, the corner covering least", {0, 0, 1024, 768}, {190, 146, 645, 475},
       kWindow, {0, 256}},
      {"1280 x 1024, centred: no room anywhere, right and top first among equals", {0, 0, 1280, 1024},
       {317, 274, 646, 476}, kWindow, {596, 0}},
      {"larger than the screen: its top left", {0, 0, 800, 600}, {0, 0, 645, 475}, {1000, 700}, {0, 0}},
  };
  for (const auto& c : cases) {
    const QRect placed = PlaceBeside(c.size, c.other, c.screen);
    EXPECT_EQ(placed.topLeft(), c.expected) << c.what;
    EXPECT_EQ(placed.size(), c.size) << c.what;
  }
}

}  // namespace
}  // namespace tk
