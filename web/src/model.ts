// The desktop program's model, compiled to WebAssembly, through its small C
// interface: every number and every error text of the page comes from it.
// Two builds of it: the model alone, and the model with the real sky
// (libnova's planetary theory, more than twice the size), which only
// supervisor mode loads.
import MarsModelFactory from "./generated/mars_model_web.mjs";

export const MARS_OK = 0;

// The orbit view's frames and the entries of its drawing (capi/mars_model.h).
export const ORBIT = { FRAME_SUN: 0, FRAME_EARTH: 1 } as const;
const ENTRY = { centre: 0, ring: 2, sun: 3, earthOrbit: 5, marsOrbit: 6, earth: 7, mars: 9, star: 11, sight: 13, zero: 15 };

type Point = { x: number; y: number };
// Where the orbit view draws each thing, in pixels; a point that does not
// exist is NaN.
export interface OrbitPoints {
  centre: Point;
  ring: number;
  sun: Point;
  earthOrbit: number;
  marsOrbit: number;
  earth: Point;
  mars: Point;
  star: Point;
  sight: Point;
  zero: Point;
}

export interface Evaluation {
  time: string;
  angle: string;
  diameter: string;
  timeValue: number;   // days from t_0
  angleValue: number;  // the bubble's place on the chart
  planets: [number, number, number, number];  // Earth x, y, Mars x, y in the orbits' plane
}

export class Model {
  private constructor(
    private readonly handle: number,
    private readonly call: Record<string, (...args: any[]) => any>,
    // The module (its memory may grow, so its views are taken afresh).
    private readonly heap: () => { HEAPF64: Float64Array },
    readonly hasSky: boolean,
  ) {}

