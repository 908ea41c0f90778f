// The desktop program's model, compiled to WebAssembly, through its small C
// interface: every number and every error text of the page comes from it.
// Two builds of it: the model alone, and the model with the real sky
// (libnova, more than twice the size), which only supervisor mode loads,
// with each planet's theory in a module of its own beside it.
import MarsModelFactory from "./generated/mars_model_web.mjs";
import {
  bindMarsChartApi, bindMarsLessonApi, bindMarsModelApi, bindMarsSkyApi, bindMarsWindowApi, doubles, type Handle,
  type MarsCatalogExports, type MarsChartApi, type MarsLessonApi, type MarsLessonExports, MARS_LESSON_MAX_BYTES,
  type MarsModelApi, type MarsModelModule, type MarsRuntime, type MarsSkyApi, type MarsWindowApi,
  MARS_BUBBLE_COUNT, MARS_EAST_COUNT,
  MARS_SKY_LOOP_ENTRIES, MARS_SKY_LOOP_MODEL, MARS_SKY_LOOP_REAL, MARS_SKY_TRACE_BUBBLE_ENTRIES,
  MARS_SKY_TRACE_MARK_ENTRIES,
  MARS_FRAME_EARTH, MARS_FRAME_SUN, MARS_OK, MARS_ORBIT_COUNT, MARS_CHART_RANGE_COUNT, MARS_SKY_RECT_COUNT,
  MARS_TRAIL_ENTRIES, MARS_CHANGE_AXIS_MAXIMUM, MARS_CHANGE_AXIS_MINIMUM, MARS_CHANGE_DONE, MARS_CHANGE_SHOW_FIELD,
  MARS_CHANGE_SLIDER_MAX, MARS_CHANGE_TIMER_INTERVAL, MARS_CHART_AXIS_BOTTOM, MARS_CHART_AXIS_LEFT,
  MARS_CHART_LAYOUT_PLOT, MARS_CHART_LAYOUT_RECT_ENTRIES, MARS_CHART_LAYOUT_TITLE, MARS_CHART_TICK_ENTRIES,
  MARS_CHART_TICK_LABEL_LEFT, MARS_CHART_TICK_LABEL_TOP, MARS_CHART_TICK_VALUE, MARS_SKY_ACROSS, MARS_SKY_UP,
  MARS_SKY_LAYOUT_CAPTION, MARS_SKY_LAYOUT_ECLIPTIC, MARS_SKY_LAYOUT_ENTRIES, MARS_SKY_LAYOUT_MODEL_NOW,
  MARS_SKY_LAYOUT_NOW_RADIUS, MARS_SKY_LAYOUT_PLOT, MARS_SKY_LAYOUT_REAL_NOW, MARS_SKY_LINE_AT, MARS_SKY_LINE_ENTRIES,
  MARS_SKY_LINE_LABEL_LEFT, MARS_SKY_LINE_LABEL_TOP, MARS_SKY_LINE_LABEL_WIDTH, MARS_SKY_LINE_LABEL_HEIGHT,
  MARS_SKY_LINE_VALUE, MARS_SKY_MARK_ENTRIES, MARS_SKY_MARK_LABEL_HEIGHT, MARS_SKY_MARK_LABEL_LEFT,
  MARS_SKY_MARK_LABEL_TOP, MARS_SKY_MARK_LABEL_WIDTH, MARS_SKY_MARK_LABELLED, MARS_SKY_MARK_NUMBER,
  MARS_SKY_MARK_RADIUS, MARS_SKY_MARK_STATION, MARS_SKY_MARK_X, MARS_SKY_MARK_Y, MARS_SKY_STAR_ENTRIES,
  MARS_SKY_STAR_LABEL_HEIGHT, MARS_SKY_STAR_LABEL_LEFT, MARS_SKY_STAR_LABEL_TOP, MARS_SKY_STAR_LABEL_WIDTH,
  MARS_SKY_STAR_LABELLED, MARS_SKY_STAR_RADIUS, MARS_SKY_STAR_X, MARS_SKY_STAR_Y,
  MARS_SKY_EVENT_DAY, MARS_SKY_EVENT_DIAMETER, MARS_SKY_EVENT_DISTANCE, MARS_SKY_LIST_CLOSEST,
  MARS_SKY_LIST_CONJUNCTION, MARS_SKY_LIST_DATE, MARS_SKY_LIST_DIAMETER, MARS_SKY_LIST_DISTANCE, MARS_SKY_LIST_MARK,
  MARS_SKY_LIST_OPPOSITION,
} from "./generated/mars_api";
import type { TextModule } from "./core-texts";

export { MARS_OK };

// The orbit view's frames and the entries of its drawing (capi/mars_model.h).
export const ORBIT = { FRAME_SUN: MARS_FRAME_SUN, FRAME_EARTH: MARS_FRAME_EARTH } as const;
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

// The C interface's calls of one module (web/src/generated/mars_api.ts), and
// the module whose memory its arrays are read from.
type Api = MarsModelApi & MarsWindowApi & MarsChartApi;
interface Interface {
  api: Api;
  sky: MarsSkyApi | null;  // only where the model was loaded with the real sky
  lesson: MarsLessonApi | null;  // the same
  module: MarsRuntime;
}

// The rules of the small controls (capi/mars_window.h), from the model's
// module: the error box's full stop, how a caption fits its room, and the
// slider's travel. The page loads a model before it builds a control.
export interface ControlRules {
  errorBoxText(message: string): string;
  captionScale(width: number, room: number): number;
  sliderOffset(min: number, max: number, position: number, length: number): number;
  sliderPositionAt(min: number, max: number, offset: number, length: number): number;
  sliderPageStep(min: number, max: number, position: number, offset: number, length: number): number;
}
let controlRulesLoaded: ControlRules | null = null;
export function controlRules(): ControlRules {
  if (controlRulesLoaded === null) throw new Error("The model is not loaded");
  return controlRulesLoaded;
}
function bindControlRules(api: MarsWindowApi): ControlRules {
  return {
    errorBoxText: (message) => api.mars_window_error_box_text(message) ?? message,
    captionScale: (width, room) => api.mars_window_caption_scale(width, room),
    sliderOffset: (min, max, position, length) => api.mars_window_slider_offset(min, max, position, length),
    sliderPositionAt: (min, max, offset, length) => api.mars_window_slider_position_at(min, max, offset, length),
    sliderPageStep: (min, max, position, offset, length) =>
      api.mars_window_slider_page_step(min, max, position, offset, length),
  };
}

