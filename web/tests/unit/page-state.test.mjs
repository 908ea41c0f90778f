// The page's state: whom each change is told to, and when.
import assert from "node:assert/strict";
import test from "node:test";
import { PageState } from "./out/page-state.js";

test("a change is told to its event's listeners, in order; the same value again only for the planet", () => {
  const state = new PageState();
  const told = [];
  for (const event of ["planet", "animating", "delay", "bubbleAngle"]) {
    state.on(event, (v) => told.push(`${event}=${v}`));
  }
  state.on("delay", (v) => told.push(`second delay listener=${v}`));
  assert.deepEqual([state.planet, state.animating, state.delay, state.bubbleAngle], ["Mars", false, 20, null]);

  const steps = [
    [() => (state.animating = false), []],
    [() => (state.animating = true), ["animating=true"]],
    [() => (state.delay = 20), []],
    [() => (state.delay = 4294967295), ["delay=4294967295", "second delay listener=4294967295"]],
    [() => (state.bubbleAngle = "7.962"), ["bubbleAngle=7.962"]],
    [() => (state.bubbleAngle = "7.962"), []],
    [() => (state.bubbleAngle = null), ["bubbleAngle=null"]],
    [() => (state.planet = "Mars"), ["planet=Mars"]],
    [() => (state.planet = "Venus"), ["planet=Venus"]],
    [() => (state.planet = "Venus"), ["planet=Venus"]],
  ];
  steps.forEach(([set, expected], i) => {
    told.length = 0;
    set();
    assert.deepEqual(told, expected, `step ${i}`);
  });
  assert.deepEqual([state.planet, state.animating, state.delay, state.bubbleAngle], ["Venus", true, 4294967295, null]);
});

test("a new moment: what is heard of it, and whether the animation goes on", () => {
  const cases = [
    { animating: false, atEnd: false, heard: "moment", after: false },
    { animating: false, atEnd: true, heard: "moment", after: false },
    { animating: true, atEnd: false, heard: "nothing", after: true },
    { animating: true, atEnd: true, heard: "animationEnded", after: false },
  ];
  for (const { animating, atEnd, heard, after } of cases) {
    const state = new PageState();
    state.animating = animating;
    const told = [];
    state.on("animating", (on) => told.push(on));
    assert.equal(state.moved(atEnd), heard, `animating ${animating}, at the end ${atEnd}`);
    assert.equal(state.animating, after, `animating ${animating}, at the end ${atEnd}`);
    assert.deepEqual(told, animating === after ? [] : [after], `animating ${animating}, at the end ${atEnd}`);
  }
});