  static async load(withSky: boolean): Promise<Model> {
    const factory = withSky ? (await import("./generated/mars_sky_web.mjs")).default : MarsModelFactory;
    const module = await factory();
    const c = (name: string, returns: string | null, args: string[]) => module.cwrap(name, returns, args);
    const n = "number";
    // Texts go to the model on its heap with their length in bytes, never
    // as cwrap's "string" arguments, which are copied onto the module's
    // small stack (a pasted text of a million characters overran it and
    // broke the module until a reload): a text of any size, NUL characters
    // included. `use` gets each text's pointer and length.
    const onHeap = <T>(texts: string[], use: (...pointersAndLengths: number[]) => T): T => {
      const args: number[] = [];
      try {
        for (const text of texts) {
          const length = module.lengthBytesUTF8(text);
          const pointer = module._malloc(length + 1);
          if (pointer === 0) throw new Error("Out of memory");
          args.push(pointer, length);
          module.stringToUTF8(text, pointer, length + 1);
        }
        return use(...args);
      } finally {
        for (let i = 0; i < args.length; i += 2) module._free(args[i]);
      }
    };
    // The message whole, by its length (a NUL of the text read is in it).
    const errorPointer = c("mars_model_error", n, [n]);
    const errorLength = c("mars_model_error_length", n, [n]);
    const decoder = new TextDecoder();
    const paramTextN = c("mars_model_param_text_n", "string", [n, n, n]);
    const paramValueN = c("mars_model_param_value_n", n, [n, n, n]);
    const setParamN = c("mars_model_set_param_n", n, [n, n, n, n, n]);
    const presetTextN = c("mars_model_preset_text_n", n, [n, n, n, n]);
    const tableRowsPointer = c("mars_model_table_rows", n, [n, n, n]);
    const chartSetFontOnHeap = c("mars_chart_set_font", null, [n, n, n, n]);  // the chart's layout
    const call = {
      create: c("mars_model_create", n, []),
      destroy: c("mars_model_destroy", null, [n]),
      error: (h: number): string => {
        const pointer = errorPointer(h);
        return decoder.decode(module.HEAPU8.subarray(pointer, pointer + errorLength(h)));
      },
      separator: c("mars_model_set_decimal_separator", null, [n]),
      evaluate: c("mars_model_evaluate", n, [n, n]),
      timeText: c("mars_model_time_text", "string", [n]),
      angleText: c("mars_model_angle_text", "string", [n]),
      diameterText: c("mars_model_diameter_text", "string", [n]),
      angle: c("mars_model_angle", n, [n]),
      time: c("mars_model_time", n, [n]),
      planet: c("mars_model_planet", n, [n, n]),
      orbitView: c("mars_model_orbit_view", null, [n, ...Array(10).fill(n)]),
      orbitPoints: c("mars_model_orbit_points", n, [n]),
      orbitEast: c("mars_model_orbit_east", n, [n, ...Array(12).fill(n)]),
      paramText: (h: number, field: string): string | null => onHeap([field], (f, fl) => paramTextN(h, f, fl)),
      paramValue: (h: number, field: string): number => onHeap([field], (f, fl) => paramValueN(h, f, fl)),
      setParam: (h: number, field: string, text: string): number =>
        onHeap([field, text], (f, fl, t, tl) => setParamN(h, f, fl, t, tl)),
      derive: c("mars_model_derive_mars_rate", n, [n]),
      presetCount: c("mars_model_preset_count", n, []),
      presetName: c("mars_model_preset_name", "string", [n, n]),
      // (A pointer: the C interface's NULL, "the preset leaves the field", is
      // no text at all, where cwrap would give an empty string.)
      presetText: (h: number, preset: number, field: string): string | null => {
        const text = onHeap([field], (f, fl) => presetTextN(h, preset, f, fl));
        return text === 0 ? null : module.UTF8ToString(text);
      },
      // The series in parts (a pointer: NULL when memory runs out), and a
      // parameter's value copied.
      tableRows: (h: number, first: number, count: number) => {
        const text = tableRowsPointer(h, first, count);
        return text === 0 ? null : module.UTF8ToString(text);
      },
      setParamValue: c("mars_model_set_param_value", "number", ["number", "string", "number"]),
      // The window's rules (capi/mars_window.h).
      moment: c("mars_window_moment", "string", [n]),
      spokenMoment: c("mars_window_spoken_moment", "string", [n, n]),
      animationStarted: c("mars_window_animation_started", "string", []),
      bubble: c("mars_window_bubble", n, [n]),
      helpLastPosition: c("mars_window_help_last_position", n, []),
      skyStretch: c("mars_window_sky_stretch", "string", [n, n, n, n, n, n, n]),
      trailCreate: c("mars_trail_create", n, []),
      trailDestroy: c("mars_trail_destroy", null, [n]),
      trailClear: c("mars_trail_clear", null, [n]),
      trailAdd: c("mars_trail_add", null, [n, n, n, n, n, n]),
      trailCount: c("mars_trail_count", n, [n]),
      trailGeneration: c("mars_trail_generation", n, [n]),
      trailSamples: c("mars_trail_samples", n, [n, n]),
      trailSamplesCount: c("mars_trail_samples_count", n, [n]),
      // The chart's axes (capi/mars_chart.h).
      chartCreate: c("mars_chart_create", n, []),
      chartTicks: c("mars_chart_ticks", n, [n, n, n, n]),
      chartTickValues: c("mars_chart_tick_values", n, [n]),
      chartTickLabel: c("mars_chart_tick_label", "string", [n, n]),
      chartMinimumRefusal: c("mars_chart_minimum_refusal", "string", [n, n]),
      chartMaximumRefusal: c("mars_chart_maximum_refusal", "string", [n, n]),
      chartToPixel: c("mars_chart_to_pixel", n, [n, n, n, n, n]),
      chartToValue: c("mars_chart_to_value", n, [n, n, n, n, n]),
      chartSetRanges: c("mars_chart_set_ranges", null, [n, n, n, n, n]),
      chartRanges: c("mars_chart_ranges", n, [n]),
      chartSetPlot: c("mars_chart_set_plot", null, [n, n, n, n, n]),
      chartZoomBegin: c("mars_chart_zoom_begin", null, [n, n, n]),
      chartZoomMove: c("mars_chart_zoom_move", null, [n, n, n]),
      chartZoomEnd: c("mars_chart_zoom_end", n, [n, n, n]),
      chartDragged: c("mars_chart_dragged", n, [n]),
      chartScrollBegin: c("mars_chart_scroll_begin", null, [n, n, n]),
      chartScrollMove: c("mars_chart_scroll_move", n, [n, n, n]),
      chartScrollEnd: c("mars_chart_scroll_end", null, [n]),
      chartCancel: c("mars_chart_cancel", null, [n]),
      // ---- The chart's layout (capi/mars_chart.h) ----
      // The font's advances go to the module on its heap, one double each.
      chartSetFont: (h: number, lineHeight: number, advances: number[]): void => {
        const pointer = module._malloc(8 * Math.max(1, advances.length));
        if (pointer === 0) throw new Error("Out of memory");
        try {
          module.HEAPF64.set(advances, pointer / 8);
          chartSetFontOnHeap(h, lineHeight, pointer, advances.length);
        } finally {
          module._free(pointer);
        }
      },
      chartLabelAlphabet: c("mars_chart_label_alphabet", "string", []),
      chartLayOut: c("mars_chart_lay_out", null, [n, n, n, n]),
      chartLayoutRects: c("mars_chart_layout_rects", n, [n]),
      chartLayoutTickCount: c("mars_chart_layout_tick_count", n, [n, n]),
      chartLayoutTicks: c("mars_chart_layout_ticks", n, [n, n]),
      chartLayoutLabel: c("mars_chart_layout_label", "string", [n, n, n]),
      // ---- (end of the chart's layout) ----
    };
    if (withSky) {
      const readDateN = c("mars_sky_read_date_n", n, [n, n, n, n]);
      Object.assign(call, {
        today: c("mars_sky_today", n, []),
        dateText: c("mars_sky_date_text", "string", [n, n]),
        readDate: (h: number, text: string, today: number): number =>
          onHeap([text], (t, tl) => readDateN(h, t, tl, today)),
        readDay: c("mars_sky_read_day", n, [n]),
        oppositionsFrom: c("mars_sky_oppositions_from", n, [n, n]),
        nextOpposition: c("mars_sky_next_opposition", n, [n]),
        paths: c("mars_sky_paths", n, [n, n]),
        pathCount: c("mars_sky_path_count", n, [n, n]),
        pathPoint: c("mars_sky_path_point", n, [n, n, n, n]),
        markCount: c("mars_sky_mark_count", n, [n]),
        markIndex: c("mars_sky_mark_index", n, [n, n]),
        markIsStation: c("mars_sky_mark_is_station", n, [n, n]),
        markText: c("mars_sky_mark_text", "string", [n, n]),
        realAt: c("mars_sky_real_at", n, [n, n, n]),
        shownRect: c("mars_sky_shown_rect", n, [n]),
      });
    }
    const handle = call.create();
    if (handle === 0) throw new Error("Out of memory");
    return new Model(handle, call, () => module, withSky);
  }