// Each planet's theory, a module of its own (capi/mars_theory_module.cpp)
// that the sky module calls (mars_sky_use_theory), loaded the first time
// the planet's real sky is asked for (Mars's with the sky module).
export interface MarsTheoryModule {
  HEAPF64: Float64Array;
  _mars_theory_place(kind: number, julianDay: number): number;
  _mars_theory_semidiameter(julianDay: number): number;
  _mars_theory_earth_distance(julianDay: number): number;
}
type TheoryLoad = () => Promise<{ default: () => Promise<MarsTheoryModule> }>;
const THEORIES: Record<string, TheoryLoad> = {
  Mercury: () => import("./generated/mars_theory_mercury_web.mjs"),
  Venus: () => import("./generated/mars_theory_venus_web.mjs"),
  Mars: () => import("./generated/mars_theory_mars_web.mjs"),
  Jupiter: () => import("./generated/mars_theory_jupiter_web.mjs"),
  Saturn: () => import("./generated/mars_theory_saturn_web.mjs"),
  Uranus: () => import("./generated/mars_theory_uranus_web.mjs"),
  Neptune: () => import("./generated/mars_theory_neptune_web.mjs"),
};
// The theories a sky module has (or is getting), by planet number; its
// calls find them at Module.marsTheories.
type WithTheories = MarsRuntime & { marsTheories?: MarsTheoryModule[]; marsTheoryLoads?: Map<number, Promise<void>> };

// Whether `planet` (a preset's name) has its real sky in the sky module,
// its theory loaded and handed in first where it is not yet.
async function loadTheory(module: WithTheories, sky: MarsSkyApi, planet: string): Promise<boolean> {
  const number = sky.mars_sky_planet_number(planet);
  const load = Object.hasOwn(THEORIES, planet) ? THEORIES[planet] : undefined;
  if (number < 0 || load === undefined) return false;
  const loads = (module.marsTheoryLoads ??= new Map());
  let loading = loads.get(number);
  if (loading === undefined) {
    loading = (async () => {
      const theory = await (await load()).default();
      (module.marsTheories ??= [])[number] = theory;
      sky.mars_sky_use_theory(number);
    })();
    loads.set(number, loading);
    loading.catch(() => loads.delete(number));  // (tried again when asked again)
  }
  await loading;
  return true;
}

export class Model {
  private constructor(
    private readonly handle: Handle<"MarsModel">,
    private readonly c: Interface,
    readonly hasSky: boolean,
  ) {}

  static async load(withSky: boolean): Promise<Model> {
    const bind = (module: MarsModelModule): Api =>
      ({ ...bindMarsModelApi(module), ...bindMarsWindowApi(module), ...bindMarsChartApi(module) });
    let c: Interface;
    if (withSky) {
      const module = await (await import("./generated/mars_sky_web.mjs")).default();
      c = { api: bind(module), sky: bindMarsSkyApi(module), lesson: bindMarsLessonApi(module), module };
      await loadTheory(module, c.sky!, "Mars");
    } else {
      const module = await MarsModelFactory();
      c = { api: bind(module), sky: null, lesson: null, module };
    }
    const handle = c.api.mars_model_create();
    if (handle === null) throw new Error("Out of memory");
    controlRulesLoaded = bindControlRules(c.api);
    return new Model(handle, c, withSky);
  }

  // The module, whose catalog of the core's texts (capi/mars_catalog.h)
  // the page's language loads into (catalog-load.ts); null for the plain
  // mode's module, which has none (its core's texts come through the page
  // from the catalog's own module: textModule, core-texts.ts).
  get catalogModule(): (MarsRuntime & MarsCatalogExports) | null {
    return "_mars_catalog_begin" in this.c.module ? this.c.module as MarsRuntime & MarsCatalogExports : null;
  }

  // The plain mode's module, which asks the page for its core's texts in
  // another language (capi/mars_text.h); null where the module has a catalog.
  get textModule(): TextModule | null {
    return this.catalogModule === null && "_mars_text_from_page" in this.c.module ? this.c.module as TextModule : null;
  }

  // A second model in the same module, every parameter at its default;
  // dispose() gives its memory back.
  withDefaults(): Model {
    const handle = this.c.api.mars_model_create();
    if (handle === null) throw new Error("Out of memory");
    return new Model(handle, this.c, this.hasSky);
  }

  dispose(): void {
    this.c.api.mars_model_destroy(this.handle);
  }

  // The last failure's message as the error box shows it.
  private error(): string {
    return this.c.api.mars_model_error(this.handle) ?? "";
  }

  // The real sky's calls; only where the model was loaded with it.
  private get skyApi(): MarsSkyApi {
    if (this.c.sky === null) throw new Error("The model was loaded without the real sky");
    return this.c.sky;
  }

  // A chart's axes with the desktop's rules, in the same module.
  chartAxes(): ChartAxes {
    const handle = this.c.api.mars_chart_create();
    if (handle === null) throw new Error("Out of memory");
    return new ChartAxes(handle, this.c);
  }

  // The slider position's texts and values, or the error box's message.
  evaluate(position: number): Evaluation | string {
    const api = this.c.api;
    const h = this.handle;
    if (api.mars_model_evaluate(h, position) !== MARS_OK) return this.error();
    return {
      time: api.mars_model_time_text(h) ?? "",
      timeValue: api.mars_model_time(h),
      angle: api.mars_model_angle_text(h) ?? "",
      diameter: api.mars_model_diameter_text(h) ?? "",
      angleValue: api.mars_model_angle(h),
      planets: [0, 1, 2, 3].map((i) => api.mars_model_planet(h, i)) as Evaluation["planets"],
    };
  }

