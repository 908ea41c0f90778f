#pragma once
// How a caption fits the room it has on its row (up to the next control):
// one narrower than that is drawn as it is; one as wide or wider is drawn
// narrower, to end a pixel clear of the control, but never below half its
// width. Mars-free and Qt-free.

namespace mars {

// The narrowest a caption is drawn, as a part of its own width.
inline constexpr double kNarrowestCaption = 0.5;

// Whether a caption `width` pixels wide fits `room` pixels (0 or less: no
// limit).
constexpr bool CaptionFits(double width, double room) { return !(room > 0) || width < room; }

// The factor a caption `width` pixels wide is drawn with in `room` pixels:
// 1 when it fits, else (room - 1) / width, at least kNarrowestCaption.
double CaptionScale(double width, double room);

}  // namespace mars