  // A second model in the same module, every parameter at its default;
  // dispose() gives its memory back.
  withDefaults(): Model {
    const handle = this.call.create();
    if (handle === 0) throw new Error("Out of memory");
    return new Model(handle, this.call, this.heap, this.hasSky);
  }

  dispose(): void {
    this.call.destroy(this.handle);
  }

  // A chart's axes with the desktop's rules, in the same module.
  chartAxes(): ChartAxes {
    const handle = this.call.chartCreate();
    if (handle === 0) throw new Error("Out of memory");
    return new ChartAxes(handle, this.call, this.heap);
  }

  // The slider position's texts and values, or the error box's message.
  evaluate(position: number): Evaluation | string {
    if (this.call.evaluate(this.handle, position) !== MARS_OK) return this.call.error(this.handle);
    const h = this.handle;
    return {
      time: this.call.timeText(h),
      timeValue: this.call.time(h),
      angle: this.call.angleText(h),
      diameter: this.call.diameterText(h),
      angleValue: this.call.angle(h),
      planets: [0, 1, 2, 3].map((i) => this.call.planet(h, i)) as Evaluation["planets"],
    };
  }

  // The orbit view's drawing for one position's planets, in a view of
  // width x height pixels.
  orbitView(frame: number, width: number, height: number, r1: number, r2: number, tetax0: number,
            ex: number, ey: number, mx: number, my: number): OrbitPoints {
    const h = this.handle;
    this.call.orbitView(h, frame, width, height, r1, r2, tetax0, ex, ey, mx, my);
    // Read straight from the module's memory: one call, not one per entry.
    const first = this.call.orbitPoints(h) / 8;
    const at = (i: number) => this.heap().HEAPF64[first + i];
    const point = (i: number) => ({ x: at(i), y: at(i + 1) });
    return {
      centre: point(ENTRY.centre), ring: at(ENTRY.ring), sun: point(ENTRY.sun), earthOrbit: at(ENTRY.earthOrbit),
      marsOrbit: at(ENTRY.marsOrbit), earth: point(ENTRY.earth), mars: point(ENTRY.mars), star: point(ENTRY.star),
      sight: point(ENTRY.sight), zero: point(ENTRY.zero),
    };
  }