  // The orbit view's drawing for one position's planets, in a view of
  // width x height pixels.
  orbitView(frame: number, width: number, height: number, r1: number, r2: number, tetax0: number,
            ex: number, ey: number, mx: number, my: number): OrbitPoints {
    const h = this.handle;
    this.c.api.mars_model_orbit_view(h, frame, width, height, r1, r2, tetax0, ex, ey, mx, my);
    // Read from the module's memory at once: one call, not one per entry.
    const entries = doubles(this.c.module, this.c.api.mars_model_orbit_points(h), MARS_ORBIT_COUNT);
    const at = (i: number) => entries[i];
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
    const entries = doubles(this.c.module,
      this.c.api.mars_model_orbit_east(this.handle, frame, width, height, r1, r2, tetax0, ...planets, textWidth, textHeight),
      MARS_EAST_COUNT);
    const at = (i: number) => ({ x: entries[i], y: entries[i + 1] });
    return { tail: at(0), head: at(2), text: at(4) };
  }

  // The last evaluation's moment as the fields show it, and what is
  // announced of it after the slider moved (after an animation, that it
  // ended); "" after a failing evaluation.
  // The views' descriptions and the texts that name the planet, put
  // together as the window puts them (its markers filled as the desktop
  // fills them), from the words the layout gives.
  planetText(text: string, planet: string): string {
    return this.c.api.mars_window_planet_text(this.handle, text, planet) ?? "";
  }
  chartDescription(words: { notShown: string; at: string; offScale: string }, planet: string,
                   angle: number | null): string {
    return this.c.api.mars_window_chart_description(this.handle, words.notShown, words.at, words.offScale, planet,
      angle === null ? 0 : 1, angle ?? 0) ?? "";
  }
  orbitDescription(seen: string, words: { nothingYet: string; sight: string; offScale: string; notToScale: string },
                   planet: string, angleText: string | null, trailSamples: number): string {
    return this.c.api.mars_window_orbit_description(this.handle, seen, words.nothingYet, words.sight, words.offScale,
      words.notToScale, planet, angleText === null ? 0 : 1, angleText ?? "", trailSamples) ?? "";
  }
  // (`stations`: each station's text.)
  skyDescription(planet: string, realPositions: number, modelPositions: number, stations: string[]): string {
    return this.c.api.mars_window_sky_description(this.handle, planet, realPositions, modelPositions,
      stations.map((t) => `${t}\0`).join("")) ?? "";
  }

  moment(): string {
    return this.c.api.mars_window_moment(this.handle) ?? "";
  }
  spokenMoment(animationEnded: boolean): string {
    return this.c.api.mars_window_spoken_moment(this.handle, animationEnded ? 1 : 0) ?? "";
  }
  animationStarted(): string {
    return this.c.api.mars_window_animation_started() ?? "";
  }

  // The chart's bubble for the last evaluation: centre and radius.
  bubble(): { x: number; y: number; radius: number } {
    const [x, y, radius] = doubles(this.c.module, this.c.api.mars_window_bubble(this.handle), MARS_BUBBLE_COUNT);
    return { x, y, radius };
  }

  // The last position of the help's pictures (the default span's second station).
  helpLastPosition(): number {
    return this.c.api.mars_window_help_last_position();
  }

  // The walk of start-up and Change over this model's parameters, in the
  // same module.
  change(): ChangeWalk {
    return new ChangeWalk(this.handle, this.c.api);
  }

  // An empty lesson of the module's own (capi/mars_lesson.h); dispose()
  // gives it back. Only where the model was loaded with the real sky.
  lesson(): Lesson {
    if (!this.c.lesson) throw new Error("No lessons in this module");
    return new Lesson(this.c, this.c.lesson);
  }

  // An orbit trail of the module's own (capi/mars_window.h); dispose() gives it back.
  trail(): Trail {
    return new Trail(this.c);
  }

  paramText(field: string): string {
    return this.c.api.mars_model_param_text_n(this.handle, field) ?? "";
  }

  paramValue(field: string): number {
    return this.c.api.mars_model_param_value_n(this.handle, field);
  }

  // Reads the text into the field; the error box's message on failure.
  setParam(field: string, text: string): string | null {
    return this.c.api.mars_model_set_param_n(this.handle, field, text) === MARS_OK ? null : this.error();
  }

  deriveMarsRate(): string | null {
    return this.c.api.mars_model_derive_mars_rate(this.handle) === MARS_OK ? null : this.error();
  }

  // The planet presets' names, in the Supervisor page's order.
  presets(): string[] {
    return Array.from({ length: this.c.api.mars_model_preset_count() },
      (_, i) => this.c.api.mars_model_preset_name(this.handle, i) ?? "");
  }

  // What the field's edit shows with the preset chosen; null where the
  // preset leaves the field as it is.
  presetText(preset: number, field: string): string | null {
    return this.c.api.mars_model_preset_text_n(this.handle, preset, field);
  }

  // The series in parts: the rows of positions first .. first + count - 1
  // (the header before position 0); null when memory runs out.
  tableRows(first: number, count: number): string | null {
    return this.c.api.mars_model_table_rows(this.handle, first, count);
  }

  // Every parameter's value (w2 included), and the same values put into a
  // model (e.g. one in a worker), exactly; the error box's message when one
  // does not fit.
  paramValues(fields: string[]): Record<string, number> {
    return Object.fromEntries(fields.map((f) => [f, this.paramValue(f)]));
  }
  setParamValues(values: Record<string, number>): string | null {
    for (const [field, value] of Object.entries(values)) {
      if (this.c.api.mars_model_set_param_value(this.handle, field, value) !== MARS_OK) return this.error();
    }
    return null;
  }

