#pragma once
// Where a window opens beside another, as plain rectangle arithmetic (frames
// included, in the screen's coordinates).
//
// The new window goes beside the other, on the first side with room for it
// on the screen's available area: right, left, below, above; beside it, it
// lines up with the other's top (right and left) or left edge (below and
// above), moved only as far as the screen asks. Where no side has room, it
// goes where on the screen it covers least of the other (the right side and
// the top first among equal places). A window larger than the screen keeps
// its size and starts at the screen's top left.

#include <QRect>
#include <QSize>

namespace tk {

QRect PlaceBeside(QSize size, const QRect& other, const QRect& screen);

// `frame` moved only as far as it takes to lie on `screen` (its top left
// on it where it is larger).
QRect KeepOnScreen(QRect frame, const QRect& screen);

}  // namespace tk
