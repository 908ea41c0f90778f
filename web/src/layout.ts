// The window's layout as the desktop lays it out (src/generated/layout.ts,
// written by the desktop program's mars_layout_export when the page is
// built, of the type in layout-types.ts): one source of positions, sizes,
// captions and tab order.
import { layout } from "./generated/layout";
import type { Component } from "./layout-types";

export { layout };
export type { Component, Layout, LegendEntry, ParamRow } from "./layout-types";

export function component(name: string): Component {
  const found = layout.components.find((c) => c.name === name);
  if (!found) throw new Error(`no component ${name}`);
  return found;
}

export function childrenOf(parent: string): Component[] {
  return layout.components.filter((c) => c.parent === parent);
}
