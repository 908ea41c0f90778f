#include "core/controls/caption_fit.h"

#include <algorithm>

namespace mars {

double CaptionScale(double width, double room) {
  // A width or a room that is not a number leaves the caption as it is.
  if (!(width > 0) || CaptionFits(width, room)) return 1;
  return std::clamp((room - 1) / width, kNarrowestCaption, 1.0);
}

}  // namespace mars
