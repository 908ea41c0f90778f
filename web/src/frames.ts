// The canvases' paints after a change: in the next animation frame, once
// however many changes come before it (a finger on the slider may step it
// several times a frame), so that the change itself shows at once in the
// page's texts. painted() tells when every paint asked for is done.
export interface Painted {
  paint(): void;
}

const pending = new Set<Painted>();
let frame: Promise<void> | null = null;

export function paintSoon(view: Painted): void {
  pending.add(view);
  frame ??= new Promise((done) => requestAnimationFrame(() => {
    frame = null;
    const views = [...pending];
    pending.clear();
    for (const v of views) v.paint();
    done();
  }));
}

// Resolves once the paints asked for so far are done.
export function painted(): Promise<void> {
  return frame ?? Promise.resolve();
}
