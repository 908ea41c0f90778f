#pragma once
// Docking of child controls: a control docked to the top or the bottom keeps
// its designed height and takes the parent's full width, stacked in the order
// of their designed positions; a control docked to the client fills what is
// left. Other controls keep their positions.

class QWidget;

namespace tk {

enum class TAlign { alNone, alTop, alBottom, alClient };

void SetAlign(QWidget* control, TAlign align);
TAlign Align(const QWidget* control);

// Places the docked children of `parent` in its current client area.
void ArrangeDocked(QWidget* parent);

}  // namespace tk
