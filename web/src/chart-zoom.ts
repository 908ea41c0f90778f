// The chart's zoom and scroll, bound to the pointer's and fingers' events:
// what a drag or a scroll does to the ranges is the desktop's (ChartAxes,
// capi/mars_chart.h):
//  - a drag (left button, or one finger) that ends more than 16 pixels away
//    from its start both ways zooms when it ends to the right of its start
//    (both axes take the dragged rectangle's range); otherwise the ranges
//    saved at the first zoom or scroll come back, if any;
//  - a right-button drag (or two fingers) scrolls: the plot follows the
//    pointer while it is inside the plot area;
//  - the first zoom or scroll since start-up, or since saved ranges came
//    back, saves the ranges.
import type { Chart } from "./chart";
import { zoomOf } from "./screens";

export class ChartZoom {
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
      this.chart.axes.cancel();
      this.chart.dragged = null;
      this.chart.paint();
    });
  }

  private at(e: PointerEvent): { x: number; y: number } {
    const r = this.chart.canvas.getBoundingClientRect();
    const zoom = zoomOf(this.chart.canvas);
    return { x: (e.clientX - r.left) / zoom, y: (e.clientY - r.top) / zoom };
  }

  // Two fingers scroll by the move of their midpoint.
  private midpoint(): { x: number; y: number } {
    const [a, b] = [...this.touches.values()];
    return { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 };
  }

  private down(e: PointerEvent): void {
    this.chart.canvas.setPointerCapture(e.pointerId);
    const at = this.at(e);
    const axes = this.chart.axes;
    if (e.pointerType === "touch") {
      this.touches.set(e.pointerId, at);
      if (this.touches.size === 2) {
        axes.cancel();  // a second finger: no zoom, a scroll
        this.chart.dragged = null;
        const mid = this.midpoint();
        axes.scrollBegin(mid.x, mid.y);
        this.chart.paint();
        return;
      }
      if (this.touches.size > 2) return;
    }
    if (e.button === 0) axes.zoomBegin(at.x, at.y);
    else if (e.button === 2) axes.scrollBegin(at.x, at.y);
  }

  private move(e: PointerEvent): void {
    let at = this.at(e);
    if (e.pointerType === "touch" && this.touches.has(e.pointerId)) {
      this.touches.set(e.pointerId, at);
      if (this.touches.size === 2) at = this.midpoint();
    }
    const axes = this.chart.axes;
    axes.zoomMove(at.x, at.y);
    const dragged = axes.dragged();
    if (dragged) {
      this.chart.dragged = dragged;
      this.chart.paint();
    }
    axes.setPlot(this.chart.plot());
    if (axes.scrollMove(at.x, at.y)) this.chart.paint();
  }

  private up(e: PointerEvent): void {
    const at = this.at(e);
    const axes = this.chart.axes;
    if (e.pointerType === "touch") {
      const fingers = this.touches.size;
      this.touches.delete(e.pointerId);
      if (fingers === 2) {
        axes.scrollEnd();
        return;
      }
    }
    if (e.button === 2 || e.pointerType === "touch") axes.scrollEnd();
    if (e.button !== 0) return;
    axes.setPlot(this.chart.plot());
    axes.zoomEnd(at.x, at.y);
    this.chart.dragged = null;
    this.chart.paint();
  }
}
