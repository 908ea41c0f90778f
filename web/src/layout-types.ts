// The type of the window's layout as the desktop program writes it for the
// page (src/generated/layout.ts, by mars_layout_export). The layout is a
// constant declared of this type, so the page's build (tsc) refuses a layout
// that drops a key, adds one this type does not know, gives a value of
// another type, or names a class, an apply step, a colour or a swatch other
// than these.

// The classes of the window's components.
export type ComponentClass =
  | "TPageControl" | "TTabSheet" | "TGroupBox" | "TLabel" | "TEdit" | "TBitBtn" | "TTrackBar" | "TChart" | "TComboBox";

// What follows a parameter's new value in the window (Change's apply steps).
export type ApplyStep =
  | "none" | "sliderMax" | "verticalMinimum" | "verticalMaximum" | "horizontalMinimum" | "horizontalMaximum"
  | "timerInterval";

// A component's options: an edit read-only, a button the stock OK kind
// (the default button), a tab sheet without its tab.
export type ComponentOption = "readOnly" | "okKind" | "tabHidden";

// How a legend entry's sample is drawn.
export type Swatch = "disc" | "circle" | "dotted" | "arrow" | "dashed" | "tick" | "line";

// The orbit view's colours, by name.
export type ColourName =
  | "sky" | "ring" | "reference" | "earthOrbit" | "marsOrbit" | "sun" | "earth" | "mars" | "sight" | "trail" | "text";

// A colour as the canvas takes it: red, green, blue 0 to 255, alpha 0 to 1.
export type Colour = `rgba(${number},${number},${number},${number})`;

export interface Component {
  name: string;
  // The window's own components, or what supervisor mode adds (built and
  // shown only in supervisor mode).
  table: "window" | "supervisorMode";
  class: ComponentClass;
  parent: string;
  caption: string;
  tabOrder: number;
  options: ComponentOption[];
  x: number;
  y: number;
  width: number;
  height: number;
  room: number;  // a caption's room up to the control after it (0: none)
}

export interface ParamRow {
  edit: string;
  field: string;
  derived: boolean;
  apply: ApplyStep;
}

export interface LegendEntry {
  swatch: Swatch;
  colour: Colour;
  text: string;
  planetText: string;  // the text with %1 for the planet's name
  size: number;
}

interface Text {
  component: string;
  text: string;
}

export interface Layout {
  client: { width: number; height: number };
  font: { family: string; pixelSize: number };
  thumbLength: number;
  // The chart's axes as the window opens, before the parameters are applied.
  chartRanges: Record<"horizontal" | "vertical", { minimum: number; maximum: number }>;
  // The orbit view: where the window has it, what it says, how it is drawn.
  orbitView: {
    x: number; y: number; width: number; height: number;
    name: string;
    toolTip: string;
    words: Record<"frameSun" | "frameEarth" | "scale" | "east" | "seenSun" | "seenEarth" | "nothingYet" | "sight"
                  | "offScale" | "notToScale", string>;
    style: Record<ColourName, Colour> & { sunEm: number; planetEm: number };
    legendSun: LegendEntry[];
    legendEarth: LegendEntry[];
  };
  chartWords: { notShown: string; at: string; offScale: string };
  oppositionYears: [number, number];  // the real sky's list of oppositions, first and last year
  skyWords: { name: string; description: string; caption: string; stretched: string; captionMarsOnly: string;
              marsOnly: string };
  components: Component[];
  paramRows: ParamRow[];
  accessible: { component: string; name: string; description: string }[];
  planetCaptions: Text[];
  planetNames: Text[];
  planetDescriptions: Text[];
  planetToolTips: Text[];
  // The help (F1) as HTML, in an export for a language (--lang CODE) only.
  help?: string;
}
