// The form on every screen. Where the desktop's form fits and the screen is
// not a phone's or a tablet's, it keeps the desktop's arrangement, grown in
// whole steps (every one-pixel line stays whole) as far as the window has
// room for it; on a narrow or short screen, and on a touch screen up to a
// tablet's width, the same controls stand in one column (screens.css) with
// their text at least 16 px. Both are a zoom of the form, so its text,
// lines and canvases grow together; the canvases draw at the size shown
// (pixelRatio). A window that changes size or turns changes only the
// arrangement: the moment, the animation and an open dialog stay.
import "./screens.css";
import { layout } from "./layout";

const TABLET_QUERY = "(pointer: coarse) and (max-width: 1279px)";
const SMALLEST_TEXT = 16;

export type Arrangement = { column: boolean; zoom: number };

// What a window of this size (in CSS pixels) gets.
export function arrangement(width: number, height: number, tablet: boolean): Arrangement {
  const { width: w, height: h } = layout.client;
  if (tablet || width < w || height < h) return { column: true, zoom: SMALLEST_TEXT / layout.font.pixelSize };
  return { column: false, zoom: Math.max(1, Math.floor(Math.min(width / w, height / h))) };
}

// Device pixels per CSS pixel of an element's own drawing: the screen's,
// times the zoom it is shown at.
export function pixelRatio(element: Element): number {
  return (window.devicePixelRatio || 1) * (element.currentCSSZoom || 1);
}

// The size a control is shown at, in its own pixels (0 x 0 on a hidden
// page). Outside the column every control keeps the size page.ts gives it,
// read without the page being laid out first (the start draws the chart
// before the browser lays the page out); in the column, as laid out.
export function shownSize(element: HTMLElement): { width: number; height: number } {
  if (element.closest("[hidden]")) return { width: 0, height: 0 };
  if (document.documentElement.dataset.arrangement === "column" || !element.style.width)
    return { width: element.clientWidth, height: element.clientHeight };
  return { width: parseFloat(element.style.width), height: parseFloat(element.style.height) };
}

// The zoom an element is shown at (a pointer's move over it, in the
// element's own pixels, is the move on the screen divided by it).
export function zoomOf(element: Element): number {
  return element.currentCSSZoom || 1;
}

// The desktop's rows in reading order (top to bottom, then left to right),
// for the column; a label followed on its row by a field is that field's
// caption, on a line of its own above it.
function readingOrder(form: HTMLElement): void {
  const containers = new Set<HTMLElement>();
  for (const e of form.querySelectorAll<HTMLElement>(".control")) containers.add(e.parentElement!);
  for (const container of containers) {
    const children = [...container.children].filter((e): e is HTMLElement => e.classList.contains("control"));
    // (From the places page.ts gives them: a hidden page has no layout.)
    const box = (e: HTMLElement) => ({ x: parseFloat(e.style.left), middle: parseFloat(e.style.top) + parseFloat(e.style.height) / 2 });
    const boxes = new Map(children.map((e) => [e, box(e)]));
    const sameRow = (a: HTMLElement, b: HTMLElement) => Math.abs(boxes.get(a)!.middle - boxes.get(b)!.middle) <= 4;
    children.sort((a, b) => (sameRow(a, b) ? boxes.get(a)!.x - boxes.get(b)!.x : boxes.get(a)!.middle - boxes.get(b)!.middle));
    children.forEach((e, i) => {
      e.style.setProperty("--order", String(i));
      const next = children[i + 1];
      const field = next && sameRow(e, next) && (next.tagName === "INPUT" || next.tagName === "SELECT");
      e.classList.toggle("caption-of-field", e.classList.contains("label") && Boolean(field));
    });
  }
}

// Arranges the form now and whenever the window's size changes.
export function fitScreen(form: HTMLElement): void {
  readingOrder(form);
  const tablet = matchMedia(TABLET_QUERY);
  const fit = () => {
    const a = arrangement(innerWidth, innerHeight, tablet.matches);
    const root = document.documentElement;
    root.dataset.arrangement = a.column ? "column" : a.zoom > 1 ? "grown" : "desktop";
    root.style.setProperty("--zoom", String(a.zoom));
    root.style.setProperty("--room", `${innerHeight / a.zoom}px`);  // the window's height in the form's pixels
  };
  addEventListener("resize", fit);
  tablet.addEventListener("change", fit);
  fit();
}
