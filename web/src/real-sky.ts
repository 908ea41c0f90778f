// Supervisor mode's real sky: every opposition from the first year to the
// last in the list, filled a few at a time while the page is idle (and
// now and then while it is never idle; the next one from today chosen to
// begin with, unless the user got there first);
// picking one puts its date in the date field; "Show" opens the orbit
// window with the real sky below, day t_0 on the field's date. After a
// Change the model's path follows the parameters.
import { layout } from "./layout";
import type { Model } from "./model";
import type { OrbitWindows } from "./orbit-windows";
import { built, errorBox, whenIdle } from "./page";

export class RealSky {
  private day: number | null = null;

  constructor(private readonly model: Model, private readonly orbits: OrbitWindows) {
    const list = built.get("ComboBox2") as HTMLSelectElement;
    const dateField = built.get("Edit19") as HTMLInputElement;
    const sky = model.sky;
    const [first, last] = layout.oppositionYears;
    const end = sky.readDate(`${last + 1}-01-01`, 0) as number;
    const today = sky.today();
    sky.oppositionsFrom(sky.readDate(`${first}-01-01`, 0) as number);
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
        const date = sky.dateText(opposition);
        list.add(new Option(date, date));
        if (opposition >= today && dateField.value === "" && document.activeElement !== dateField &&
            list.selectedIndex === 0) {
          list.selectedIndex = list.length - 1;
          dateField.value = date;
        }
      }
      whenIdle(fill);
    };
    whenIdle(fill);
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

  parametersChanged(): void {
    const day = this.day;
    if (day !== null) this.orbits.updateRealSky(() => this.model.sky.paths(day));
  }
}