  // Where the orbit view writes which way east runs (the same arguments,
  // and the word's size): the arrow beside Mars's mark, the word's centre.
  orbitEast(frame: number, width: number, height: number, r1: number, r2: number, tetax0: number,
            planets: [number, number, number, number], textWidth: number, textHeight: number):
    { tail: Point; head: Point; text: Point } {
    const first = this.call.orbitEast(this.handle, frame, width, height, r1, r2, tetax0, ...planets, textWidth, textHeight) / 8;
    const at = (i: number) => ({ x: this.heap().HEAPF64[first + i], y: this.heap().HEAPF64[first + i + 1] });
    return { tail: at(0), head: at(2), text: at(4) };
  }

  // The last evaluation's moment as the fields show it, and what is
  // announced of it after the slider moved (after an animation, that it
  // ended); "" after a failing evaluation.
  moment(): string {
    return this.call.moment(this.handle);
  }
  spokenMoment(animationEnded: boolean): string {
    return this.call.spokenMoment(this.handle, animationEnded ? 1 : 0);
  }
  animationStarted(): string {
    return this.call.animationStarted();
  }

  // The chart's bubble for the last evaluation: centre and radius.
  bubble(): { x: number; y: number; radius: number } {
    const first = this.call.bubble(this.handle) / 8;
    const at = (i: number) => this.heap().HEAPF64[first + i];
    return { x: at(0), y: at(1), radius: at(2) };
  }

  // The last position of the help's pictures (the default span's second station).
  helpLastPosition(): number {
    return this.call.helpLastPosition();
  }

  // The sky view's stretch as its caption says it ("2.5"), or "" when its
  // latitude is to scale.
  skyStretch(shown: SkyRect, plotWidth: number, plotHeight: number): string {
    return this.call.skyStretch(this.handle, shown.left, shown.right, shown.bottom, shown.top, plotWidth, plotHeight);
  }

  // An orbit trail of the module's own (capi/mars_window.h); dispose() gives it back.
  trail(): Trail {
    return new Trail(this.call, this.heap);
  }

  paramText(field: string): string {
    return this.call.paramText(this.handle, field) ?? "";
  }

  paramValue(field: string): number {
    return this.call.paramValue(this.handle, field);
  }

  // Reads the text into the field; the error box's message on failure.
  setParam(field: string, text: string): string | null {
    return this.call.setParam(this.handle, field, text) === MARS_OK ? null : this.call.error(this.handle);
  }

  deriveMarsRate(): string | null {
    return this.call.derive(this.handle) === MARS_OK ? null : this.call.error(this.handle);
  }

