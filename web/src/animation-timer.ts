// The animation's timer, as the desktop's: while the animation runs, one step
// per period, each due a whole number of periods after the start (a late
// step does not delay the ones after it). The delay's 32 bits are taken as
// an unsigned number (-1 is 4294967295 ms); a system timer takes at most
// 2^31 - 1 ms, and a longer delay runs at that period; 0 gives no steps (the
// animation stays on). A new delay starts the period again.
import type { PageState } from "./page-state";

export interface Clock {
  now(): number;
  setTimeout(f: () => void, ms: number): number;
  clearTimeout(id: number): void;
}

const browserClock: Clock = {
  now: () => performance.now(),
  setTimeout: (f, ms) => window.setTimeout(f, ms),
  clearTimeout: (id) => window.clearTimeout(id),
};

const LONGEST = 0x7fffffff;

export class AnimationTimer {
  private timer: number | undefined;
  private due = 0;

  // `step` is called once per period while `state.animating`; the next step
  // is already scheduled when it is called (it may end the animation).
  constructor(private readonly state: Pick<PageState, "animating" | "delay" | "on">,
              private readonly step: () => void, private readonly clock: Clock = browserClock) {
    state.on("animating", (on) => (on ? this.restart() : this.clear()));
    state.on("delay", () => {
      if (state.animating) this.restart();
    });
  }

  private clear(): void {
    if (this.timer !== undefined) this.clock.clearTimeout(this.timer);
    this.timer = undefined;
  }

  private restart(): void {
    this.clear();
    this.due = this.clock.now();
    this.tick();
  }

  private tick(): void {
    if (!this.state.animating || this.state.delay === 0) return;
    this.due += Math.min(this.state.delay, LONGEST);
    this.wait();
  }

  // Until `due`: browsers fire a timeout of more than 2^31 - 1 ms at once, so
  // a longer wait is made of shorter ones.
  private wait(): void {
    const left = this.due - this.clock.now();
    this.timer = this.clock.setTimeout(left > LONGEST ? () => this.wait() : () => this.fire(),
                                       Math.min(Math.max(0, left), LONGEST));
  }

  private fire(): void {
    this.timer = undefined;
    this.tick();
    this.step();
  }
}
