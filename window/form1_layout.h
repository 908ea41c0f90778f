#pragma once
// The main window's component tree as data.

#include <QRect>
#include <QString>
#include <QStringList>
#include <span>

#include "core/change_walk.h"
#include "toolkit/component_table.h"

namespace mars {

inline constexpr int kForm1ClientWidth = 641;
inline constexpr int kForm1ClientHeight = 443;
inline constexpr const char* kForm1FontFamily = "Tahoma";
inline constexpr int kTrackBar1ThumbLength = 20;
// The chart's axes as the window opens, before the parameters are applied:
// degrees across (bottom and top), up (left and right).
inline constexpr TAxisRange kChart1HorizontalRange{-100, 100};
inline constexpr TAxisRange kChart1VerticalRange{-5, 5};

// The families the window's text is drawn in for `language`: after the
// designed one (which has no Arabic, Devanagari, Chinese or Japanese), for
// each script the font that has it, Debian's Noto fonts (fonts-noto-core,
// fonts-noto-cjk) or Windows's own (Segoe UI, Nirmala UI, Microsoft YaHei,
// Meiryo), whichever the system has. The language's own script comes
// first: Chinese and Japanese share characters each draws its own way.
QStringList Form1FontFallbacks(const QString& language);

std::span<const tk::TComponentSpec> Form1Layout();
// A text of these tables in the language of the moment (the catalogs hold
// them under "Form1", as the layout's captions); "" stays "".
QString Form1Text(const char* text);
// The free rectangle of the Chart page that the orbit view takes: right of
// the controls at the top, above the chart, kept clear of both.
QRect OrbitInsetRect();

// What supervisor mode adds to the Supervisor page, in the space below its
// groups: the planet presets and the export of the series.
std::span<const tk::TComponentSpec> Form1SupervisorModeLayout();
// Supervisor mode's "Open lesson…" and "Save lesson…" (the desktop's).
std::span<const tk::TComponentSpec> Form1LessonButtonsLayout();

// What a screen reader says of a control: its name (with the unit where it
// shows a number) and a description.
struct TAccessibleText {
  const char* component;
  const char* name;
  const char* description;
};
std::span<const TAccessibleText> Form1AccessibleTexts();

// What a screen reader says of the chart's bubble (%1: the angle as its
// field shows it; the planet's name in the other place).
struct TChartWords {
  //: a screen reader's description of the chart before a position is shown (%1: the planet's name); no room limit
  static constexpr const char* kNotShown = QT_TRANSLATE_NOOP("Form1", "%1 is not shown yet");
  //: a screen reader's description of the chart's bubble (%1: the angle as its field shows it, %2: the planet's name);
  //: no room limit
  static constexpr const char* kAt = QT_TRANSLATE_NOOP("Form1", "%2 at an angle of %1 degrees");
  //: a screen reader's description of the chart when the bubble is off its scale (%1: the planet's name); no room limit
  static constexpr const char* kOffScale = QT_TRANSLATE_NOOP("Form1", "%1 off the scale");
};

// The texts that name Mars, as they read for another planet (%1: its name)
// once its preset is applied: captions, accessible names and descriptions.
struct TPlanetText {
  const char* component;
  const char* text;
};
std::span<const TPlanetText> Form1PlanetCaptions();
std::span<const TPlanetText> Form1PlanetAccessibleNames();
std::span<const TPlanetText> Form1PlanetAccessibleDescriptions();
std::span<const TPlanetText> Form1PlanetToolTips();

}  // namespace mars