  // The planet presets' names, in the Supervisor page's order.
  presets(): string[] {
    return Array.from({ length: this.call.presetCount() }, (_, i) => this.call.presetName(this.handle, i));
  }

  // What the field's edit shows with the preset chosen; null where the
  // preset leaves the field as it is.
  presetText(preset: number, field: string): string | null {
    return this.call.presetText(this.handle, preset, field);
  }

  // The series in parts: the rows of positions first .. first + count - 1
  // (the header before position 0); null when memory runs out.
  tableRows(first: number, count: number): string | null {
    return this.call.tableRows(this.handle, first, count);
  }

  // Every parameter's value (w2 included), and the same values put into a
  // model (e.g. one in a worker), exactly; the error box's message when one
  // does not fit.
  paramValues(fields: string[]): Record<string, number> {
    return Object.fromEntries(fields.map((f) => [f, this.paramValue(f)]));
  }
  setParamValues(values: Record<string, number>): string | null {
    for (const [field, value] of Object.entries(values)) {
      if (this.call.setParamValue(this.handle, field, value) !== MARS_OK) return this.call.error(this.handle);
    }
    return null;
  }

  // The real sky (only where the model was loaded with it).
  readonly sky = {
    today: (): number => this.call.today(),
    dateText: (julianDay: number): string => this.call.dateText(this.handle, julianDay),
    // The Julian day of a date as the date field takes it, or the error box's message.
    readDate: (text: string, today: number): number | string =>
      this.call.readDate(this.handle, text, today) === MARS_OK ? this.call.readDay(this.handle) : this.call.error(this.handle),
    oppositionsFrom: (julianDay: number): void => this.call.oppositionsFrom(this.handle, julianDay),
    nextOpposition: (): number => this.call.nextOpposition(this.handle),
    // Both paths over the slider's span, day t_0 on the date, with the
    // marks along the real path.
    paths: (julianDay: number): SkyPaths => {
      const h = this.handle;
      this.call.paths(h, julianDay);
      const path = (which: number) => Array.from({ length: this.call.pathCount(h, which) },
        (_, i) => ({ x: this.call.pathPoint(h, which, i, 0), y: this.call.pathPoint(h, which, i, 1) }));
      const marks = Array.from({ length: this.call.markCount(h) }, (_, i) => ({
        index: this.call.markIndex(h, i), text: this.call.markText(h, i), station: this.call.markIsStation(h, i) === 1,
      }));
      const rect = this.call.shownRect(h) / 8;
      const [left, right, bottom, top] = [0, 1, 2, 3].map((i) => this.heap().HEAPF64[rect + i]);
      return { model: path(0), real: path(1), marks, shown: { left, right, bottom, top } };
    },
    realAt: (time: number) => ({ x: this.call.realAt(this.handle, time, 0), y: this.call.realAt(this.handle, time, 1) }),
  };
}

export interface SkyPaths {
  model: { x: number; y: number }[];  // degrees: longitude across, latitude up
  real: { x: number; y: number }[];
  marks: { index: number; text: string; station: boolean }[];  // along the real path: months and stations
  shown: SkyRect;  // the rectangle the sky view shows of them
}

// A rectangle of the sky, degrees: longitude across, latitude up.
export interface SkyRect {
  left: number;
  right: number;
  bottom: number;
  top: number;
}

// One position the slider showed, as the trail keeps it.
export interface TrailSample {
  position: number;
  planets: [number, number, number, number];  // Earth x, y, Mars x, y
  joined: boolean;  // the trail's line joins it to the sample before it
}

// The orbit view's trail, kept by the model's module: the positions shown
// since the last "Animate" or Change, oldest first, within its limit; its
// generation changes whenever samples are taken away.
export class Trail {
  private readonly handle: number;

  constructor(private readonly call: Record<string, (...args: any[]) => any>,
              private readonly heap: () => { HEAPF64: Float64Array }) {
    this.handle = call.trailCreate();
    if (this.handle === 0) throw new Error("Out of memory");
  }