  // The real sky (only where the model was loaded with it).
  readonly sky = {
    // The planet whose real sky the calls below give (a preset's name),
    // its theory loaded first where it is not yet: whether it has one (if
    // not, Mars's stands in, as on the desktop).
    usePlanet: async (planet: string): Promise<boolean> => {
      const loaded = await loadTheory(this.c.module, this.skyApi, planet).catch(() => false);
      return this.skyApi.mars_sky_set_planet(this.handle, planet) === 1 && loaded;
    },
    // Whether its events are inferior conjunctions (an inner planet's).
    planetIsInner: (): boolean => this.skyApi.mars_sky_planet_is_inner(this.handle) === 1,
    // The list of its events from one day (included) to another (excluded),
    // a search at a time (sky/event_list.h): what each step found.
    eventsFrom: (from: number, to: number): void => {
      this.skyApi.mars_sky_events_from(this.handle, from, to);
    },
    eventsStep: (): EventStep => {
      const sky = this.skyApi, h = this.handle;
      const added = sky.mars_sky_events_step(h) === 1 ? {
        julianDay: sky.mars_sky_event_added(h, MARS_SKY_EVENT_DAY),
        diameter: sky.mars_sky_event_added(h, MARS_SKY_EVENT_DIAMETER),
        distance: sky.mars_sky_event_added(h, MARS_SKY_EVENT_DISTANCE),
      } : null;
      const marked = Array.from({ length: sky.mars_sky_events_marked_count(h) }, (_, i) => sky.mars_sky_events_marked(h, i));
      return { added, marked, complete: sky.mars_sky_events_complete(h) === 1 };
    },
    // The list's texts as the desktop's list shows and says them.
    eventTexts: (date: string, diameter: number, distance: number, marked: boolean): EventTexts => {
      const sky = this.skyApi, h = this.handle;
      return {
        diameter: sky.mars_sky_event_figure(h, MARS_SKY_EVENT_DIAMETER, diameter) ?? "",
        distance: sky.mars_sky_event_figure(h, MARS_SKY_EVENT_DISTANCE, distance) ?? "",
        mark: marked ? sky.mars_sky_list_words(h, MARS_SKY_LIST_MARK) ?? "" : "",
        spoken: sky.mars_sky_event_spoken(h, date, diameter, distance, marked ? 1 : 0) ?? "",
      };
    },
    listWords: (): ListWords => {
      const sky = this.skyApi, h = this.handle;
      const word = (which: number) => sky.mars_sky_list_words(h, which) ?? "";
      return {
        headers: [MARS_SKY_LIST_DATE, MARS_SKY_LIST_DIAMETER, MARS_SKY_LIST_DISTANCE, MARS_SKY_LIST_CLOSEST].map(word),
        name: word(sky.mars_sky_planet_is_inner(h) === 1 ? MARS_SKY_LIST_CONJUNCTION : MARS_SKY_LIST_OPPOSITION),
      };
    },
    today: (): number => this.skyApi.mars_sky_today(),
    dateText: (julianDay: number): string => this.skyApi.mars_sky_date_text(this.handle, julianDay) ?? "",
    // The Julian day of a date as the date field takes it, or the error box's message.
    readDate: (text: string, today: number): number | string =>
      this.skyApi.mars_sky_read_date_n(this.handle, text, today) === MARS_OK ? this.skyApi.mars_sky_read_day(this.handle)
        : this.error(),
    oppositionsFrom: (julianDay: number): void => {
      this.skyApi.mars_sky_oppositions_from(this.handle, julianDay);
    },
    nextOpposition: (): number => this.skyApi.mars_sky_next_opposition(this.handle),
    // Both paths over the slider's span, day t_0 on the date, with the
    // marks along the real path.
    paths: (julianDay: number): SkyPaths => {
      const h = this.handle;
      const sky = this.skyApi;
      sky.mars_sky_paths(h, julianDay);
      const path = (which: number) => Array.from({ length: sky.mars_sky_path_count(h, which) },
        (_, i) => ({ x: sky.mars_sky_path_point(h, which, i, 0), y: sky.mars_sky_path_point(h, which, i, 1) }));
      const marks = Array.from({ length: sky.mars_sky_mark_count(h) }, (_, i) => ({
        index: sky.mars_sky_mark_index(h, i), text: sky.mars_sky_mark_text(h, i) ?? "",
        station: sky.mars_sky_mark_is_station(h, i) === 1,
      }));
      const [left, right, bottom, top] = doubles(this.c.module, sky.mars_sky_shown_rect(h), MARS_SKY_RECT_COUNT);
      return { model: path(0), real: path(1), marks, shown: { left, right, bottom, top } };
    },
    // The texts the help's activities fill in for their markers %1, %2, ...,
    // from the parameters as they are.
    activityTexts: (): string[] => {
      const count = this.skyApi.mars_sky_activities(this.handle);
      return Array.from({ length: Math.max(0, count) }, (_, i) => this.skyApi.mars_sky_activity_text(this.handle, i) ?? "-");
    },
    // The chart's trace of the animation (core/chart_trace.h): begun at its
    // first bubble, a bubble added at each step; its bubbles, fading, and
    // the marks the animation passed, labelled with their days or dates.
    trace: {
      start: (position: number, b: { x: number; y: number; radius: number }): void =>
        this.skyApi.mars_sky_trace_start(this.handle, position, b.x, b.y, b.radius),
      add: (position: number, b: { x: number; y: number; radius: number }): void =>
        this.skyApi.mars_sky_trace_add(this.handle, position, b.x, b.y, b.radius),
      clear: (): void => this.skyApi.mars_sky_trace_clear(this.handle),
      bubbles: (): { x: number; y: number; radius: number; opacity: number }[] => {
        const count = this.skyApi.mars_sky_trace_bubble_count(this.handle);
        const e = doubles(this.c.module, this.skyApi.mars_sky_trace_bubbles(this.handle), count * MARS_SKY_TRACE_BUBBLE_ENTRIES);
        return Array.from({ length: count }, (_, i) => {
          const [x, y, radius, opacity] = e.slice(i * MARS_SKY_TRACE_BUBBLE_ENTRIES);
          return { x, y, radius, opacity };
        });
      },
      marks: (): { x: number; y: number; position: number; label: string }[] => {
        const count = this.skyApi.mars_sky_trace_mark_count(this.handle);
        const e = doubles(this.c.module, this.skyApi.mars_sky_trace_marks(this.handle), count * MARS_SKY_TRACE_MARK_ENTRIES);
        return Array.from({ length: count }, (_, i) => {
          const [x, y, position] = e.slice(i * MARS_SKY_TRACE_MARK_ENTRIES);
          return { x, y, position, label: this.skyApi.mars_sky_trace_mark_label(this.handle, i) ?? "" };
        });
      },
    },
    // The worksheet's figures of the loop (first station, second station,
    // retrograde days, arc): the model's, in days from opposition, and the
    // real sky's beside it (the stations as Julian days); null where there
    // is none.
    loop: (which: "model" | "real"): [number, number, number, number] | null => {
      const at = this.skyApi.mars_sky_loop(this.handle, which === "model" ? MARS_SKY_LOOP_MODEL : MARS_SKY_LOOP_REAL);
      if (at === null) return null;
      const [first, second, days, arc] = doubles(this.c.module, at, MARS_SKY_LOOP_ENTRIES);
      return [first, second, days, arc];
    },
    // The worksheet's lines of the parameters ("r1 = ... thousand km"), every field's.
    worksheetParamCount: (): number => this.skyApi.mars_sky_worksheet_param_count(),
    worksheetParam: (index: number): string => this.skyApi.mars_sky_worksheet_param(this.handle, index) ?? "",
    realAt: (time: number) => ({
      x: this.skyApi.mars_sky_real_at(this.handle, time, 0), y: this.skyApi.mars_sky_real_at(this.handle, time, 1),
    }),
    // The text whose width the sky view's latitudes' labels get room for.
    latitudeRoom: (): string => this.skyApi.mars_sky_latitude_room() ?? "",
    // How the view is turned (0 as a map, 1 facing south from the northern
    // hemisphere, 2 facing north from the southern), the switch's entry for
    // each and the words the chart's title adds while it is turned.
    setFacing: (facing: number): void => this.skyApi.mars_sky_set_facing(this.handle, facing),
    facingChoice: (facing: number): string => this.skyApi.mars_sky_facing_choice(this.handle, facing) ?? "",
    chartFacingNote: (facing: number): string => this.skyApi.mars_sky_chart_facing_note(this.handle, facing) ?? "",
    // The constellation the real Mars is in at model time `time`, laid out
    // with the view from then on.
    constellation: (time: number): string => this.skyApi.mars_sky_constellation(this.handle, time) ?? "",
    // The view's accessible description, as the desktop's says it.
    description: (planet: string): string => this.skyApi.mars_sky_view_description(this.handle, planet) ?? "",
    // The sky view's layout for the last paths in a canvas of width x height
    // pixels: the font's line height, the widths of latitudeRoom() and of
    // each mark's text in the marks' order, the present moment (degrees)
    // and whose model the model's path is. Null when there is room only for
    // the background.
    layOut: (width: number, height: number, lineHeight: number, widths: number[], realNow: Point | null,
             modelNow: Point | null, planet: string): SkyLayout | null => {
      const h = this.handle;
      const sky = this.skyApi;
      const m = this.c.module;
      sky.mars_sky_set_font(h, lineHeight, widths);
      sky.mars_sky_set_now(h, realNow?.x ?? NaN, realNow?.y ?? NaN, modelNow?.x ?? NaN, modelNow?.y ?? NaN);
      if (sky.mars_sky_lay_out(h, width, height, planet) !== 1) return null;
      const l = doubles(m, sky.mars_sky_layout(h), MARS_SKY_LAYOUT_ENTRIES);
      const rect = (left: number, top: number, w: number, height: number): Rect =>
        ({ left, top, right: left + w, bottom: top + height });
      const point = (at: number): Point | null => (isFinite(l[at]) ? { x: l[at], y: l[at + 1] } : null);
      const lines = (axis: number): SkyLine[] => {
        const count = sky.mars_sky_layout_line_count(h, axis);
        const e = doubles(m, sky.mars_sky_layout_lines(h, axis), count * MARS_SKY_LINE_ENTRIES);
        return Array.from({ length: count }, (_, i) => {
          const at = i * MARS_SKY_LINE_ENTRIES;
          return {
            value: e[at + MARS_SKY_LINE_VALUE], at: e[at + MARS_SKY_LINE_AT],
            label: sky.mars_sky_layout_line_label(h, axis, i) ?? "",
            labelRect: rect(e[at + MARS_SKY_LINE_LABEL_LEFT], e[at + MARS_SKY_LINE_LABEL_TOP],
              e[at + MARS_SKY_LINE_LABEL_WIDTH], e[at + MARS_SKY_LINE_LABEL_HEIGHT]),
          };
        });
      };
      const path = (which: number): Point[] => {
        const count = sky.mars_sky_layout_path_count(h, which);
        const e = doubles(m, sky.mars_sky_layout_path(h, which), 2 * count);
        return Array.from({ length: count }, (_, i) => ({ x: e[2 * i], y: e[2 * i + 1] }));
      };
      const markCount = sky.mars_sky_layout_mark_count(h);
      const e = doubles(m, sky.mars_sky_layout_marks(h), markCount * MARS_SKY_MARK_ENTRIES);
      const marks = Array.from({ length: markCount }, (_, i): SkyMarkShown => {
        const at = i * MARS_SKY_MARK_ENTRIES;
        return {
          mark: e[at + MARS_SKY_MARK_NUMBER], at: { x: e[at + MARS_SKY_MARK_X], y: e[at + MARS_SKY_MARK_Y] },
          radius: e[at + MARS_SKY_MARK_RADIUS], station: e[at + MARS_SKY_MARK_STATION] === 1,
          label: e[at + MARS_SKY_MARK_LABELLED] === 1
            ? rect(e[at + MARS_SKY_MARK_LABEL_LEFT], e[at + MARS_SKY_MARK_LABEL_TOP], e[at + MARS_SKY_MARK_LABEL_WIDTH],
              e[at + MARS_SKY_MARK_LABEL_HEIGHT])
            : null,
        };
      });
      const starCount = sky.mars_sky_layout_star_count(h);
      const s = doubles(m, sky.mars_sky_layout_stars(h), starCount * MARS_SKY_STAR_ENTRIES);
      const stars = Array.from({ length: starCount }, (_, i): SkyStarShown => {
        const at = i * MARS_SKY_STAR_ENTRIES;
        return {
          at: { x: s[at + MARS_SKY_STAR_X], y: s[at + MARS_SKY_STAR_Y] }, radius: s[at + MARS_SKY_STAR_RADIUS],
          name: sky.mars_sky_layout_star_name(h, i) ?? "",
          label: s[at + MARS_SKY_STAR_LABELLED] === 1
            ? rect(s[at + MARS_SKY_STAR_LABEL_LEFT], s[at + MARS_SKY_STAR_LABEL_TOP], s[at + MARS_SKY_STAR_LABEL_WIDTH],
              s[at + MARS_SKY_STAR_LABEL_HEIGHT])
            : null,
        };
      });
      const named = sky.mars_sky_layout_constellation(h) ?? "";
      const [cl, ct, cw, ch] = doubles(m, sky.mars_sky_layout_constellation_rect(h), 4);
      const c = MARS_SKY_LAYOUT_CAPTION, p = MARS_SKY_LAYOUT_PLOT, ecliptic = MARS_SKY_LAYOUT_ECLIPTIC;
      return {
        plot: rect(l[p], l[p + 1], l[p + 2], l[p + 3]),
        caption: { text: sky.mars_sky_layout_caption(h) ?? "", left: l[c], top: l[c + 1], width: l[c + 2] },
        ecliptic: [{ x: l[ecliptic], y: l[ecliptic + 1] }, { x: l[ecliptic + 2], y: l[ecliptic + 3] }],
        across: lines(MARS_SKY_ACROSS), up: lines(MARS_SKY_UP), model: path(0), real: path(1), marks,
        realNow: point(MARS_SKY_LAYOUT_REAL_NOW), modelNow: point(MARS_SKY_LAYOUT_MODEL_NOW),
        nowRadius: l[MARS_SKY_LAYOUT_NOW_RADIUS], stars,
        constellation: named === "" ? null : { text: named, rect: rect(cl, ct, cw, ch) },
      };
    },
  };
}

