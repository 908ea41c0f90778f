// The window's layout as the desktop lays it out (src/generated/layout.json,
// written by the desktop program's mars_layout_export when the page is
// built): one source of positions, sizes, captions and tab order.
import data from "./generated/layout.json";

export interface Component {
  name: string;
  table: "window" | "supervisorMode";
  class: string;
  parent: string;
  caption: string;
  tabOrder: number;
  options: number;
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
  apply: string;
}

export interface LegendEntry {
  swatch: "disc" | "circle" | "dotted" | "arrow" | "dashed" | "tick" | "line";
  colour: string;
  text: string;
  planetText: string;  // the text with %1 for the planet's name
  size: number;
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
    style: Record<"sky" | "ring" | "reference" | "earthOrbit" | "marsOrbit" | "sun" | "earth" | "mars" | "sight"
                  | "trail" | "text", string> & { sunEm: number; planetEm: number };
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
  planetCaptions: { component: string; text: string }[];
  planetNames: { component: string; text: string }[];
  planetDescriptions: { component: string; text: string }[];
  planetToolTips: { component: string; text: string }[];
}

export const layout = data as Layout;
export const READ_ONLY = 1;
export const OK_KIND = 2;

export function component(name: string): Component {
  const found = layout.components.find((c) => c.name === name);
  if (!found) throw new Error(`no component ${name}`);
  return found;
}

export function childrenOf(parent: string): Component[] {
  return layout.components.filter((c) => c.parent === parent);
}
