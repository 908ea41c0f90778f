// Supervisor mode's real sky: every opposition from the first year to the
// last in the list, each added as a worker finds it (or, without one, a few
// at a time while the page is idle, and now and then while it is never
// idle; the next one from today chosen to begin with, unless the user got
// there first);
// picking one puts its date in the date field; "Show" opens the orbit
// window with the real sky below, day t_0 on the field's date. After a
// Change the model's path follows the parameters.
import { layout } from "./layout";
import type { Model } from "./model";
import type { OppositionsReply, OppositionsRequest } from "./oppositions-worker";
import type { OrbitWindows } from "./orbit-windows";
import { built, errorBox, whenIdle } from "./page";

export class RealSky {
  private day: number | null = null;

  constructor(private readonly model: Model, private readonly orbits: OrbitWindows) {
    const list = built.get("ComboBox2") as HTMLSelectElement;
    const dateField = built.get("Edit19") as HTMLInputElement;
    const sky = model.sky;
    const [first, last] = layout.oppositionYears;
    // Each opposition as it comes; the next one from today is chosen to
    // begin with, unless the user got there first.
    const add = (date: string, upcoming: boolean) => {
      list.add(new Option(date, date));
      if (upcoming && dateField.value === "" && document.activeElement !== dateField && list.selectedIndex === 0) {
        list.selectedIndex = list.length - 1;
        dateField.value = date;
      }
    };
    // Where the page cannot have the worker, or it fails: the page's own
    // model finds them in idle time, after the ones the worker sent.
    let added = 0;
    let fallen = false;
    const fillWhenIdle = () => {
      if (fallen) return;
      fallen = true;
      const end = sky.readDate(`${last + 1}-01-01`, 0) as number;
      const today = sky.today();
      sky.oppositionsFrom(sky.readDate(`${first}-01-01`, 0) as number);
      let skip = added;
      // One opposition takes the model tens of milliseconds on a slow
      // machine. At least one each time, however little idle time there is:
      // the list always completes; more only while the idle time left is more
      // than the last one took, and none more when the browser was never idle
      // (the page answers between them).
      let took = 0;
      const fill = (deadline: IdleDeadline | null) => {
        for (let n = 0; n === 0 || (deadline !== null && deadline.timeRemaining() > took); ++n) {
          const start = performance.now();
          const opposition = sky.nextOpposition();
          took = performance.now() - start;
          if (!(opposition < end)) return;
          if (skip > 0) --skip;
          else add(sky.dateText(opposition), opposition >= today);
        }
        whenIdle(fill);
      };
      whenIdle(fill);
    };
    // The first opposition takes the model a long moment: the list is found
    // in a worker (oppositions-worker.ts), so the page answers meanwhile.
    const findInWorker = () => {
      const worker = new Worker(new URL("./oppositions-worker.ts", import.meta.url), { type: "module" });
      const fail = () => {
        worker.terminate();
        fillWhenIdle();
      };
      worker.onmessage = (e: MessageEvent<OppositionsReply>) => {
        const reply = e.data;
        if (fallen) return;
        if (reply.kind === "opposition") {
          ++added;
          add(reply.date, reply.upcoming);
        } else if (reply.kind === "done") {
          worker.terminate();
        } else {
          fail();
        }
      };
      worker.onerror = (e) => {
        e.preventDefault();
        fail();
      };
      worker.postMessage({ first, last } satisfies OppositionsRequest);
    };
    try {
      findInWorker();
    } catch {
      fillWhenIdle();
    }
    list.addEventListener("change", () => (dateField.value = list.value));
    built.get("BitBtn4")!.addEventListener("click", () => {
      const day = sky.readDate(dateField.value, sky.today());
      if (typeof day === "string") {
        errorBox(day);
        return;
      }
      this.day = day;
      orbits.showRealSky(sky.paths(day));
    });
  }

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