// What a step of the list of events found (capi/mars_sky.h): the event it
// added, if any (Julian day, diameter ″ and distance AU at closest
// approach), the events (by their place in the list) now known to be the
// closest of their cycle, and whether the list is complete.
export interface ListedEvent {
  julianDay: number;
  diameter: number;
  distance: number;
}
export interface EventStep {
  added: ListedEvent | null;
  marked: number[];
  complete: boolean;
}
// An event's texts in the list: its figures, its mark ("" without one),
// and what a screen reader says of it.
export interface EventTexts {
  diameter: string;
  distance: string;
  mark: string;
  spoken: string;
}
// The list's columns' headers (date, diameter, distance, mark) and its name.
export interface ListWords {
  headers: string[];
  name: string;
}

// The sky view's layout (capi/mars_sky.h), in pixels.
export interface SkyLayout {
  plot: Rect;
  caption: { text: string; left: number; top: number; width: number };  // from its top left corner, cut to the width
  ecliptic: [Point, Point];
  across: SkyLine[];  // the longitudes' lines, x at each
  up: SkyLine[];  // the latitudes', y at each
  model: Point[];
  real: Point[];
  marks: SkyMarkShown[];  // in the order drawn
  realNow: Point | null;
  modelNow: Point | null;
  nowRadius: number;
  stars: SkyStarShown[];  // the stars in view, brightest first
  constellation: { text: string; rect: Rect } | null;  // "Mars in Leo", right-aligned in its rectangle
}