  dispose(): void {
    this.call.trailDestroy(this.handle);
  }

  clear(): void {
    this.call.trailClear(this.handle);
  }

  add(position: number, planets: [number, number, number, number]): void {
    this.call.trailAdd(this.handle, position, ...planets);
  }

  get count(): number {
    return this.call.trailCount(this.handle);
  }

  get generation(): number {
    return this.call.trailGeneration(this.handle);
  }

  // The samples from `first` on.
  samples(first: number): TrailSample[] {
    const at = this.call.trailSamples(this.handle, first) / 8;
    const count = this.call.trailSamplesCount(this.handle);
    const heap = this.heap().HEAPF64;
    return Array.from({ length: count }, (_, i) => {
      const e = at + i * 6;
      return { position: heap[e], planets: [heap[e + 1], heap[e + 2], heap[e + 3], heap[e + 4]], joined: heap[e + 5] === 1 };
    });
  }

  // The newest sample.
  get current(): TrailSample | undefined {
    const count = this.count;
    return count === 0 ? undefined : this.samples(count - 1)[0];
  }
}

export interface Range {
  minimum: number;
  maximum: number;
}

export interface Rect {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

// A chart's bottom and left axes as the desktop's chart has them
// (capi/mars_chart.h): their ticks and labels, where a value is drawn, the
// refusals of a limit, and what a zoom or a scroll does to the ranges.
export class ChartAxes {
  constructor(
    private readonly handle: number,
    private readonly call: Record<string, (...args: any[]) => any>,
    private readonly heap: () => { HEAPF64: Float64Array },
  ) {}

  // Round ticks from minimum to maximum, at most about maxTicks of them,
  // with their labels.
  ticks(minimum: number, maximum: number, maxTicks: number): { value: number; label: string }[] {
    const count = this.call.chartTicks(this.handle, minimum, maximum, maxTicks);
    const first = this.call.chartTickValues(this.handle) / 8;
    return Array.from({ length: count }, (_, i) => ({
      value: this.heap().HEAPF64[first + i], label: this.call.chartTickLabel(this.handle, i),
    }));
  }

  // The pixel of a value on an axis from minimum (at pixel start) to
  // maximum (at end).
  toPixel(r: Range, start: number, end: number, value: number): number {
    return this.call.chartToPixel(r.minimum, r.maximum, start, end, value);
  }

  get bottom(): Range {
    return this.range(0);
  }
  get left(): Range {
    return this.range(2);
  }
  setRanges(bottom: Range, left: Range): void {
    this.call.chartSetRanges(this.handle, bottom.minimum, bottom.maximum, left.minimum, left.maximum);
  }
  private range(first: number): Range {
    const at = this.call.chartRanges(this.handle) / 8 + first;
    return { minimum: this.heap().HEAPF64[at], maximum: this.heap().HEAPF64[at + 1] };
  }

  // A new limit of the bottom or the left axis, taken as the desktop's axis
  // takes it: null, or the refusal as the error box shows it.
  setMinimum(axis: "bottom" | "left", value: number): string | null {
    const r = this[axis];
    const refusal: string = this.call.chartMinimumRefusal(value, r.maximum);
    if (refusal !== "") return refusal;
    this.setAxis(axis, { minimum: value, maximum: r.maximum });
    return null;
  }
  setMaximum(axis: "bottom" | "left", value: number): string | null {
    const r = this[axis];
    const refusal: string = this.call.chartMaximumRefusal(value, r.minimum);
    if (refusal !== "") return refusal;
    this.setAxis(axis, { minimum: r.minimum, maximum: value });
    return null;
  }
  private setAxis(axis: "bottom" | "left", r: Range): void {
    if (axis === "bottom") this.setRanges(r, this.left);
    else this.setRanges(this.bottom, r);
  }

