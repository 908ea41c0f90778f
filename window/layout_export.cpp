// Writes the main window as the desktop lays it out, as a TypeScript module
// for the web edition, which places its controls from it: one constant,
// declared of the page's type Layout (web/src/layout-types.ts), so that the
// page's build refuses a key that is missing or unknown, a value of the
// wrong type, or a name (a class, an option, an apply step, a colour, a
// swatch) the page does not know. Its value is JSON, the names as the tables
// beside their enums spell them. It holds the window's client size and font;
// every component of the layout tables (the Chart and Supervisor
// pages, and what supervisor mode adds) with its table, class, parent, caption,
// tab order, options and its place relative to the window's client area, as
// the desktop has it at device pixel ratio 1 (a caption with the room it has
// up to the control after it); the parameter rows in the order Change reads
// them; what a screen reader says of each control and of the chart's
// bubble; the texts that name the planet (as templates, %1 for its name); the orbit view: its place,
// tooltip, words, colours and legend; and the real sky's years and words.
//
// With --lang CODE every text is in that language (as the desktop shows it
// in it), and the help's HTML is added ("help"); without it, English.
//
//   mars_layout_export [--lang CODE] > layout.ts
#include <QApplication>
#include <QTabWidget>
#include <QWidget>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/help_text.h"
#include "core/param_rows.h"
#include "i18n/language.h"
#include "model/orbit/param_fields.h"
#include "model/text/translate.h"
#include "toolkit/application.h"
#include "toolkit/label.h"
#include "window/form1.h"
#include "window/form1_layout.h"
#include "window/orbit_legend.h"
#include "window/orbit_style.h"
#include "window/orbit_view.h"
#include "window/program.h"
#include "window/sky_path_view.h"

namespace {

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      out += escape;
    } else {
      out += c;
    }
  }
  return out + '"';
}

// A row's options, by name.
std::string Options(unsigned options) {
  std::string names;
  for (const auto& [option, name] : tk::kComponentOptionNames) {
    if ((options & option) == 0) continue;
    names += (names.empty() ? "" : ", ") + Quoted(name);
  }
  return "[" + names + "]";
}

std::string Text(const char* english) { return mars::Form1Text(english).toStdString(); }
std::string Words(const char* english) { return mars::TOrbitWords::Words(english).toStdString(); }
std::string SkyWords(const char* english) { return mars::Translate("TSkyWords", english); }

std::string Colour(const QColor& c) {
  return Quoted("rgba(" + std::to_string(c.red()) + "," + std::to_string(c.green()) + "," + std::to_string(c.blue()) +
                "," + std::to_string(c.alphaF()) + ")");
}

