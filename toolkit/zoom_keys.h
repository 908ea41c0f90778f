#pragma once
// The keys of a view zoom on a window: Ctrl+Plus (also Ctrl+=, the same key
// without Shift) steps it up, Ctrl+Minus down, Ctrl+0 back to 100 %.

#include <functional>

class QWidget;

namespace tk {

// `step` gets +1, -1, or 0 (back to 100 %).
void AddZoomShortcuts(QWidget* window, std::function<void(int direction)> step);

}  // namespace tk
