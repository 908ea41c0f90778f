// The chart as the desktop draws it: a title, a white plot with a grey grid,
// ticks and labels on the bottom and left axes, and the red bubble of
// Mars's place (radius half a unit of the vertical axis, a circle); the
// zoom and scroll are chart-zoom.ts's. The axes' ranges, ticks, labels and
// the mapping between values and pixels and the layout (where the plot and
// each label go) are the desktop's (ChartAxes); here they are drawn.
import type { ChartAxes, ChartLayout, Range, Rect } from "./model";
import { pixelRatio, shownSize } from "./screens";

export type { Range, Rect };

const style = {
  background: "#ffffff",
  panel: "#f0f0f0",
  frame: "#808080",
  grid: "#d8d8d8",
  axis: "#404040",
  text: "#000000",
  bubbleBorder: "rgba(0,0,0,0.376)",
  tickLength: 4,
  zoomRect: "#000000",
};

// The trace of the last animation (chart-trace.ts), drawn under the bubble:
// its bubbles in the bubble's red at their opacity, and the marks of the
// loop ringed (at the radius of the bubble shown) with their labels above.
export interface ChartTraceShown {
  bubbles: { x: number; y: number; radius: number; opacity: number }[];
  marks: { x: number; y: number; radius: number; label: string }[];
}

export class Chart {
  title: string;
  bubble: { x: number; y: number; radius: number } | null = null;
  trace: ChartTraceShown | null = null;
  dragged: Rect | null = null;  // the zoom rectangle being dragged
  private readonly context: CanvasRenderingContext2D;
  // The axes' layout and the background drawn from it, made again only
  // when the size, title or ranges change (not at every step of the slider).
  private laidOut: { key: string; layout: ChartLayout } | null = null;
  private readonly background = document.createElement("canvas");

  constructor(
    readonly canvas: HTMLCanvasElement,
    readonly axes: ChartAxes,
    private readonly font: string,
    private readonly fontHeight: number,
    title: string,
    bottom: Range,
    left: Range,
  ) {
    this.title = title;
    axes.setRanges(bottom, left);
    this.context = canvas.getContext("2d")!;
    // Drawn again when its size changes, and when its page shows again.
    new ResizeObserver(() => this.paint()).observe(canvas, { box: "device-pixel-content-box" });
  }

  // Where everything goes: the core's layout, as the desktop's chart lays
  // itself out. Labels are written with a few characters only: the core is
  // given their advances in the canvas's font (measured afresh each time,
  // should the font have loaded since) and works out from them the width of
  // every label it tries.
  private layout(width: number, height: number): ChartLayout {
    const c = this.context;
    c.font = this.font;
    this.axes.setFont(this.fontHeight, [...this.axes.labelAlphabet].map((character) => c.measureText(character).width));
    return this.axes.layOut(width, height, this.title !== "");
  }

  // Everything but the bubble and the frame: panel, title, grid, ticks and
  // labels, drawn once per size, title and ranges (not at every step).
  private paintBackground(width: number, height: number, ratio: number): void {
    this.background.width = Math.round(width * ratio);
    this.background.height = Math.round(height * ratio);
    const c = this.background.getContext("2d")!;
    c.setTransform(ratio, 0, 0, ratio, 0, 0);
    this.drawBackground(c, width, height);
  }

  private drawBackground(c: CanvasRenderingContext2D, width: number, height: number): void {
    const { title, plot, horizontal, vertical } = this.laidOut!.layout;
    c.fillStyle = style.panel;
    c.fillRect(0, 0, width, height);
    c.fillStyle = style.background;
    c.fillRect(plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top);
    c.font = this.font;
    c.textBaseline = "top";
    c.fillStyle = style.text;
    if (this.title) {
      c.textAlign = "center";
      c.fillText(this.title, (title.left + title.right) / 2, title.top);
      c.textAlign = "left";
    }
    c.lineWidth = 1;
    const line = (x1: number, y1: number, x2: number, y2: number, colour: string) => {
      c.strokeStyle = colour;
      c.beginPath();
      c.moveTo(x1, y1);
      c.lineTo(x2, y2);
      c.stroke();
    };
    for (const tick of horizontal) {
      const x = this.toX(tick.value, plot);
      line(x, plot.top, x, plot.bottom, style.grid);
      line(x, plot.bottom, x, plot.bottom + style.tickLength, style.axis);
      c.fillText(tick.label, tick.x, tick.y);
    }
    for (const tick of vertical) {
      const y = this.toY(tick.value, plot);
      line(plot.left, y, plot.right, y, style.grid);
      line(plot.left - style.tickLength, y, plot.left, y, style.axis);
      c.fillText(tick.label, tick.x, tick.y);
    }
    line(plot.left, plot.bottom, plot.right, plot.bottom, style.axis);
    line(plot.left, plot.bottom, plot.left, plot.top, style.axis);
  }

  // The plot area, in pixels of the canvas.
  plot(): Rect {
    const p = this.laidOut?.layout.plot ?? this.layout(this.canvas.clientWidth, this.canvas.clientHeight).plot;
    return { left: p.left, top: p.top, right: p.right, bottom: p.bottom };
  }

  get bottom(): Range {
    return this.axes.bottom;
  }
  get left(): Range {
    return this.axes.left;
  }

  private toX(value: number, plot: { left: number; right: number }): number {
    return this.axes.toPixel(this.bottom, plot.left, plot.right, value);
  }