  // The zoom (a left-button drag) and the scroll (a right-button drag) in
  // the plot area `plot`; the ends and steps say whether the ranges changed.
  setPlot(plot: Rect): void {
    this.call.chartSetPlot(this.handle, plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top);
  }
  zoomBegin(x: number, y: number): void {
    this.call.chartZoomBegin(this.handle, x, y);
  }
  zoomMove(x: number, y: number): void {
    this.call.chartZoomMove(this.handle, x, y);
  }
  zoomEnd(x: number, y: number): boolean {
    return this.call.chartZoomEnd(this.handle, x, y) === 1;
  }
  // The rectangle being dragged, or null.
  dragged(): Rect | null {
    const pointer = this.call.chartDragged(this.handle);
    if (pointer === 0) return null;
    const [left, top, width, height] = this.heap().HEAPF64.subarray(pointer / 8, pointer / 8 + 4);
    return { left, top, right: left + width, bottom: top + height };
  }
  scrollBegin(x: number, y: number): void {
    this.call.chartScrollBegin(this.handle, x, y);
  }
  scrollMove(x: number, y: number): boolean {
    return this.call.chartScrollMove(this.handle, x, y) === 1;
  }
  scrollEnd(): void {
    this.call.chartScrollEnd(this.handle);
  }
  // Ends a drag and a scroll without a change.
  cancel(): void {
    this.call.chartCancel(this.handle);
  }

  // ---- The chart's layout (capi/mars_chart.h) ----
  // The characters tick labels are written with, in the order setFont()
  // takes their advances.
  get labelAlphabet(): string {
    return this.call.chartLabelAlphabet();
  }

  // The chart's font: a line's height and each of labelAlphabet's
  // characters' advance, in pixels.
  setFont(lineHeight: number, advances: number[]): void {
    this.call.chartSetFont(this.handle, lineHeight, advances);
  }

  // Where everything of the chart goes in a canvas of width x height pixels,
  // for the current ranges, with a title's line when hasTitle: the plot,
  // the title's line (the title centred in it) and each tick of the bottom
  // and left axes with its label's top left corner.
  layOut(width: number, height: number, hasTitle: boolean): ChartLayout {
    const h = this.handle;
    this.call.chartLayOut(h, width, height, hasTitle ? 1 : 0);
    const heap = this.heap().HEAPF64;
    const rects = this.call.chartLayoutRects(h) / 8;
    const rect = (first: number): Rect => ({
      left: heap[first], top: heap[first + 1], right: heap[first] + heap[first + 2],
      bottom: heap[first + 1] + heap[first + 3],
    });
    const ticks = (axis: number): LaidOutTick[] => {
      const first = this.call.chartLayoutTicks(h, axis) / 8;
      return Array.from({ length: this.call.chartLayoutTickCount(h, axis) }, (_, i) => {
        const at = first + i * CHART_TICK.entries;
        return {
          value: heap[at + CHART_TICK.value], label: this.call.chartLayoutLabel(h, axis, i),
          x: heap[at + CHART_TICK.labelLeft], y: heap[at + CHART_TICK.labelTop],
        };
      });
    };
    return {
      title: rect(rects + CHART_LAYOUT.title), plot: rect(rects + CHART_LAYOUT.plot),
      horizontal: ticks(CHART_AXIS.bottom), vertical: ticks(CHART_AXIS.left),
    };
  }
}

// The chart's layout's entries (capi/mars_chart.h).
const CHART_LAYOUT = { title: 0, plot: 4 } as const;
const CHART_AXIS = { bottom: 0, left: 1 } as const;
const CHART_TICK = { value: 0, labelLeft: 1, labelTop: 2, entries: 5 } as const;

// A tick of the chart's layout: its value, its label and the label's top
// left corner.
export interface LaidOutTick {
  value: number;
  label: string;
  x: number;
  y: number;
}

export interface ChartLayout {
  title: Rect;
  plot: Rect;
  horizontal: LaidOutTick[];
  vertical: LaidOutTick[];
}
// ---- (end of the chart's layout) ----
