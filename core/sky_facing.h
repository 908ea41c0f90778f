#pragma once
// How the sky view is turned: as a map (east on the right, north up, as the
// chart's angle grows), as seen facing south from the northern hemisphere
// (east on the left, north up) or facing north from the southern
// hemisphere (east on the right, north down: the sky turned half round).
// The words each view writes and says, for the window's and the page's
// switch, the caption and the accessible description.

#include <array>
#include <string>

namespace mars {

enum class TSkyFacing { kMap, kSouthFromNorth, kNorthFromSouth };

inline constexpr std::array<TSkyFacing, 3> kSkyFacings = {TSkyFacing::kMap, TSkyFacing::kSouthFromNorth,
                                                         TSkyFacing::kNorthFromSouth};

// Whether longitude grows to the left, latitude downwards.
bool EastLeft(TSkyFacing facing);
bool NorthDown(TSkyFacing facing);

// The switch's entry for a view, saying where east is.
std::string SkyFacingChoice(TSkyFacing facing);
// The caption of a view turned outdoors (the stretch is added to it as to
// the map's); nothing for the map, which keeps the view's own caption.
std::string SkyFacingCaption(TSkyFacing facing);
// Added to the accessible description: which view it is and where east
// is; nothing for the map, whose description says it already.
std::string SkyFacingDescription(TSkyFacing facing);
// Added to the chart's title while the sky is turned outdoors: the chart
// stays a map.
std::string ChartFacingNote(TSkyFacing facing);

}  // namespace mars