  private toY(value: number, plot: { top: number; bottom: number }): number {
    return this.axes.toPixel(this.left, plot.bottom, plot.top, value);
  }

  paint(): void {
    const ratio = pixelRatio(this.canvas);
    const { width, height } = shownSize(this.canvas);
    if (width === 0 || height === 0) return;  // hidden: drawn when it shows (see the constructor)
    if (this.canvas.width !== Math.round(width * ratio)) this.canvas.width = Math.round(width * ratio);
    if (this.canvas.height !== Math.round(height * ratio)) this.canvas.height = Math.round(height * ratio);
    const c = this.context;
    const key = [width, height, ratio, this.title, this.bottom.minimum, this.bottom.maximum, this.left.minimum,
                 this.left.maximum].join();
    if (this.laidOut?.key !== key) {
      this.laidOut = { key, layout: this.layout(width, height) };
      this.paintBackground(width, height, ratio);
    }
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.drawImage(this.background, 0, 0);
    c.setTransform(ratio, 0, 0, ratio, 0, 0);
    this.drawForeground(c);
  }

  // The chart as shown (without a zoom rectangle being dragged), drawn
  // afresh onto `c` in the canvas's pixels: for pictures (SVG).
  paintOn(c: CanvasRenderingContext2D): void {
    const width = this.canvas.clientWidth, height = this.canvas.clientHeight;
    this.laidOut = { key: "", layout: this.layout(width, height) };  // laid out again at the next paint
    this.drawBackground(c, width, height);
    this.drawForeground(c, false);
  }

  // Where a trace mark's label goes, as the desktop's chart puts it: centred
  // above the ring, its foot 2 pixels above the bubble, inside the plot area
  // across and below its top.
  traceLabelRect(mark: { x: number; y: number; radius: number; label: string }, width: number, plot: Rect): Rect {
    const cx = this.toX(mark.x, plot), cy = this.toY(mark.y, plot);
    const r = Math.abs(this.toY(mark.radius, plot) - this.toY(0, plot));
    const h = this.fontHeight;
    let left = cx - width / 2, top = cy - r - 2 - h;
    if (left + width > plot.right) left = plot.right - width;
    if (left < plot.left) left = plot.left;
    if (top < plot.top) top = plot.top;
    return { left, top, right: left + width, bottom: top + h };
  }

  private drawTrace(c: CanvasRenderingContext2D, trace: ChartTraceShown, plot: Rect): void {
    c.save();
    c.beginPath();
    c.rect(plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top);
    c.clip();
    const circle = (x: number, y: number, radius: number) => ({
      x: this.toX(x, plot), y: this.toY(y, plot), r: Math.abs(this.toY(radius, plot) - this.toY(0, plot)),
    });
    const shown = (p: { x: number; y: number; r: number }) => isFinite(p.x) && isFinite(p.y) && isFinite(p.r) &&
      Math.max(Math.abs(p.x), Math.abs(p.y), p.r) < 1e6;
    for (const b of trace.bubbles) {
      const p = circle(b.x, b.y, b.radius);
      if (!shown(p)) continue;
      c.beginPath();
      c.ellipse(p.x, p.y, p.r, p.r, 0, 0, 2 * Math.PI);
      c.fillStyle = `rgba(255,0,0,${b.opacity})`;
      c.fill();
    }
    c.font = this.font;
    c.lineWidth = 1;
    c.strokeStyle = c.fillStyle = style.text;
    c.textAlign = "center";
    c.textBaseline = "middle";
    for (const m of trace.marks) {
      const p = circle(m.x, m.y, m.radius);
      if (!shown(p)) continue;
      c.beginPath();
      c.ellipse(p.x, p.y, p.r + 2, p.r + 2, 0, 0, 2 * Math.PI);
      c.stroke();
      const label = this.traceLabelRect(m, c.measureText(m.label).width, plot);
      c.fillText(m.label, (label.left + label.right) / 2, (label.top + label.bottom) / 2);
    }
    c.textAlign = "left";
    c.textBaseline = "alphabetic";
    c.restore();
  }

  private drawForeground(c: CanvasRenderingContext2D, withDragged = true): void {
    const { plot } = this.laidOut!.layout;
    if (this.trace) this.drawTrace(c, this.trace, plot);
    if (this.bubble) {
      c.save();
      c.beginPath();
      c.rect(plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top);
      c.clip();
      const x = this.toX(this.bubble.x, plot);
      const y = this.toY(this.bubble.y, plot);
      const r = Math.abs(this.toY(this.bubble.radius, plot) - this.toY(0, plot));
      if (isFinite(x) && isFinite(y) && isFinite(r)) {
        c.beginPath();
        c.ellipse(x, y, r, r, 0, 0, 2 * Math.PI);
        c.fillStyle = "#ff0000";
        c.fill();
        c.strokeStyle = style.bubbleBorder;
        c.stroke();
      }
      c.restore();
    }
    c.strokeStyle = style.frame;
    c.strokeRect(plot.left + 0.5, plot.top + 0.5, plot.right - plot.left - 1, plot.bottom - plot.top - 1);
    if (this.dragged && withDragged) {
      const d = this.dragged;
      c.strokeStyle = style.zoomRect;
      c.setLineDash([3, 3]);
      c.strokeRect(d.left + 0.5, d.top + 0.5, d.right - d.left, d.bottom - d.top);
      c.setLineDash([]);
    }
  }
}