// A star as drawn: its dot and, for the brightest named, its name's
// rectangle (the name left-aligned in it).
export interface SkyStarShown {
  at: Point;
  radius: number;
  name: string;
  label: Rect | null;
}

// A degree scale's line: where it crosses the plot, and its label's text
// and rectangle (a longitude's centred at its top, a latitude's
// right-aligned and centred across it).
export interface SkyLine {
  value: number;
  at: number;
  label: string;
  labelRect: Rect;
}

// A month or station as drawn: its circle and its label's rectangle (the
// text centred in it), null when the label is left out.
export interface SkyMarkShown {
  mark: number;  // its place in SkyPaths.marks
  at: Point;
  radius: number;
  station: boolean;
  label: Rect | null;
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
  private readonly handle: Handle<"MarsTrail">;
  private readonly api: Api;

  constructor(private readonly c: Interface) {
    this.api = c.api;
    const handle = this.api.mars_trail_create();
    if (handle === null) throw new Error("Out of memory");
    this.handle = handle;
  }

  dispose(): void {
    this.api.mars_trail_destroy(this.handle);
  }

  clear(): void {
    this.api.mars_trail_clear(this.handle);
  }

  add(position: number, planets: [number, number, number, number]): void {
    this.api.mars_trail_add(this.handle, position, ...planets);
  }

  get count(): number {
    return this.api.mars_trail_count(this.handle);
  }

  get generation(): number {
    return this.api.mars_trail_generation(this.handle);
  }

