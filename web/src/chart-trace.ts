// The trace of the last animation on the chart, as the desktop keeps it (an
// option, off by default; the chart's menu in supervisor mode, or a
// lesson): the bubbles shown since "Animate" stay on the chart, the older
// the fainter, and the model's two stations and its opposition are ringed
// once the animation has passed them, labelled with their day on the
// slider's scale or, beside the real sky, their date. The bubbles, their
// fading and the marks are the core's (core/chart_trace.h, through the real
// sky's module); the chart draws them (chart.ts). Off, the chart shows its
// single bubble as before.
import type { Chart } from "./chart";
import { paintSoon } from "./frames";
import type { Model } from "./model";
import { catalogText } from "./i18n";
import { built, supervisor } from "./page";
import type { PageState } from "./page-state";
import { menuToggles } from "./picture-menu";
import type { Slider } from "./slider";

// The page's texts of the trace: the desktop's words, translated as its
// catalogs have them (context "mars::TForm1").
const TEXTS = {
  // The chart's menu (supervisor mode): a check item.
  keep: "Keep the trace of the animation",
};
const CONTEXT = "mars::TForm1";

export class ChartTrace {
  private shown = false;

  constructor(private readonly model: Model, state: PageState, private readonly slider: Slider,
              private readonly chart: Chart) {
    // Each bubble the animation shows, up to its last one (the slider's
    // handler ends the animation there).
    const handler = slider.onChange;
    slider.onChange = (byUser) => {
      const animating = state.animating, before = chart.bubble;
      handler(byUser);
      if (!this.shown || !animating || chart.bubble === before || chart.bubble === null) return;
      model.sky.trace.add(slider.position, chart.bubble);
      this.draw();
    };
    // "Animate" begins a new trace; Change forgets it (it was of the
    // parameters before), as does a lesson's.
    built.get("BitBtn2")!.addEventListener("click", () => {
      if (this.shown && state.animating) this.start();
    });
    built.get("BitBtn1")?.addEventListener("click", () => this.clear());
    state.on("planet", () => this.clear());
    if (supervisor) {
      menuToggles.set("mars-chart", [{ get text() { return catalogText(CONTEXT, TEXTS.keep); }, checked: () => this.shown, toggle: () => this.set(!this.shown) }]);
    }
  }

  get on(): boolean {
    return this.shown;
  }

  // Turned on or off: the trace so far is forgotten either way.
  set(on: boolean): void {
    this.shown = on;
    this.clear();
  }

  private start(): void {
    const position = this.slider.position;
    if (typeof this.model.evaluate(position) === "string") return;
    this.model.sky.trace.start(position, this.model.bubble());
    this.draw();
  }

  private clear(): void {
    if (this.model.hasSky) this.model.sky.trace.clear();
    this.draw();
  }

  private draw(): void {
    const trace = this.model.sky.trace;
    // The marks are ringed at the radius of the bubble shown.
    const radius = this.chart.bubble?.radius ?? 0;
    this.chart.trace = this.shown
      ? { bubbles: trace.bubbles(), marks: trace.marks().map((m) => ({ x: m.x, y: m.y, radius, label: m.label })) }
      : null;
    paintSoon(this.chart);
  }
}
