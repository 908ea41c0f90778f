// Supervisor mode's real sky: every event of the planet the last Change
// named (its oppositions, or an inner planet's inferior conjunctions; a
// planet without a real sky of its own has Mars's) from the first year to
// the last in the list, each added as a worker finds it (or, without one,
// a few at a time while the page is idle, and now and then while it is
// never idle; the next one from today chosen to begin with, unless the
// user got there first), with the planet's diameter and distance at
// closest approach and the closest of each cycle marked, shown and said as
// the desktop's list does; picking one puts its date in the date field;
// "Show" opens the orbit window with the real sky below, day t_0 on the
// field's date. After a Change the model's path follows the parameters,
// and the list and the real sky the planet (its theory loaded first).
import { layout } from "./layout";
import type { ListedEvent, Model } from "./model";
import type { OppositionsReply, OppositionsRequest } from "./oppositions-worker";
import type { OrbitWindows } from "./orbit-windows";
import { onLanguageChange } from "./i18n";
import { built, errorBox, whenIdle } from "./page";
import type { PageState } from "./page-state";

// Between the figures of an event in the list (its columns on the desktop).
const LIST_SEPARATOR = " \u00b7 ";

export class RealSky {
  private day: number | null = null;
  private listed = "Mars";  // whose events the list has
  private asked = 0;  // counts the planets asked for: only the last one's answer is taken
  private loading: Promise<void> | null = null;  // while the planet asked for is made ready