  // The samples from `first` on.
  samples(first: number): TrailSample[] {
    const at = this.api.mars_trail_samples(this.handle, first);
    const count = this.api.mars_trail_samples_count(this.handle);
    const heap = doubles(this.c.module, at, count * MARS_TRAIL_ENTRIES);
    return Array.from({ length: count }, (_, i) => {
      const e = i * MARS_TRAIL_ENTRIES;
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
  private readonly api: Api;

  constructor(private readonly handle: Handle<"MarsChart">, private readonly c: Interface) {
    this.api = c.api;
  }

  // Round ticks from minimum to maximum, at most about maxTicks of them,
  // with their labels.
  ticks(minimum: number, maximum: number, maxTicks: number): { value: number; label: string }[] {
    const count = this.api.mars_chart_ticks(this.handle, minimum, maximum, maxTicks);
    const values = doubles(this.c.module, this.api.mars_chart_tick_values(this.handle), count);
    return Array.from({ length: count }, (_, i) => ({
      value: values[i], label: this.api.mars_chart_tick_label(this.handle, i) ?? "",
    }));
  }

  // The pixel of a value on an axis from minimum (at pixel start) to
  // maximum (at end).
  toPixel(r: Range, start: number, end: number, value: number): number {
    return this.api.mars_chart_to_pixel(r.minimum, r.maximum, start, end, value);
  }

  get bottom(): Range {
    return this.range(0);
  }
  get left(): Range {
    return this.range(2);
  }
  setRanges(bottom: Range, left: Range): void {
    this.api.mars_chart_set_ranges(this.handle, bottom.minimum, bottom.maximum, left.minimum, left.maximum);
  }
  private range(first: number): Range {
    const ranges = doubles(this.c.module, this.api.mars_chart_ranges(this.handle), MARS_CHART_RANGE_COUNT);
    return { minimum: ranges[first], maximum: ranges[first + 1] };
  }

  // A new limit of the bottom or the left axis, taken as the desktop's axis
  // takes it: null, or the refusal as the error box shows it.
  setMinimum(axis: "bottom" | "left", value: number): string | null {
    const r = this[axis];
    const refusal = this.api.mars_chart_minimum_refusal(value, r.maximum) ?? "";
    if (refusal !== "") return refusal;
    this.setAxis(axis, { minimum: value, maximum: r.maximum });
    return null;
  }
  setMaximum(axis: "bottom" | "left", value: number): string | null {
    const r = this[axis];
    const refusal = this.api.mars_chart_maximum_refusal(value, r.minimum) ?? "";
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
    this.api.mars_chart_set_plot(this.handle, plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top);
  }
  zoomBegin(x: number, y: number): void {
    this.api.mars_chart_zoom_begin(this.handle, x, y);
  }
  zoomMove(x: number, y: number): void {
    this.api.mars_chart_zoom_move(this.handle, x, y);
  }
  zoomEnd(x: number, y: number): boolean {
    return this.api.mars_chart_zoom_end(this.handle, x, y) === 1;
  }
  // The rectangle being dragged, or null.
  dragged(): Rect | null {
    const pointer = this.api.mars_chart_dragged(this.handle);
    if (pointer === null) return null;
    const [left, top, width, height] = doubles(this.c.module, pointer, 4);
    return { left, top, right: left + width, bottom: top + height };
  }
  scrollBegin(x: number, y: number): void {
    this.api.mars_chart_scroll_begin(this.handle, x, y);
  }
  scrollMove(x: number, y: number): boolean {
    return this.api.mars_chart_scroll_move(this.handle, x, y) === 1;
  }
  scrollEnd(): void {
    this.api.mars_chart_scroll_end(this.handle);
  }
  // Ends a drag and a scroll without a change.
  cancel(): void {
    this.api.mars_chart_cancel(this.handle);
  }

  // ---- The chart's layout (capi/mars_chart.h) ----
  // The characters tick labels are written with, in the order setFont()
  // takes their advances.
  get labelAlphabet(): string {
    return this.api.mars_chart_label_alphabet() ?? "";
  }

  // The chart's font: a line's height and each of labelAlphabet's
  // characters' advance, in pixels.
  setFont(lineHeight: number, advances: number[]): void {
    this.api.mars_chart_set_font(this.handle, lineHeight, advances);
  }

  // Where everything of the chart goes in a canvas of width x height pixels,
  // for the current ranges, with a title's line when hasTitle: the plot,
  // the title's line (the title centred in it) and each tick of the bottom
  // and left axes with its label's top left corner.
  layOut(width: number, height: number, hasTitle: boolean): ChartLayout {
    const h = this.handle;
    this.api.mars_chart_lay_out(h, width, height, hasTitle ? 1 : 0);
    const rects = doubles(this.c.module, this.api.mars_chart_layout_rects(h), MARS_CHART_LAYOUT_RECT_ENTRIES);
    const rect = (first: number): Rect => ({
      left: rects[first], top: rects[first + 1], right: rects[first] + rects[first + 2],
      bottom: rects[first + 1] + rects[first + 3],
    });
    const ticks = (axis: number): LaidOutTick[] => {
      const count = this.api.mars_chart_layout_tick_count(h, axis);
      const entries = doubles(this.c.module, this.api.mars_chart_layout_ticks(h, axis), count * MARS_CHART_TICK_ENTRIES);
      return Array.from({ length: count }, (_, i) => {
        const at = i * MARS_CHART_TICK_ENTRIES;
        return {
          value: entries[at + MARS_CHART_TICK_VALUE], label: this.api.mars_chart_layout_label(h, axis, i) ?? "",
          x: entries[at + MARS_CHART_TICK_LABEL_LEFT], y: entries[at + MARS_CHART_TICK_LABEL_TOP],
        };
      });
    };
    return {
      title: rect(MARS_CHART_LAYOUT_TITLE), plot: rect(MARS_CHART_LAYOUT_PLOT),
      horizontal: ticks(MARS_CHART_AXIS_BOTTOM), vertical: ticks(MARS_CHART_AXIS_LEFT),
    };
  }
}

// --- Start-up and Change (capi/mars_window.h): the core walks the parameter
// rows; the page performs each step on its controls, in the order given.
export type AxisSide = "left" | "right" | "bottom" | "top";
const AXIS_SIDES: readonly AxisSide[] = ["left", "right", "bottom", "top"];

export interface WindowState {
  slider: { min: number; max: number; position: number };
  axes: Record<AxisSide, Range>;
  timerInterval: number;  // ms
}

export type ChangeStep =
  | { kind: "done" }
  | { kind: "sliderMax"; max: number }
  | { kind: "axisMinimum" | "axisMaximum"; axis: AxisSide; value: number }
  | { kind: "timerInterval"; interval: number }
  | { kind: "showField"; edit: string; text: string }
  | { kind: "error"; text: string };  // as the error box shows it

export class ChangeWalk {
  private readonly handle: Handle<"MarsChange">;

  constructor(private readonly model: Handle<"MarsModel">, private readonly api: Api) {
    const handle = api.mars_change_create();
    if (handle === null) throw new Error("Out of memory");
    this.handle = handle;
  }

  // A walk from the window's state as the page has it: start-up (the
  // defaults), or Change with the edits' texts by field name.
  begin(state: WindowState, texts: Record<string, string> | null): void {
    const h = this.handle;
    this.setState(state);
    for (const [field, text] of Object.entries(texts ?? {})) this.api.mars_change_set_text_n(h, field, text);
    this.api.mars_change_begin(h, this.model, texts === null ? 1 : 0);
  }

  // The lesson's parameters tried as Change reads them, from the model's
  // parameters and the window's state (neither changes): the error as
  // raised, with its line and field, or null.
  checkLesson(lesson: Lesson, state: WindowState): string | null {
    this.setState(state);
    return lesson.check(this.handle, this.model);
  }

  private setState(state: WindowState): void {
    const h = this.handle;
    this.api.mars_change_set_slider(h, state.slider.min, state.slider.max, state.slider.position);
    AXIS_SIDES.forEach((side, i) => {
      this.api.mars_change_set_axis(h, i, state.axes[side].minimum, state.axes[side].maximum);
    });
    this.api.mars_change_set_timer(h, state.timerInterval);
  }

  next(): ChangeStep {
    const h = this.handle;
    const kind = this.api.mars_change_next(h);
    const value = this.api.mars_change_value(h);
    switch (kind) {
      case MARS_CHANGE_DONE: return { kind: "done" };
      case MARS_CHANGE_SLIDER_MAX: return { kind: "sliderMax", max: value };
      case MARS_CHANGE_AXIS_MINIMUM:
      case MARS_CHANGE_AXIS_MAXIMUM:
        return { kind: kind === MARS_CHANGE_AXIS_MINIMUM ? "axisMinimum" : "axisMaximum",
                 axis: AXIS_SIDES[this.api.mars_change_axis(h)], value };
      case MARS_CHANGE_TIMER_INTERVAL: return { kind: "timerInterval", interval: value };
      case MARS_CHANGE_SHOW_FIELD:
        return { kind: "showField", edit: this.api.mars_change_edit(h) ?? "", text: this.api.mars_change_text(h) ?? "" };
      default: return { kind: "error", text: this.api.mars_change_text(h) ?? "" };
    }
  }
}

// A key on the module's heap for `use` (pointer and length), given back after.
function onHeapKey(m: MarsRuntime, key: string, use: (at: number, length: number) => number): number {
  const length = m.lengthBytesUTF8(key);
  const at = m._malloc(length + 1);
  if (at === 0) throw new Error("Out of memory");
  try {
    m.stringToUTF8(key, at, length + 1);
    return use(at, length);
  } finally {
    m._free(at);
  }
}

// --- Lessons (capi/mars_lesson.h): the desktop's reader and writer of
// lesson files, the fields by their keys.
export { MARS_LESSON_MAX_BYTES };

export class Lesson {
  private readonly handle: Handle<"MarsLesson">;

  constructor(private readonly c: Interface, private readonly api: MarsLessonApi) {
    const handle = api.mars_lesson_create();
    if (handle === null) throw new Error("Out of memory");
    this.handle = handle;
  }

  dispose(): void {
    this.api.mars_lesson_destroy(this.handle);
  }

  // A file's bytes, as they are (the reader checks their UTF-8 itself): the
  // one error with its line and field, or null.
  read(bytes: Uint8Array): string | null {
    const m = this.c.module as MarsRuntime & MarsLessonExports;
    const at = m._malloc(Math.max(1, bytes.length));
    if (at === 0) throw new Error("Out of memory");
    try {
      m.HEAPU8.set(bytes, at);
      return m._mars_lesson_read(this.handle, at, bytes.length) === MARS_OK ? null : this.error();
    } finally {
      m._free(at);
    }
  }

  // A field's text by its key, whole (a NUL included); null for none.
  get(key: string): string | null {
    const m = this.c.module as MarsRuntime & MarsLessonExports;
    // The answer stays where the call left it until the next call on the lesson.
    const at = onHeapKey(m, key, (k, n) => m._mars_lesson_get(this.handle, k, n));
    if (at === 0) return null;
    return new TextDecoder().decode(m.HEAPU8.subarray(at, at + m._mars_lesson_get_length(this.handle)));
  }
  fieldError(key: string, message: string): string {
    return this.api.mars_lesson_field_error(this.handle, key, message) ?? message;
  }
  line(key: string): number {
    return this.api.mars_lesson_line(this.handle, key);
  }
  // Sets a field as the reader would take it: the reason it is refused, or null.
  set(key: string, text: string): string | null {
    return this.api.mars_lesson_set(this.handle, key, text) === MARS_OK ? null : this.error();
  }
  write(): string {
    return this.api.mars_lesson_write(this.handle) ?? "";
  }
  check(change: Handle<"MarsChange">, model: Handle<"MarsModel">): string | null {
    return this.api.mars_lesson_check(this.handle, change, model) === MARS_OK ? null : this.error();
  }

  private error(): string {
    return this.api.mars_lesson_error(this.handle) ?? "";
  }
}

// ---- The chart's layout's types ----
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

