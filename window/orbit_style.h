#pragma once
// The colours and sizes of the orbit view and the sky path beside it, in one
// place; sizes relative to the font.

#include <QColor>

namespace mars {

struct TOrbitStyle {
  QColor sky{0x10, 0x16, 0x2C};
  QColor ring{0x8A, 0x97, 0xB8};
  QColor reference{0xFF, 0xFF, 0xFF};
  QColor earth_orbit{0x5A, 0x8D, 0xE0};
  QColor mars_orbit{0xC8, 0x6A, 0x4E};
  QColor sun{0xFF, 0xC8, 0x3A};
  QColor earth{0x4F, 0x8D, 0xF0};
  QColor mars{0xE0, 0x3A, 0x1E};
  QColor sight{0xFF, 0xFF, 0xFF, 0xB0};
  QColor trail{0xFF, 0xA0, 0x40};
  QColor text{0xE8, 0xEC, 0xF4};
  double sun_em = 0.55;     // disc radii, in units of the font's height
  double planet_em = 0.35;
};

// Each colour of the style by the name it goes by where the program writes
// the style out for another front end (the web page's layout).
struct TOrbitColourName {
  const char* name;
  QColor TOrbitStyle::*colour;
};
inline constexpr TOrbitColourName kOrbitColourNames[] = {
    {"sky", &TOrbitStyle::sky},
    {"ring", &TOrbitStyle::ring},
    {"reference", &TOrbitStyle::reference},
    {"earthOrbit", &TOrbitStyle::earth_orbit},
    {"marsOrbit", &TOrbitStyle::mars_orbit},
    {"sun", &TOrbitStyle::sun},
    {"earth", &TOrbitStyle::earth},
    {"mars", &TOrbitStyle::mars},
    {"sight", &TOrbitStyle::sight},
    {"trail", &TOrbitStyle::trail},
    {"text", &TOrbitStyle::text},
};

}  // namespace mars
