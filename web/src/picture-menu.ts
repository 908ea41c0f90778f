// A view's picture menu: a right click on the view (on the chart, one that
// does not drag) opens it; the menu and the SVG writer come in a module of
// their own (pictures.ts), loaded the first time, so the page's start does
// not carry them.
export interface PictureView {
  readonly canvas: HTMLCanvasElement;
  // Draws the view as shown onto `c`, in the canvas's CSS pixels.
  paintOn(c: CanvasRenderingContext2D): void;
  // A picture larger than the canvas (the orbit view with its legend): its
  // size in CSS pixels, and its pixels for the PNG.
  size?(): { width: number; height: number };
  picture?(): HTMLCanvasElement;
}

// A check item a view's menu offers besides its pictures.
export interface MenuToggle {
  readonly text: string;
  checked(): boolean;
  toggle(): void;
}
// The check items of each view's menu, by the view's pictures' name (the
// chart's trace, in supervisor mode).
export const menuToggles = new Map<string, MenuToggle[]>();

// The menu of a view's pictures at (x, y) in the window (for a view whose
// own menu offers it).
export function openPictureMenuAt(view: () => PictureView | null, name: string, print: () => (() => void) | null,
                                  x: number, y: number): void {
  const v = view();
  if (v) void import("./pictures").then((m) => m.openPictureMenu(v, name, x, y, print(), menuToggles.get(name) ?? []));
}

export function bindPictureMenu(view: () => PictureView | null, canvas: HTMLCanvasElement, name: string,
                                print: () => (() => void) | null, dragsWithRight = false): void {
  const open = (x: number, y: number) => openPictureMenuAt(view, name, print, x, y);
  if (!dragsWithRight) {
    canvas.addEventListener("contextmenu", (e) => {
      e.preventDefault();
      open(e.clientX, e.clientY);
    });
    return;
  }
  // The right button scrolls the chart: the menu comes on a release where
  // it went down.
  let down: { x: number; y: number } | null = null;
  canvas.addEventListener("pointerdown", (e) => {
    if (e.button === 2) down = { x: e.clientX, y: e.clientY };
  });
  canvas.addEventListener("pointerup", (e) => {
    if (e.button !== 2 || !down) return;
    const still = Math.abs(e.clientX - down.x) + Math.abs(e.clientY - down.y) < 4;
    down = null;
    if (still) open(e.clientX, e.clientY);
  });
}
