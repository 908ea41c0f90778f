#pragma once
// Docking of child controls: a control docked to the top or the bottom keeps
// its designed height and takes the parent's full width, stacked in the order
// of their designed positions; a control docked to the client fills what is
// left. Other controls keep their positions: measured from the parent's
// left, or in a right-to-left layout mirrored, from its right.

class QWidget;

namespace tk {

enum class TAlign { alNone, alTop, alBottom, alClient };

void SetAlign(QWidget* control, TAlign align);
TAlign Align(const QWidget* control);

// Places the docked children of `parent` in its current client area, and
// its other children at their designed lefts for the layout direction.
void ArrangeDocked(QWidget* parent);

// A control that is not docked has its designed left edge `left` (pixels
// within its parent). Left to right it stands there; right to left (its
// parent's layout direction) its place is mirrored within the parent: x is
// the parent's width - left - the control's width, for the widths both
// have now. SetDesignedLeft places it; PlaceHorizontally places it again
// after a change of width or direction (nothing for a control without a
// designed left).
void SetDesignedLeft(QWidget* control, int left);
void PlaceHorizontally(QWidget* control);

}  // namespace tk
