#pragma once
// A slider's positions along the strip its thumb's centre travels: Min at
// offset 0, Max at offset `length` (pixels), linearly between them.
// Mars-free and Qt-free; positions are 64-bit, so every range of 32-bit
// positions maps without overflow.

#include <cstdint>

namespace mars {

struct TTrackTravel {
  std::int64_t min = 0;
  std::int64_t max = 0;  // below min: the range is min..min

  // The steps of the keys and of a click beside the thumb.
  static constexpr std::int64_t kLineStep = 1;
  static constexpr std::int64_t kPageStep = 2;

  // `position` moved into min..max.
  std::int64_t Clamp(std::int64_t position) const;

  // The whole pixel of `position` (clamped) on a travel of `length` pixels
  // (0 .. 2^24), rounded half up: Min at 0, Max at `length`.
  std::int64_t Offset(std::int64_t position, std::int64_t length) const;

  // The position nearest to `offset` pixels along a travel of `length`
  // (where a finger lands, where a dragged thumb's centre is), rounded half
  // up and clamped: before the travel Min, beyond it Max, Min for no travel.
  // Exact for whole pixels of a travel below 2^21 pixels.
  std::int64_t PositionAt(double offset, double length) const;

  // Where a click beside the thumb at `position` moves it: a page step
  // towards the position nearest to the click (PositionAt), none when that
  // is `position` itself.
  std::int64_t PageStepTowards(std::int64_t position, double offset, double length) const;
};

}  // namespace mars
