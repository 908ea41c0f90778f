// What the page is showing and doing, shared by its pages: the planet the
// last Change named, whether the animation runs, the timer's delay, and the
// angle field's text for the chart's bubble. Each change is told to the
// listeners of its event; setting a value it already has tells no one,
// except the planet, which every successful Change names again.
export interface PageEvents {
  planet: string;
  animating: boolean;
  delay: number;
  bubbleAngle: string | null;
}

type Listener<T> = (value: T) => void;

export class PageState {
  private values: PageEvents = { planet: "Mars", animating: false, delay: 20, bubbleAngle: null };
  private readonly listeners: { [E in keyof PageEvents]: Listener<PageEvents[E]>[] } =
    { planet: [], animating: [], delay: [], bubbleAngle: [] };

  on<E extends keyof PageEvents>(event: E, listener: Listener<PageEvents[E]>): void {
    this.listeners[event].push(listener);
  }

  // The planet's name, as the texts that name the planet show it.
  get planet(): string { return this.values.planet; }
  set planet(name: string) { this.set("planet", name, true); }

  get animating(): boolean { return this.values.animating; }
  set animating(on: boolean) { this.set("animating", on); }

  // The timer's delay in milliseconds, as an unsigned 32-bit number.
  get delay(): number { return this.values.delay; }
  set delay(ms: number) { this.set("delay", ms); }

  // The angle field's text for the bubble shown; null: no bubble.
  get bubbleAngle(): string | null { return this.values.bubbleAngle; }
  set bubbleAngle(text: string | null) { this.set("bubbleAngle", text); }

  // A new moment shown, `atEnd` if at the slider's end, where the animation
  // stops. What a screen reader hears of it, as on the desktop: nothing at a
  // step of the animation (no reader keeps up), the moment after a move,
  // and the moment with the animation's end where it ended.
  moved(atEnd: boolean): "nothing" | "moment" | "animationEnded" {
    const wasAnimating = this.animating;
    if (atEnd) this.animating = false;
    if (this.animating) return "nothing";
    return wasAnimating ? "animationEnded" : "moment";
  }

  private set<E extends keyof PageEvents>(event: E, value: PageEvents[E], always = false): void {
    if (!always && this.values[event] === value) return;
    this.values[event] = value;
    for (const listener of this.listeners[event]) listener(value);
  }
}
