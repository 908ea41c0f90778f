#include "core/sky_facing.h"

#include "model/text/translate.h"

namespace mars {

bool EastLeft(TSkyFacing facing) { return facing == TSkyFacing::kSouthFromNorth; }
bool NorthDown(TSkyFacing facing) { return facing == TSkyFacing::kNorthFromSouth; }

std::string SkyFacingChoice(TSkyFacing facing) {
  switch (facing) {
    case TSkyFacing::kMap:
      return Translate("Sky", "As a map: east on the right");
    case TSkyFacing::kSouthFromNorth:
      return Translate("Sky", "Facing south, northern hemisphere: east on the left");
    case TSkyFacing::kNorthFromSouth:
      return Translate("Sky", "Facing north, southern hemisphere: east on the right, north down");
  }
  return {};
}

std::string SkyFacingCaption(TSkyFacing facing) {
  switch (facing) {
    case TSkyFacing::kMap:
      break;
    case TSkyFacing::kSouthFromNorth:
      return Translate("Sky", "Facing south (northern hemisphere): real (orange), circular model (red); "
                              "east, direct motion, \u2190");
    case TSkyFacing::kNorthFromSouth:
      return Translate("Sky", "Facing north (southern hemisphere): real (orange), circular model (red); "
                              "east, direct motion, \u2192; north down");
  }
  return {};
}

std::string SkyFacingDescription(TSkyFacing facing) {
  switch (facing) {
    case TSkyFacing::kMap:
      break;
    case TSkyFacing::kSouthFromNorth:
      return Translate("Sky", " Drawn as seen facing south from the northern hemisphere: east on the left, north up.");
    case TSkyFacing::kNorthFromSouth:
      return Translate("Sky",
                       " Drawn as seen facing north from the southern hemisphere: east on the right, north down.");
  }
  return {};
}

std::string ChartFacingNote(TSkyFacing facing) {
  if (facing == TSkyFacing::kMap) return {};
  return Translate("Chart", " (as a map: east on the right)");
}

}  // namespace mars
