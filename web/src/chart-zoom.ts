// The chart's zoom and scroll, as the desktop's: the ranges the dragged
// rectangle shows, the ranges moved with the pointer, and the pointer's
// and fingers' events that ask for them.
import { valueAt, type Chart, type Range, type Rect } from "./chart";

// One axis between its pixels: the horizontal from the plot's left to its
// right, the vertical from its bottom up to its top.
interface Mapping extends Range {
  start: number;
  end: number;
}
const horizontal = (r: Range, plot: Rect): Mapping => ({ ...r, start: plot.left, end: plot.right });
const vertical = (r: Range, plot: Rect): Mapping => ({ ...r, start: plot.bottom, end: plot.top });

function toValue(m: Mapping, pixel: number): number {
  if (!(isFinite(m.minimum) && isFinite(m.maximum) && m.maximum > m.minimum) || m.end === m.start) return m.minimum;
  if (!isFinite(pixel)) return pixel;
  return valueAt((pixel - m.start) / (m.end - m.start), m);
}

function between(m: Mapping, a: number, b: number): Range {
  const [x, y] = [toValue(m, a), toValue(m, b)];
  return x <= y ? { minimum: x, maximum: y } : { minimum: y, maximum: x };
}

// The values under the pointer move with it: the range moves the other way.
function shifted(m: Mapping, pixels: number): Range {
  const minimum = toValue(m, m.start - pixels), maximum = toValue(m, m.end - pixels);
  return isFinite(minimum) && isFinite(maximum) ? { minimum, maximum } : { minimum: m.minimum, maximum: m.maximum };
}

// The chart's zoom and scroll, as the desktop's:
//  - a drag (left button, or one finger) that ends more than 16 pixels away
//    from its start both ways zooms when it ends to the right of its start
//    (both axes take the dragged rectangle's range); otherwise the ranges
//    saved at the first zoom or scroll come back, if any;
//  - a right-button drag (or two fingers) scrolls: the plot follows the
//    pointer while it is inside the plot area;
//  - the first zoom or scroll since start-up, or since saved ranges came
//    back, saves the ranges.
export class ChartZoom {
  static readonly MINIMUM_DRAG = 16;
  private start: { x: number; y: number } | null = null;
  private scrollLast: { x: number; y: number } | null = null;
  private saved: { bottom: Range; left: Range } | null = null;
  private readonly touches = new Map<number, { x: number; y: number }>();

  constructor(private readonly chart: Chart) {
    const canvas = chart.canvas;
    canvas.style.touchAction = "none";
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    canvas.addEventListener("pointerdown", (e) => this.down(e));
    canvas.addEventListener("pointermove", (e) => this.move(e));
    canvas.addEventListener("pointerup", (e) => this.up(e));
    canvas.addEventListener("pointercancel", (e) => {
      this.touches.delete(e.pointerId);
      this.start = this.scrollLast = this.chart.dragged = null;
      this.chart.paint();
    });
  }

  private at(e: PointerEvent): { x: number; y: number } {
    const r = this.chart.canvas.getBoundingClientRect();
    return { x: e.clientX - r.left, y: e.clientY - r.top };
  }

  // Two fingers scroll by the move of their midpoint.
  private midpoint(): { x: number; y: number } {
    const [a, b] = [...this.touches.values()];
    return { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 };
  }

  private down(e: PointerEvent): void {
    this.chart.canvas.setPointerCapture(e.pointerId);
    const at = this.at(e);
    if (e.pointerType === "touch") {
      this.touches.set(e.pointerId, at);
      if (this.touches.size === 2) {
        this.start = this.chart.dragged = null;  // a second finger: no zoom, a scroll
        this.scrollLast = this.midpoint();
        this.chart.paint();
        return;
      }
      if (this.touches.size > 2) return;
    }
    if (e.button === 0) this.start = at;
    else if (e.button === 2) this.scrollLast = at;
  }

  private move(e: PointerEvent): void {
    let at = this.at(e);
    if (e.pointerType === "touch" && this.touches.has(e.pointerId)) {
      this.touches.set(e.pointerId, at);
      if (this.touches.size === 2) at = this.midpoint();
    }
    if (this.start) {
      this.chart.dragged = normalized(this.start, at);
      this.chart.paint();
    }
    if (this.scrollLast) {
      const plot = this.chart.plot();
      const inside = at.x >= plot.left && at.x <= plot.right && at.y >= plot.top && at.y <= plot.bottom;
      const delta = { x: at.x - this.scrollLast.x, y: at.y - this.scrollLast.y };
      this.scrollLast = at;  // outside: no scroll; it resumes from where it re-enters
      if (!inside || (delta.x === 0 && delta.y === 0)) return;
      this.saveOnce();
      this.chart.bottom = shifted(horizontal(this.chart.bottom, plot), delta.x);
      this.chart.left = shifted(vertical(this.chart.left, plot), delta.y);
      this.chart.paint();
    }
  }

  private up(e: PointerEvent): void {
    const at = this.at(e);
    if (e.pointerType === "touch") {
      const fingers = this.touches.size;
      this.touches.delete(e.pointerId);
      if (fingers === 2) {
        this.scrollLast = null;
        return;
      }
    }
    if (e.button === 2 || e.pointerType === "touch") this.scrollLast = null;
    if (e.button !== 0 || !this.start) return;
    const start = this.start;
    this.start = this.chart.dragged = null;
    const dx = at.x - start.x, dy = at.y - start.y;
    if (Math.abs(dx) > ChartZoom.MINIMUM_DRAG && Math.abs(dy) > ChartZoom.MINIMUM_DRAG) {
      if (dx > 0) {
        const plot = this.chart.plot();
        const rect = normalized(start, at);
        this.saveOnce();
        this.chart.bottom = between(horizontal(this.chart.bottom, plot), rect.left, rect.right);
        this.chart.left = between(vertical(this.chart.left, plot), rect.bottom, rect.top);
      } else if (this.saved) {
        Object.assign(this.chart, this.saved);
        this.saved = null;
      }
    }
    this.chart.paint();
  }

  private saveOnce(): void {
    this.saved ??= { bottom: { ...this.chart.bottom }, left: { ...this.chart.left } };
  }
}

function normalized(a: { x: number; y: number }, b: { x: number; y: number }): Rect {
  return { left: Math.min(a.x, b.x), top: Math.min(a.y, b.y), right: Math.max(a.x, b.x), bottom: Math.max(a.y, b.y) };
}