  constructor(private readonly model: Model, private readonly orbits: OrbitWindows, state?: PageState) {
    const list = built.get("ComboBox2") as HTMLSelectElement;
    const dateField = built.get("Edit19") as HTMLInputElement;
    const sky = model.sky;
    const [first, last] = layout.oppositionYears;
    let run = 0;  // counts the lists begun: an older list's events are dropped
    let worker: Worker | null = null;
    let picked = "";  // the date the list put in the date field
    const events: (ListedEvent & { date: string; marked: boolean })[] = [];
    // An event's option: its date (its value and text), with its figures
    // and its mark shown and said.
    const describe = (option: HTMLOptionElement, e: (typeof events)[number]) => {
      const texts = sky.eventTexts(e.date, e.diameter, e.distance, e.marked);
      option.label = [e.date, texts.diameter, texts.distance, texts.mark].filter((t) => t !== "").join(LIST_SEPARATOR);
      option.setAttribute("aria-label", texts.spoken);
    };
    // Each event as it comes; the next one from today is chosen to begin
    // with, unless the user got there first.
    const add = (date: string, upcoming: boolean, event: ListedEvent) => {
      const entry = { ...event, date, marked: false };
      events.push(entry);
      const option = new Option(date, date);
      describe(option, entry);
      list.add(option);
      if (upcoming && dateField.value === "" && document.activeElement !== dateField && list.selectedIndex === 0) {
        list.selectedIndex = list.length - 1;
        dateField.value = date;
        picked = date;
      }
    };
    const mark = (index: number) => {
      const entry = events[index];
      if (entry === undefined || entry.marked) return;
      entry.marked = true;
      describe(list.options[index], entry);
    };

    // The list's name for its planet's events (the first list keeps the
    // layout's) and its columns' headers, in the page's language.
    const name = () => {
      const words = sky.listWords();
      list.setAttribute("aria-description", words.headers.join(LIST_SEPARATOR));
      if (run > 1) list.setAttribute("aria-label", words.name);
    };
    // In another language: the list's texts again.
    onLanguageChange(() => {
      name();
      events.forEach((e, i) => list.options[i] && describe(list.options[i], e));
    });

    const start = (planet: string) => {
      const begun = ++run;
      worker?.terminate();
      worker = null;
      events.length = 0;
      list.length = 0;
      // The list picks again only where the date field holds its own pick.
      if (picked !== "" && dateField.value === picked) dateField.value = "";
      picked = "";
      // (Busy while it fills: a screen reader says the list is not whole yet.)
      list.setAttribute("aria-busy", "true");
      const done = () => {
        if (begun === run) list.removeAttribute("aria-busy");
      };
      name();

      // Where the page cannot have the worker, or it fails: the page's own
      // model finds them in idle time, after the ones the worker sent.
      let added = 0;
      let fallen = false;
      const fillWhenIdle = () => {
        if (fallen || begun !== run) return;
        fallen = true;
        const end = sky.readDate(`${last + 1}-01-01`, 0) as number;
        const today = sky.today();
        sky.eventsFrom(sky.readDate(`${first}-01-01`, 0) as number, end);
        let skip = added;
        // One event takes the model tens of milliseconds on a slow machine.
        // At least one search each time, however little idle time there is:
        // the list always completes; more only while the idle time left is
        // more than the last one took, and none more when the browser was
        // never idle (the page answers between them).
        let took = 0;
        const fill = (deadline: IdleDeadline | null) => {
          if (begun !== run) return;
          for (let n = 0; n === 0 || (deadline !== null && deadline.timeRemaining() > took); ++n) {
            const began = performance.now();
            const step = sky.eventsStep();
            took = performance.now() - began;
            if (step.added) {
              if (skip > 0) --skip;
              else add(sky.dateText(step.added.julianDay), step.added.julianDay >= today, step.added);
            }
            for (const index of step.marked) mark(index);
            if (step.complete) return done();
          }
          whenIdle(fill);
        };
        whenIdle(fill);
      };
      // The first event takes the model a long moment: the list is found in
      // a worker (oppositions-worker.ts), so the page answers meanwhile.
      const findInWorker = () => {
        const w = new Worker(new URL("./oppositions-worker.ts", import.meta.url), { type: "module" });
        worker = w;
        const fail = () => {
          w.terminate();
          fillWhenIdle();
        };
        w.onmessage = (e: MessageEvent<OppositionsReply>) => {
          const reply = e.data;
          if (fallen || begun !== run) return;
          if (reply.kind === "opposition") {
            ++added;
            add(reply.date, reply.upcoming, { julianDay: NaN, diameter: reply.diameter, distance: reply.distance });
          } else if (reply.kind === "marked") {
            mark(reply.index);
          } else if (reply.kind === "done") {
            w.terminate();
            done();
          } else {
            fail();
          }
        };
        w.onerror = (e) => {
          e.preventDefault();
          fail();
        };
        w.postMessage({ first, last, planet } satisfies OppositionsRequest);
      };
      try {
        findInWorker();
      } catch {
        fillWhenIdle();
      }
    };
    start("Mars");

    // The planet the last Change named: its theory loaded, then its list
    // and its real sky (where shown).
    state?.on("planet", (name) => {
      const asked = ++this.asked;
      const ready = sky.usePlanet(name).then((has) => {
        if (asked !== this.asked) return;
        this.loading = null;
        const planet = has ? name : "Mars";
        if (planet === this.listed) return;
        this.listed = planet;
        start(planet);
        this.parametersChanged();
      });
      this.loading = ready;
    });

    list.addEventListener("change", () => (dateField.value = list.value));
    built.get("BitBtn4")!.addEventListener("click", () => {
      const show = () => {
        const day = sky.readDate(dateField.value, sky.today());
        if (typeof day === "string") {
          errorBox(day);
          return;
        }
        this.day = day;
        orbits.showRealSky(sky.paths(day));
      };
      // (Once the planet asked for is ready.)
      if (this.loading === null) {
        show();
        this.showing = null;
      } else {
        const showing: Promise<void> = this.loading.then(() => {
          show();
          if (this.showing === showing) this.showing = null;
        });
        this.showing = showing;
      }
    });
  }

  // Runs `f` once the last "Show" has shown the real sky: at once, or when
  // the planet it waits for is ready.
  afterShow(f: () => void): void {
    if (this.showing === null) f();
    else void this.showing.then(f);
  }
  private showing: Promise<void> | null = null;

  // The day t_0 falls on beside the model, once shown; else null.
  get shownDay(): number | null {
    return this.day;
  }

  // Whether the real sky is shown beside the model.
  get shown(): boolean {
    return this.day !== null;
  }

  parametersChanged(): void {
    const day = this.day;
    if (day !== null) this.orbits.updateRealSky(() => this.model.sky.paths(day));
  }
}
