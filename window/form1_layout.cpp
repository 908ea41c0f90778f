#include "window/form1_layout.h"

#include <QCoreApplication>
#include <algorithm>
#include <string_view>

namespace mars {
namespace {

using tk::TAlign;
using C = tk::TComponentClass;
constexpr auto kNone = tk::kNoOptions;
constexpr auto kRO = tk::kReadOnly;
constexpr auto kOK = tk::kOkKind;

// name, class, parent, left, top, width, height, caption, align, tab order, options
// Positions and sizes in pixels at 96 dpi within the parent's client area.
constexpr tk::TComponentSpec kLayout[] = {
    {"PageControl1", C::TPageControl, "Form1", 0, 0, 641, 443, "", TAlign::alClient, 0, kNone},
    //: tab of the main window, its width follows the text
    {"TabSheet1", C::TTabSheet, "PageControl1", 0, 0, 0, 0, QT_TRANSLATE_NOOP("Form1", "Chart"), TAlign::alNone, -1,
     kNone},
    //: tab of the main window, its width follows the text
    {"TabSheet3", C::TTabSheet, "PageControl1", 0, 0, 0, 0, QT_TRANSLATE_NOOP("Form1", "Supervisor"), TAlign::alNone,
     -1, tk::kTabHidden},

    // The Chart page.
    {"TrackBar1", C::TTrackBar, "TabSheet1", 0, 370, 633, 45, "", TAlign::alBottom, 0, kNone},
    {"Chart1", C::TChart, "TabSheet1", 0, 224, 633, 146, "", TAlign::alBottom, -1, kNone},
    {"Edit16", C::TEdit, "TabSheet1", 88, 21, 121, 21, "", TAlign::alNone, 2, kRO},
    {"Edit17", C::TEdit, "TabSheet1", 89, 61, 121, 21, "", TAlign::alNone, 3, kRO},
    {"Edit18", C::TEdit, "TabSheet1", 200, 117, 249, 21, "", TAlign::alNone, 4, kRO},
    //: button on the Chart page, 75 px wide with its glyph: about 45 px of text at 8 pt
    {"BitBtn2", C::TBitBtn, "TabSheet1", 374, 40, 75, 25, QT_TRANSLATE_NOOP("Form1", "Animate"), TAlign::alNone, 5,
     kOK},
    //: label on the Chart page, 28 px at 8 pt (up to the field after it)
    {"Label30", C::TLabel, "TabSheet1", 48, 24, 28, 13, QT_TRANSLATE_NOOP("Form1", "time=")},
    //: label on the Chart page, 19 px at 8 pt (up to the field after it)
    {"Label31", C::TLabel, "TabSheet1", 224, 24, 19, 13, QT_TRANSLATE_NOOP("Form1", "Day")},
    //: label on the Chart page, 35 px at 8 pt (up to the field after it)
    {"Label32", C::TLabel, "TabSheet1", 48, 64, 35, 13, QT_TRANSLATE_NOOP("Form1", "Angle=")},
    //: label on the Chart page, 35 px at 8 pt (up to the field after it)
    {"Label33", C::TLabel, "TabSheet1", 224, 64, 35, 13, QT_TRANSLATE_NOOP("Form1", "Degree")},
    //: label on the Chart page, 129 px at 8 pt (up to the field after it)
    {"Label35", C::TLabel, "TabSheet1", 48, 120, 129, 13, QT_TRANSLATE_NOOP("Form1", "Angular diameter of Mars=")},
    //: label on the Chart page, 35 px at 8 pt (up to the field after it)
    {"Label34", C::TLabel, "TabSheet1", 464, 120, 35, 13, QT_TRANSLATE_NOOP("Form1", "Degree")},

    // The Supervisor page.
    //: button on the Supervisor page, 75 px wide with its glyph: about 45 px of text at 8 pt
    {"BitBtn1", C::TBitBtn, "TabSheet3", 522, 360, 75, 25, QT_TRANSLATE_NOOP("Form1", "Change"), TAlign::alNone, 0,
     kOK},
    //: group box title on the Supervisor page, at most about 200 px at 8 pt
    {"GroupBox1", C::TGroupBox, "TabSheet3", 0, 0, 633, 121, QT_TRANSLATE_NOOP("Form1", "Planet Data"), TAlign::alTop,
     1, kNone},
    //: group box title on the Supervisor page, at most about 200 px at 8 pt
    {"GroupBox2", C::TGroupBox, "TabSheet3", 0, 121, 633, 160, QT_TRANSLATE_NOOP("Form1", "Visualisation"),
     TAlign::alTop, 2, kNone},

    //: label on the Supervisor page, 125 px at 8 pt (up to the field after it)
    {"Label1", C::TLabel, "GroupBox1", 3, 24, 125, 13, QT_TRANSLATE_NOOP("Form1", "Radius of the Earth's orbit")},
    {"Edit1", C::TEdit, "GroupBox1", 144, 21, 121, 21, "", TAlign::alNone, 0, kNone},
    //: label on the Supervisor page, 96 px at 8 pt (up to the field after it)
    {"Label2", C::TLabel, "GroupBox1", 288, 24, 96, 13, QT_TRANSLATE_NOOP("Form1", "thousand kilometers")},
    //: label on the Supervisor page, 122 px at 8 pt (up to the field after it)
    {"Label3", C::TLabel, "GroupBox1", 3, 51, 122, 13, QT_TRANSLATE_NOOP("Form1", "Radius of the Mars's orbit")},
    {"Edit2", C::TEdit, "GroupBox1", 144, 48, 121, 21, "", TAlign::alNone, 1, kNone},
    //: label on the Supervisor page, 96 px at 8 pt (up to the field after it)
    {"Label4", C::TLabel, "GroupBox1", 288, 51, 96, 13, QT_TRANSLATE_NOOP("Form1", "thousand kilometers")},
    //: label on the Supervisor page, 22 px at 8 pt (up to the field after it)
    {"Label5", C::TLabel, "GroupBox1", 400, 24, 22, 13, QT_TRANSLATE_NOOP("Form1", "w1=")},
    {"Edit3", C::TEdit, "GroupBox1", 440, 21, 105, 21, "", TAlign::alNone, 2, kNone},
    //: label on the Supervisor page, 37 px at 8 pt (up to the field after it)
    {"Label6", C::TLabel, "GroupBox1", 560, 24, 37, 13, QT_TRANSLATE_NOOP("Form1", "per day")},
    //: label on the Supervisor page, 22 px at 8 pt (up to the field after it)
    {"Label7", C::TLabel, "GroupBox1", 400, 51, 22, 13, QT_TRANSLATE_NOOP("Form1", "w2=")},
    {"Edit4", C::TEdit, "GroupBox1", 440, 48, 105, 21, "", TAlign::alNone, 3, kRO},
    //: label on the Supervisor page, 37 px at 8 pt (up to the field after it)
    {"Label8", C::TLabel, "GroupBox1", 560, 51, 37, 13, QT_TRANSLATE_NOOP("Form1", "per day")},
    //: label on the Supervisor page, 85 px at 8 pt (up to the field after it)
    {"Label9", C::TLabel, "GroupBox1", 3, 80, 85, 13, QT_TRANSLATE_NOOP("Form1", "Diameter of Mars ")},
    {"Edit5", C::TEdit, "GroupBox1", 144, 77, 121, 21, "", TAlign::alNone, 4, kNone},
    //: label on the Supervisor page, 96 px at 8 pt (up to the field after it)
    {"Label10", C::TLabel, "GroupBox1", 288, 80, 96, 13, QT_TRANSLATE_NOOP("Form1", "thousand kilometers")},

    //: label on the Supervisor page, 34 px at 8 pt (up to the field after it)
    {"Label11", C::TLabel, "GroupBox2", 8, 24, 34, 13, QT_TRANSLATE_NOOP("Form1", "t_min=")},
    {"Edit6", C::TEdit, "GroupBox2", 48, 21, 90, 21, "", TAlign::alNone, 0, kNone},
    //: label on the Supervisor page, 19 px at 8 pt (up to the field after it)
    {"Label12", C::TLabel, "GroupBox2", 144, 24, 19, 13, QT_TRANSLATE_NOOP("Form1", "Day")},
    //: label on the Supervisor page, 38 px at 8 pt (up to the field after it)
    {"Label13", C::TLabel, "GroupBox2", 190, 24, 38, 13, QT_TRANSLATE_NOOP("Form1", "t_Max=")},
    {"Edit7", C::TEdit, "GroupBox2", 230, 21, 98, 21, "", TAlign::alNone, 1, kNone},
    //: label on the Supervisor page, 19 px at 8 pt (up to the field after it)
    {"Label14", C::TLabel, "GroupBox2", 334, 24, 19, 13, QT_TRANSLATE_NOOP("Form1", "Day")},
    //: label on the Supervisor page, 24 px at 8 pt (up to the field after it)
    {"Label16", C::TLabel, "GroupBox2", 416, 24, 24, 13, QT_TRANSLATE_NOOP("Form1", "t_0=")},
    {"Edit8", C::TEdit, "GroupBox2", 456, 21, 98, 21, "", TAlign::alNone, 2, kNone},
    //: label on the Supervisor page, 19 px at 8 pt (up to the field after it)
    {"Label15", C::TLabel, "GroupBox2", 560, 24, 19, 13, QT_TRANSLATE_NOOP("Form1", "Day")},
    //: label on the Supervisor page, 56 px at 8 pt (up to the field after it)
    {"Label17", C::TLabel, "GroupBox2", 8, 64, 56, 13, QT_TRANSLATE_NOOP("Form1", "tetay_min=")},
    {"Edit9", C::TEdit, "GroupBox2", 69, 61, 90, 21, "", TAlign::alNone, 3, kNone},
    //: label on the Supervisor page, 18 px at 8 pt (up to the field after it)
    {"Label18", C::TLabel, "GroupBox2", 165, 64, 18, 13, QT_TRANSLATE_NOOP("Form1", "deg")},
    //: label on the Supervisor page, 60 px at 8 pt (up to the field after it)
    {"Label19", C::TLabel, "GroupBox2", 190, 64, 60, 13, QT_TRANSLATE_NOOP("Form1", "tetay_Max=")},
    {"Edit10", C::TEdit, "GroupBox2", 252, 61, 98, 21, "", TAlign::alNone, 4, kNone},
    //: label on the Supervisor page, 18 px at 8 pt (up to the field after it)
    {"Label20", C::TLabel, "GroupBox2", 356, 64, 18, 13, QT_TRANSLATE_NOOP("Form1", "deg")},
    //: label on the Supervisor page, 119 px at 8 pt (up to the field after it)
    {"Label21", C::TLabel, "GroupBox2", 416, 64, 119, 13, QT_TRANSLATE_NOOP("Form1", "Number of time division=")},
    {"Edit11", C::TEdit, "GroupBox2", 541, 61, 76, 21, "", TAlign::alNone, 5, kNone},
    //: label on the Supervisor page, 56 px at 8 pt (up to the field after it)
    {"Label22", C::TLabel, "GroupBox2", 7, 91, 56, 13, QT_TRANSLATE_NOOP("Form1", "tetax_min=")},
    {"Edit13", C::TEdit, "GroupBox2", 69, 88, 90, 21, "", TAlign::alNone, 6, kNone},
    //: label on the Supervisor page, 18 px at 8 pt (up to the field after it)
    {"Label24", C::TLabel, "GroupBox2", 165, 91, 18, 13, QT_TRANSLATE_NOOP("Form1", "deg")},
    //: label on the Supervisor page, 60 px at 8 pt (up to the field after it)
    {"Label23", C::TLabel, "GroupBox2", 190, 91, 60, 13, QT_TRANSLATE_NOOP("Form1", "tetax_Max=")},
    {"Edit14", C::TEdit, "GroupBox2", 252, 88, 98, 21, "", TAlign::alNone, 7, kNone},
    //: label on the Supervisor page, 18 px at 8 pt (up to the field after it)
    {"Label25", C::TLabel, "GroupBox2", 356, 91, 18, 13, QT_TRANSLATE_NOOP("Form1", "deg")},
    //: label on the Supervisor page, 77 px at 8 pt (up to the field after it)
    {"Label26", C::TLabel, "GroupBox2", 416, 91, 77, 13, QT_TRANSLATE_NOOP("Form1", "Animate Delay=")},
    {"Edit12", C::TEdit, "GroupBox2", 501, 88, 76, 21, "", TAlign::alNone, 8, kNone},
    //: label on the Supervisor page, 13 px at 8 pt (up to the field after it)
    {"Label27", C::TLabel, "GroupBox2", 583, 91, 13, 13, QT_TRANSLATE_NOOP("Form1", "ms")},
    //: label on the Supervisor page, 46 px at 8 pt (up to the field after it)
    {"Label28", C::TLabel, "GroupBox2", 7, 131, 46, 13, QT_TRANSLATE_NOOP("Form1", "tetax_0=")},
    {"Edit15", C::TEdit, "GroupBox2", 69, 128, 90, 21, "", TAlign::alNone, 9, kNone},
    //: label on the Supervisor page, 18 px at 8 pt (up to the field after it)
    {"Label29", C::TLabel, "GroupBox2", 165, 131, 18, 13, QT_TRANSLATE_NOOP("Form1", "deg")},
};

constexpr tk::TComponentSpec kSupervisorMode[] = {
    //: label on the Supervisor page, 31 px at 8 pt (up to the field after it)
    {"Label36", C::TLabel, "TabSheet3", 8, 299, 31, 13, QT_TRANSLATE_NOOP("Form1", "Planet")},
    {"ComboBox1", C::TComboBox, "TabSheet3", 48, 295, 121, 21, "", TAlign::alNone, 3, kNone},
    //: label on the Supervisor page, 44 px at 8 pt (up to the field after it)
    {"Label37", C::TLabel, "TabSheet3", 190, 299, 44, 13, QT_TRANSLATE_NOOP("Form1", "Real sky")},
    {"ComboBox2", C::TComboBox, "TabSheet3", 240, 295, 105, 21, "", TAlign::alNone, 4, kNone},
    {"Edit19", C::TEdit, "TabSheet3", 351, 295, 80, 21, "", TAlign::alNone, 5, kNone},
    //: button on the Supervisor page, 75 px wide with its glyph: about 45 px of text at 8 pt
    {"BitBtn4", C::TBitBtn, "TabSheet3", 437, 293, 75, 25, QT_TRANSLATE_NOOP("Form1", "Show"), TAlign::alNone, 6,
     kNone},
    //: button on the Supervisor page, 75 px wide with its glyph: about 45 px of text at 8 pt
    {"BitBtn3", C::TBitBtn, "TabSheet3", 437, 360, 75, 25, QT_TRANSLATE_NOOP("Form1", "Export…"), TAlign::alNone, 7,
     kNone},
};

// Lessons, in supervisor mode, in the free row left of "Export…" (their
// captions are set where they are made, translated).
constexpr tk::TComponentSpec kLessonButtons[] = {
    {"BitBtn5", C::TBitBtn, "TabSheet3", 8, 360, 95, 25, "", TAlign::alNone, 8, kNone},
    {"BitBtn6", C::TBitBtn, "TabSheet3", 109, 360, 95, 25, "", TAlign::alNone, 9, kNone},
};

constexpr TAccessibleText kAccessible[] = {
    {"TrackBar1",
     //: what a screen reader says the control is (its accessible name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "moment"),
     //: what a screen reader says the control does (its accessible description; no room limit)
     QT_TRANSLATE_NOOP("Form1", "Picks the moment shown, from the start of the time span to its end")},
    {"Edit16",
     //: what a screen reader says the control is (its accessible name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "time, days"),
     //: what a screen reader says the control does (its accessible description; no room limit)
     QT_TRANSLATE_NOOP("Form1", "The moment shown, in days")},
    {"Edit17",
     //: what a screen reader says the control is (its accessible name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "angle, degrees"),
     //: what a screen reader says the control does (its accessible description; no room limit)
     QT_TRANSLATE_NOOP("Form1", "The direction of Mars seen from Earth, in degrees")},
    {"Edit18",
     //: what a screen reader says the control is (its accessible name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "angular diameter of Mars, degrees"),
     //: what a screen reader says the control does (its accessible description; no room limit)
     QT_TRANSLATE_NOOP("Form1", "How large Mars looks from Earth, in degrees")},
    {"BitBtn2",
     //: what a screen reader says the control is (its accessible name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "Animate"),
     //: what a screen reader says the control does (its accessible description; no room limit)
     QT_TRANSLATE_NOOP("Form1", "Runs the slider from start to end, so the bubble traces the apparent motion of Mars")},
    {"BitBtn1",
     //: what a screen reader says the control is (its accessible name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "Change"),
     //: what a screen reader says the control does (its accessible description; no room limit)
     QT_TRANSLATE_NOOP("Form1", "Applies the parameters of this page")},
    {"Edit1",
     //: what a screen reader says the control is (its accessible name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "radius of the Earth's orbit, thousand kilometers"), ""},
    {"Edit2",
     //: what a screen reader says the control is (its accessible name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "radius of the Mars's orbit, thousand kilometers"), ""},
    {"Edit3",
     //: what a screen reader says the control is (its accessible name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "w1, Earth's angular speed, radians per day"), ""},
    {"Edit4",
     //: what a screen reader says the control is (its accessible name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "w2, Mars's angular speed, radians per day"),
     //: what a screen reader says the control does (its accessible description; no room limit)
     QT_TRANSLATE_NOOP("Form1", "Derived from w1 and the two radii")},
    {"Edit5",
     //: what a screen reader says the control is (its accessible name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "diameter of Mars, thousand kilometers"), ""},
    {"Edit6",
     //: what a screen reader says the control is (its accessible name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "t_min, day at the start of the slider"), ""},
    {"Edit7",
     //: what a screen reader says the control is (its accessible name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "t_Max, day at the end of the slider"), ""},
    {"Edit8",
     //: what a screen reader says the control is (its accessible name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "t_0, day of opposition"), ""},
    {"Edit9",
     //: what a screen reader says the control is (its accessible name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "tetay_min, lower end of the vertical axis, degrees"), ""},
    {"Edit10",
     //: what a screen reader says the control is (its accessible name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "tetay_Max, upper end of the vertical axis, degrees"), ""},
    {"Edit11",
     //: what a screen reader says the control is (its accessible name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "number of time divisions"), ""},
    {"Edit12",
     //: what a screen reader says the control is (its accessible name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "animate delay, milliseconds"), ""},
    {"Edit13",
     //: what a screen reader says the control is (its accessible name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "tetax_min, left end of the horizontal axis, degrees"), ""},
    {"Edit14",
     //: what a screen reader says the control is (its accessible name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "tetax_Max, right end of the horizontal axis, degrees"), ""},
    {"Edit15",
     //: what a screen reader says the control is (its accessible name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "tetax_0, offset added to the angle, degrees"), ""},
};

}  // namespace

QStringList Form1FontFallbacks(const QString& language) {
  struct TScriptFonts {
    const char* language;  // the language written in it first
    QStringList families;  // Debian's, then Windows's
  };
  const TScriptFonts scripts[] = {
      {"ar", {QStringLiteral("Noto Sans Arabic"), QStringLiteral("Segoe UI")}},
      {"hi", {QStringLiteral("Noto Sans Devanagari"), QStringLiteral("Nirmala UI")}},
      {"zh_CN", {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Microsoft YaHei")}},
      {"ja", {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Meiryo")}},
      // Latin letters with the accents the designed family lacks.
      {"", {QStringLiteral("Noto Sans"), QStringLiteral("Segoe UI")}},
  };
  QStringList families;
  for (const TScriptFonts& script : scripts) {
    if (language == QLatin1String(script.language)) families << script.families;
  }
  for (const TScriptFonts& script : scripts) {
    if (language != QLatin1String(script.language)) families << script.families;
  }
  families.removeDuplicates();
  return families;
}

std::span<const tk::TComponentSpec> Form1Layout() { return kLayout; }

QString Form1Text(const char* text) {
  if (*text == '\0') return {};
  return QCoreApplication::translate("Form1", text);
}

QRect OrbitInsetRect() {
  constexpr int kGapLeft = 6, kGap = 4;
  int left = 0, bottom = 0, right = 0;
  for (const tk::TComponentSpec& row : kLayout) {
    if (std::string_view(row.parent) != "TabSheet1") continue;
    if (std::string_view(row.name) == "Chart1") {
      bottom = row.top;
      right = row.left + row.width;
    } else if (row.align == TAlign::alNone) {
      left = std::max(left, row.left + row.width);
    }
  }
  return QRect(left + kGapLeft, kGap, right - kGap - (left + kGapLeft), bottom - 2 * kGap);
}

std::span<const tk::TComponentSpec> Form1SupervisorModeLayout() { return kSupervisorMode; }

std::span<const tk::TComponentSpec> Form1LessonButtonsLayout() { return kLessonButtons; }

std::span<const TAccessibleText> Form1AccessibleTexts() { return kAccessible; }

constexpr TPlanetText kPlanetCaptions[] = {{"Label35",
                                            //: a caption once another planet is applied in supervisor mode (%1: the
                                            //: planet's name); the same room as the caption naming Mars
                                            QT_TRANSLATE_NOOP("Form1", "Angular diameter of %1=")},
                                           {"Label3",
                                            //: a caption once another planet is applied in supervisor mode (%1: the
                                            //: planet's name); the same room as the caption naming Mars
                                            QT_TRANSLATE_NOOP("Form1", "Radius of %1's orbit")},
                                           {"Label9",
                                            //: a caption once another planet is applied in supervisor mode (%1: the
                                            //: planet's name); the same room as the caption naming Mars
                                            QT_TRANSLATE_NOOP("Form1", "Diameter of %1 ")},
                                           {"Chart1",
                                            //: a caption once another planet is applied in supervisor mode (%1: the
                                            //: planet's name); the same room as the caption naming Mars
                                            QT_TRANSLATE_NOOP("Form1", "%1 position Degree")}};
constexpr TPlanetText kPlanetNames[] = {
    {"Edit18",
     //: a screen reader's name of the field once another planet is applied (%1: the planet's name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "angular diameter of %1, degrees")},
    {"Edit2",
     //: a screen reader's name of the field once another planet is applied (%1: the planet's name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "radius of %1's orbit, thousand kilometers")},
    {"Edit5",
     //: a screen reader's name of the field once another planet is applied (%1: the planet's name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "diameter of %1, thousand kilometers")},
    {"Edit4",
     //: a screen reader's name of the field once another planet is applied (%1: the planet's name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "w2, %1's angular speed, radians per day")}};
constexpr TPlanetText kPlanetDescriptions[] = {
    {"Edit17",
     //: a screen reader's description once another planet is applied (%1: the planet's name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "The direction of %1 seen from Earth, in degrees")},
    {"Edit18",
     //: a screen reader's description once another planet is applied (%1: the planet's name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "How large %1 looks from Earth, in degrees")},
    {"BitBtn2",
     //: a screen reader's description once another planet is applied (%1: the planet's name; no room limit)
     QT_TRANSLATE_NOOP("Form1", "Runs the slider from start to end, so the bubble traces the apparent motion of %1")}};

constexpr TPlanetText kPlanetToolTips[] = {
    {"OrbitView1",
     //: tool tip of the orbit view on the Chart page (%1: the planet's name; lines break where the text breaks, about
     //: 60 characters a line)
     QT_TRANSLATE_NOOP("Form1",
                       "Why the loop happens: the orbits seen from above the Sun, and the line of sight from Earth "
                       "through %1 to the stars; orbits to scale, sizes and the stars' distance not.\nClick or "
                       "Ctrl+T: seen from Earth. Double-click or Ctrl+O: in a window of its own, with a legend.\n"
                       "F1: help, why %1 turns back.")}};

std::span<const TPlanetText> Form1PlanetCaptions() { return kPlanetCaptions; }
std::span<const TPlanetText> Form1PlanetToolTips() { return kPlanetToolTips; }
std::span<const TPlanetText> Form1PlanetAccessibleNames() { return kPlanetNames; }
std::span<const TPlanetText> Form1PlanetAccessibleDescriptions() { return kPlanetDescriptions; }

}  // namespace mars