// The orbit view as the window has it: its place, what it says, its
// colours and sizes, its legend in each frame.
std::string OrbitViewJson(const QWidget& form) {
  using W = mars::TOrbitWords;
  const auto* view = form.findChild<const QWidget*>(QStringLiteral("OrbitView1"));
  const QPoint at = view->mapTo(&form, QPoint(0, 0));
  const mars::TOrbitStyle style;
  std::string json =
      "  \"orbitView\": {\"x\": " + std::to_string(at.x()) + ", \"y\": " + std::to_string(at.y()) +
      ", \"width\": " + std::to_string(view->width()) + ", \"height\": " + std::to_string(view->height()) +
      ",\n    \"name\": " + Quoted(view->accessibleName().toStdString()) +
      ", \"toolTip\": " + Quoted(view->toolTip().toStdString()) +
      ",\n    \"words\": {\"frameSun\": " + Quoted(Words(W::kFrameSun)) +
      ", \"frameEarth\": " + Quoted(Words(W::kFrameEarth)) + ", \"scale\": " + Quoted(Words(W::kScale)) +
      ", \"east\": " + Quoted(Words(W::kEast)) + ", \"seenSun\": " + Quoted(Words(W::kSeenSun)) +
      ", \"seenEarth\": " + Quoted(Words(W::kSeenEarth)) + ", \"nothingYet\": " + Quoted(Words(W::kNothingYet)) +
      ", \"sight\": " + Quoted(Words(W::kSight)) + ", \"offScale\": " + Quoted(Words(W::kOffScale)) +
      ", \"notToScale\": " + Quoted(mars::OrbitNotToScale().toStdString()) + "}" + ",\n    \"style\": {";
  for (const mars::TOrbitColourName& colour : mars::kOrbitColourNames) {
    json += Quoted(colour.name) + ": " + Colour(style.*colour.colour) + ", ";
  }
  json += "\"sunEm\": " + std::to_string(style.sun_em) + ", \"planetEm\": " + std::to_string(style.planet_em) + "}";
  for (const auto& [key, frame] : {std::pair{"legendSun", mars::TOrbitFrame::kSun}, std::pair{"legendEarth", mars::TOrbitFrame::kEarth}}) {
    json += ",\n    \"" + std::string(key) + "\": [";
    const char* separator = "";
    const std::vector<mars::TLegendEntry> templates = mars::OrbitLegendTemplates(style, frame);
    const std::vector<mars::TLegendEntry> entries = mars::OrbitLegend(style, frame);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const mars::TLegendEntry& e = entries[i];
      json += separator;
      json += "\n      {\"swatch\": " + Quoted(core::NameOf(mars::kLegendSwatchNames, e.swatch)) + ", \"colour\": " + Colour(e.colour) +
              ", \"text\": " + Quoted(e.text.toStdString()) + ", \"planetText\": " +
              Quoted(templates[i].text.toStdString()) + ", \"size\": " + std::to_string(e.size) + "}";
      separator = ",";
    }
    json += "]";
  }
  return json + "\n  },\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  tk::TApplication application(argc, argv);
  QString lang;
  const QStringList arguments = QCoreApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == QLatin1String("--lang") && i + 1 < arguments.size()) {
      lang = arguments[++i];
    } else {
      std::fprintf(stderr, "usage: mars_layout_export [--lang CODE]\n");
      return 2;
    }
  }
  if (!lang.isEmpty()) {
    if (!mars::IsLanguage(lang)) {
      std::fprintf(stderr, "mars_layout_export: there is no language '%s'.\n", qUtf8Printable(lang));
      return 2;
    }
    mars::SetLanguage(lang);
  }
  mars::TForm1* form = mars::StartProgram(application);
  form->ShowSupervisorPage();
  form->show();
  // Each page shown once, so that each is laid out (a page never shown has
  // no size of its own); the Chart page last, as at start-up.
  auto* pages = form->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
  for (int i = pages->count() - 1; i >= 0; --i) {
    pages->setCurrentIndex(i);
    QApplication::processEvents();
  }

  std::string json =
      "// Written by mars_layout_export (scripts/web): the window as the desktop lays it out.\n"
      "import type { Layout } from \"../layout-types\";\n\n"
      "export const layout: Layout = {\n";
  json += "  \"client\": {\"width\": " + std::to_string(mars::kForm1ClientWidth) +
          ", \"height\": " + std::to_string(mars::kForm1ClientHeight) + "},\n";
  json += "  \"font\": {\"family\": " + Quoted(mars::kForm1FontFamily) +
          ", \"pixelSize\": " + std::to_string(form->font().pixelSize()) + "},\n";
  json += OrbitViewJson(*form);
  json += "  \"oppositionYears\": [" + std::to_string(mars::TForm1::kFirstOppositionYear) + ", " +
          std::to_string(mars::TForm1::kLastOppositionYear) + "],\n";
  json += "  \"skyWords\": {\"name\": " + Quoted(SkyWords(mars::TSkyWords::kName)) +
          ", \"description\": " + Quoted(SkyWords(mars::TSkyWords::kDescription)) +
          ", \"caption\": " + Quoted(SkyWords(mars::TSkyWords::kCaption)) +
          ", \"stretched\": " + Quoted(SkyWords(mars::TSkyWords::kStretched)) +
          ", \"captionMarsOnly\": " + Quoted(SkyWords(mars::TSkyWords::kCaptionMarsOnly)) +
          ", \"marsOnly\": " + Quoted(SkyWords(mars::TSkyWords::kMarsOnly)) + "},\n";
  json += "  \"chartWords\": {\"notShown\": " + Quoted(Text(mars::TChartWords::kNotShown)) +
          ", \"at\": " + Quoted(Text(mars::TChartWords::kAt)) +
          ", \"offScale\": " + Quoted(Text(mars::TChartWords::kOffScale)) + "},\n";
  const auto range = [](const mars::TAxisRange& r) {
    return "{\"minimum\": " + std::to_string(r.minimum) + ", \"maximum\": " + std::to_string(r.maximum) + "}";
  };
  json += "  \"chartRanges\": {\"horizontal\": " + range(mars::kChart1HorizontalRange) +
          ", \"vertical\": " + range(mars::kChart1VerticalRange) + "},\n";
  json += "  \"thumbLength\": " + std::to_string(mars::kTrackBar1ThumbLength) + ",\n  \"components\": [";
  const char* separator = "\n";
  for (const auto& [table, table_name] : {std::pair{mars::Form1Layout(), "window"},
                                          std::pair{mars::Form1SupervisorModeLayout(), "supervisorMode"},
                                          std::pair{mars::Form1LessonButtonsLayout(), "supervisorMode"}}) {
    for (const tk::TComponentSpec& row : table) {
      const auto* widget = form->findChild<QWidget*>(QString::fromUtf8(row.name));
      if (widget == nullptr) continue;
      const QPoint at = widget->mapTo(form, QPoint(0, 0));
      const auto* label = qobject_cast<const tk::TLabel*>(widget);
      json += separator;
      json += "    {\"name\": " + Quoted(row.name) + ", \"table\": " + Quoted(table_name) +
              ", \"class\": " + Quoted(core::NameOf(tk::kComponentClassNames, row.component_class)) +
              ", \"parent\": " + Quoted(row.parent) + ", \"caption\": " + Quoted(Text(row.caption)) +
              ", \"tabOrder\": " + std::to_string(row.tab_order) + ", \"options\": " + Options(row.options) +
              ", \"x\": " + std::to_string(at.x()) + ", \"y\": " + std::to_string(at.y()) +
              ", \"width\": " + std::to_string(widget->width()) + ", \"height\": " + std::to_string(widget->height()) +
              ", \"room\": " + std::to_string(label != nullptr ? label->Room() : 0) + "}";
      separator = ",\n";
    }
  }
  json += "\n  ],\n  \"paramRows\": [";
  separator = "\n";
  for (const mars::TParamRow& row : mars::ParamRows()) {
    json += separator;
    json += "    {\"edit\": " + Quoted(row.edit) + ", \"field\": " + Quoted(row.field->name) +
            ", \"derived\": " + (row.field->kind == mars::TFieldKind::kDerived ? "true" : "false") +
            ", \"apply\": " + Quoted(core::NameOf(mars::kApplyStepNames, row.apply)) + "}";
    separator = ",\n";
  }
  json += "\n  ],\n  \"accessible\": [";
  separator = "\n";
  for (const mars::TAccessibleText& text : mars::Form1AccessibleTexts()) {
    json += separator;
    json += "    {\"component\": " + Quoted(text.component) + ", \"name\": " + Quoted(Text(text.name)) +
            ", \"description\": " + Quoted(Text(text.description)) + "}";
    separator = ",\n";
  }
  // What supervisor mode adds says what the window gives it when it shows it.
  std::vector<tk::TComponentSpec> supervisor_mode(mars::Form1SupervisorModeLayout().begin(),
                                                  mars::Form1SupervisorModeLayout().end());
  supervisor_mode.insert(supervisor_mode.end(), mars::Form1LessonButtonsLayout().begin(),
                         mars::Form1LessonButtonsLayout().end());
  for (const tk::TComponentSpec& row : supervisor_mode) {
    const auto* widget = form->findChild<QWidget*>(QString::fromUtf8(row.name));
    if (widget == nullptr || (widget->accessibleName().isEmpty() && widget->accessibleDescription().isEmpty())) continue;
    json += separator;
    json += "    {\"component\": " + Quoted(row.name) + ", \"name\": " + Quoted(widget->accessibleName().toStdString()) +
            ", \"description\": " + Quoted(widget->accessibleDescription().toStdString()) + "}";
  }
  for (const auto& [key, texts] : {std::pair{"planetCaptions", mars::Form1PlanetCaptions()},
                                   std::pair{"planetNames", mars::Form1PlanetAccessibleNames()},
                                   std::pair{"planetDescriptions", mars::Form1PlanetAccessibleDescriptions()},
                                   std::pair{"planetToolTips", mars::Form1PlanetToolTips()}}) {
    json += "\n  ],\n  \"" + std::string(key) + "\": [";
    separator = "\n";
    for (const mars::TPlanetText& text : texts) {
      json += separator;
      json += "    {\"component\": " + Quoted(text.component) + ", \"text\": " + Quoted(Text(text.text)) + "}";
      separator = ",\n";
    }
  }
  json += "\n  ]";
  if (!lang.isEmpty()) {
    json += ",\n  \"help\": " + Quoted(mars::HelpHtml());
    json += ",\n  \"activities\": " + Quoted(mars::HelpActivitiesHtml());
  }
  json += "\n};\n";
  std::fwrite(json.data(), 1, json.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
