// The animation's timer against a clock the test moves by hand: when steps
// fall due, what a late step, a new delay, a stop and the delay's extremes do.
import assert from "node:assert/strict";
import test from "node:test";
import { AnimationTimer } from "./out/animation-timer.js";
import { PageState } from "./out/page-state.js";

class FakeClock {
  t = 0;
  pending = new Map();  // id -> { at, f }
  nextId = 1;
  now() { return this.t; }
  setTimeout(f, ms) {
    this.pending.set(this.nextId, { at: this.t + ms, f });
    return this.nextId++;
  }
  clearTimeout(id) { this.pending.delete(id); }
  // When the timeouts now pending are due, earliest first.
  dues() { return [...this.pending.values()].map((p) => p.at).sort((a, b) => a - b); }
  // Fires the earliest timeout, `late` ms after it is due.
  fireNext(late = 0) {
    const [id, p] = [...this.pending].sort((a, b) => a[1].at - b[1].at)[0];
    this.pending.delete(id);
    this.t = p.at + late;
    p.f();
  }
  // Fires every timeout due up to `until`, on time.
  runUntil(until) {
    while (this.pending.size > 0 && this.dues()[0] <= until) this.fireNext();
    this.t = until;
  }
}

// A timer whose steps are noted (and then handed to `onStep`, if given).
function setUp(delay, { start = 0, onStep = () => {} } = {}) {
  const clock = new FakeClock();
  clock.t = start;
  const state = new PageState();
  state.delay = delay;
  const steps = [];
  new AnimationTimer(state, () => {
    steps.push(clock.now());
    onStep(state, clock);
  }, clock);
  return { clock, state, steps };
}

test("steps fall due a whole number of periods after the start, also after a late one", () => {
  const { clock, state, steps } = setUp(20, { start: 1000 });
  state.animating = true;
  clock.runUntil(1060);
  assert.deepEqual(steps, [1020, 1040, 1060]);
  clock.fireNext(15);  // due at 1080, fired at 1095
  assert.deepEqual(clock.dues(), [1100]);
  clock.runUntil(1140);
  assert.deepEqual(steps, [1020, 1040, 1060, 1095, 1100, 1120, 1140]);
});

test("the delay as the timer takes it: the first step's time, or none", () => {
  const longest = 2 ** 31 - 1;
  const cases = [
    { delay: 20, first: 20 },
    { delay: 1, first: 1 },
    { delay: 0, first: null },  // no steps, the animation stays on
    { delay: longest, first: longest },
    { delay: longest + 1, first: longest },
    { delay: 4294967295, first: longest },  // -1 taken as unsigned
  ];
  for (const { delay, first } of cases) {
    const { clock, state, steps } = setUp(delay);
    state.animating = true;
    assert.deepEqual(clock.dues(), first === null ? [] : [first], `delay ${delay}`);
    clock.runUntil(first ?? 10 * longest);
    assert.deepEqual(steps, first === null ? [] : [first], `delay ${delay}`);
    assert.equal(state.animating, true, `delay ${delay}`);
  }
});

test("a new delay starts the period again while the animation runs, and waits for the next one otherwise", () => {
  const { clock, state, steps } = setUp(20);
  state.animating = true;
  clock.runUntil(15);
  state.delay = 50;
  assert.deepEqual(clock.dues(), [65]);
  clock.runUntil(115);
  assert.deepEqual(steps, [65, 115]);
  state.delay = 0;
  assert.deepEqual(clock.dues(), []);

  state.animating = false;
  state.delay = 30;
  assert.deepEqual(clock.dues(), []);
  clock.t = 200;
  state.animating = true;
  assert.deepEqual(clock.dues(), [230]);
});

test("the animation's end leaves no step pending: stopped from outside, or by its own step", () => {
  const { clock, state, steps } = setUp(20);
  state.animating = true;
  clock.runUntil(50);
  state.animating = false;
  assert.deepEqual(clock.dues(), []);
  clock.runUntil(500);
  assert.deepEqual(steps, [20, 40]);

  // A step sees the next one scheduled; ending the animation there takes it back.
  const ending = setUp(10, {
    onStep: (state, clock) => {
      assert.equal(clock.dues().length, 1, "the next step is already scheduled");
      if (clock.now() === 30) state.animating = false;
    },
  });
  ending.state.animating = true;
  ending.clock.runUntil(1000);
  assert.deepEqual(ending.steps, [10, 20, 30]);
  assert.deepEqual(ending.clock.dues(), []);
});

test("starting again while running restarts the period from now, with one step pending", () => {
  const { clock, state, steps } = setUp(20);
  state.animating = true;
  clock.runUntil(30);
  state.animating = false;
  state.animating = true;
  assert.deepEqual(clock.dues(), [50]);
  clock.runUntil(50);
  assert.deepEqual(steps, [20, 50]);
});
