// The Supervisor page: the parameters' edits and Change, which reads them
// into the model and applies each to the slider's range, the timer and the
// chart's axes; in supervisor mode also the planet presets, the export of
// the series and the real sky. The parameters are applied once at the start
// as well, on either page's behalf.
import type { ChartPage } from "./chart-page";
import { exportSeries, setUpExport } from "./export";
import { layout } from "./layout";
import type { Model, WindowState } from "./model";
import { built, errorBox } from "./page";
import type { PageState } from "./page-state";
import { RealSky } from "./real-sky";

// (Done when a lesson the page's link carries is applied.)
export async function bindSupervisorPage(model: Model, state: PageState, { slider, chart, orbits }: ChartPage): Promise<void> {
  // The chart's trace, where the module has it (supervisor mode, or a lesson's link).
  const trace = model.hasSky ? new (await import("./chart-trace")).ChartTrace(model, state, slider, chart) : null;
  const edit = (name: string) => built.get(name) as HTMLInputElement;

  // Start-up (no texts) and Change (the edits' texts), as the core walks
  // the rows: each step performed on the page's controls in its order; the
  // first error's text as the error box shows it, or null. The page draws
  // the bottom and the left axis (the top and the right one are the same).
  const walk = model.change();
  const windowState = (): WindowState => {
    const { bottom, left } = chart.axes;
    return { slider: { min: slider.min, max: slider.max, position: slider.position },
             axes: { left, right: left, bottom, top: bottom }, timerInterval: state.delay };
  };
  const walkRows = (texts: Record<string, string> | null): string | null => {
    walk.begin(windowState(), texts);
    let axesChanged = false;
    try {
      for (let step = walk.next(); ; step = walk.next()) {
        switch (step.kind) {
          case "done":
            return null;
          case "error":
            return step.text;
          case "sliderMax":
            slider.setRange(slider.min, step.max);
            break;
          case "timerInterval":
            // A running animation starts its period again (see AnimationTimer).
            state.delay = step.interval;
            break;
          case "axisMinimum":
          case "axisMaximum":
            if (step.axis !== "left" && step.axis !== "bottom") break;
            if (step.kind === "axisMinimum") chart.axes.setMinimum(step.axis, step.value);
            else chart.axes.setMaximum(step.axis, step.value);
            axesChanged = true;
            break;
          case "showField":
            if (built.has(step.edit)) edit(step.edit).value = step.text;
            break;
        }
      }
    } finally {
      if (axesChanged) chart.paint();  // once, with every axis the walk changed
    }
  };
  walkRows(null);

  // "Change": every row in turn, its text read into the model and applied;
  // the first error ends the walk at its row, with the error box. After it,
  // in supervisor mode, the texts that name Mars name the planet chosen.
  const realSky = built.has("ComboBox2") && model.hasSky ? new RealSky(model, orbits, state) : null;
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
    const read = layout.paramRows.filter((r) => !r.derived);
    const error = walkRows(Object.fromEntries(read.map((r) => [r.field, edit(r.edit).value])));
    if (error !== null) {
      errorBox(error);
      return;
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
  // A lesson where the page has no edits (without supervisor mode): Change
  // with the lesson's texts, as the button does with the edits'.
  const changeTexts = (texts: Record<string, string>) => {
    orbits.restart();
    try {
      const error = walkRows(texts);
      if (error !== null) errorBox(error);
    } finally {
      orbits.parametersChanged();
      realSky?.parametersChanged();
    }
  };
  // Lessons where the module has them (supervisor mode, or a link with
  // one): their code comes with them, the plain page stays as small.
  const lessons = model.hasSky ? import("./lesson") : null;
  if (built.has("BitBtn3")) {
    setUpExport();
    built.get("BitBtn3")!.addEventListener("click", () => exportSeries(model, layout.paramRows.map((r) => r.field)));
  }
  // The worksheet, printed in supervisor mode.
  if (built.has("ComboBox2") && model.hasSky) {
    (await import("./worksheet")).bindWorksheet({ model, chart: chart.canvas, orbits, realSky });
  }
  if (lessons) {
    (await lessons).bindLessons({ model, state, orbits, realSky, trace, windowState, changeTexts,
                                  checkLesson: (lesson, at) => walk.checkLesson(lesson, at) });
  }
}
