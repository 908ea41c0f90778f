// The canvases' paints after a change: in a task of their own right after
// the one that made the change, once however many changes that task made
// (a step of the slider shows at once in the page's texts, its drawing
// right after, before the next frame; not in the frame's own task, which
// would then hold off the page's answers longer). painted() tells when
// every paint asked for is done.
export interface Painted {
  paint(): void;
}

const pending = new Set<Painted>();
let done: Promise<void> | null = null;
// (A message, not a timeout: the browser delays a timeout set from within
// a chain of them, as the animation's steps are, by 4 ms.)
const channel = new MessageChannel();
let resolve = () => {};
channel.port1.onmessage = () => {
  done = null;
  const views = [...pending];
  pending.clear();
  try {
    for (const v of views) v.paint();
  } finally {
    resolve();
  }
};

export function paintSoon(view: Painted): void {
  pending.add(view);
  if (done) return;
  done = new Promise((r) => (resolve = r));
  channel.port2.postMessage(null);
}

// Resolves once the paints asked for so far are done.
export function painted(): Promise<void> {
  return done ?? Promise.resolve();
}
