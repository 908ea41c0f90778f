#pragma once
// The help's two pictures of the orbits (seen from above the Sun, and from
// Earth) show the default parameters' trail from position 0 up to here: the
// built-in span's second station (its stations fall on positions 64 and
// 136), so the loop is drawn whole.

#include <cstdint>

namespace mars {

inline constexpr std::int32_t kHelpPicturesLastPosition = 136;

}  // namespace mars
