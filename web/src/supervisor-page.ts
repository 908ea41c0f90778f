// The Supervisor page: the parameters' edits and Change, which reads them
// into the model and applies each to the slider's range, the timer and the
// chart's axes; in supervisor mode also the planet presets, the export of
// the series and the real sky. The parameters are applied once at the start
// as well, on either page's behalf.
import type { ChartPage } from "./chart-page";
import { exportSeries, setUpExport } from "./export";
import { layout } from "./layout";
import type { Model } from "./model";
import { built, errorBox } from "./page";
import type { PageState } from "./page-state";
import { RealSky } from "./real-sky";

export function bindSupervisorPage(model: Model, state: PageState, { slider, chart, orbits }: ChartPage): void {
  const edit = (name: string) => built.get(name) as HTMLInputElement;

  // What follows a field's new value, as in the window.
  const apply = (row: (typeof layout.paramRows)[number]): string | null => {
    const value = model.paramValue(row.field);
    switch (row.apply) {
      case "sliderMax":
        if (value >= slider.min) slider.setRange(slider.min, value);
        break;
      case "timerInterval":
        // A running animation starts its period again (see AnimationTimer).
        if (value >>> 0 !== state.delay) state.delay = value >>> 0;
        break;
      case "verticalMinimum":
      case "horizontalMinimum": {
        const refusal = chart.axes.setMinimum(row.apply === "verticalMinimum" ? "left" : "bottom", value);
        if (refusal !== null) return refusal;
        chart.paint();
        break;
      }
      case "verticalMaximum":
      case "horizontalMaximum": {
        const refusal = chart.axes.setMaximum(row.apply === "verticalMaximum" ? "left" : "bottom", value);
        if (refusal !== null) return refusal;
        chart.paint();
        break;
      }
    }
    return null;
  };
  for (const row of layout.paramRows) {
    apply(row);
    if (built.has(row.edit)) edit(row.edit).value = model.paramText(row.field);
  }

  // "Change": every row in turn, its text read into the model and applied;
  // the first error ends the walk at its row, with the error box. After it,
  // in supervisor mode, the texts that name Mars name the planet chosen.
  const realSky = built.has("ComboBox2") && model.hasSky ? new RealSky(model, orbits) : null;
  built.get("BitBtn1")?.addEventListener("click", () => {
    orbits.restart();
    try {
      change();
    } finally {
      orbits.parametersChanged();
      realSky?.parametersChanged();
    }
  });
  const change = () => {
    for (const row of layout.paramRows) {
      const error = row.derived ? model.deriveMarsRate() : model.setParam(row.field, edit(row.edit).value) ?? apply(row);
      if (row.derived && error === null) edit(row.edit).value = model.paramText(row.field);
      if (error !== null) {
        errorBox(error);
        return;
      }
    }
    const presets = built.get("ComboBox1") as HTMLSelectElement | undefined;
    if (presets) state.planet = presets.value;
  };

  // The planet presets: choosing one fills the edits it sets (Change then
  // reads them); the export writes the series as the desktop's does.
  const presets = built.get("ComboBox1") as HTMLSelectElement | undefined;
  if (presets) {
    model.presets().forEach((name) => presets.add(new Option(name, name, false, name === "Mars")));
    presets.addEventListener("change", () => {
      for (const row of layout.paramRows) {
        const text = model.presetText(presets.selectedIndex, row.field);
        if (text !== null && built.has(row.edit)) edit(row.edit).value = text;
      }
    });
  }
  if (built.has("BitBtn3")) {
    setUpExport();
    built.get("BitBtn3")!.addEventListener("click", () => exportSeries(model, layout.paramRows.map((r) => r.field)));
  }
}
