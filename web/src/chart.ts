// The chart as the desktop draws it: a title, a white plot with a grey grid,
// ticks and labels on the bottom and left axes, and the red bubble of
// Mars's place (radius half a unit of the vertical axis, a circle); with the
// desktop's zoom and scroll (see ChartZoom).
export interface Range {
  minimum: number;
  maximum: number;
}

const style = {
  background: "#ffffff",
  panel: "#f0f0f0",
  frame: "#808080",
  grid: "#d8d8d8",
  axis: "#404040",
  text: "#000000",
  bubbleBorder: "rgba(0,0,0,0.376)",
  tickLength: 4,
  labelGap: 2,
  margin: 6,
  minTickSpacing: 40,
  zoomRect: "#000000",
};

// Round tick values from minimum to maximum: steps of 1, 2 or 5 times a
// power of ten, at most about maxTicks of them.
export function axisTicks(minimum: number, maximum: number, maxTicks: number): number[] {
  if (!(maximum > minimum) || maxTicks < 1 || !isFinite(minimum) || !isFinite(maximum)) return [minimum];
  const raw = (maximum - minimum) / maxTicks;
  let k = Math.floor(Math.log10(raw));
  while (10 ** k > raw) --k;
  while (10 ** (k + 1) <= raw) ++k;
  const magnitude = 10 ** k;
  let step = magnitude;
  for (const factor of [1, 2, 5, 10]) {
    step = factor * magnitude;
    if (step >= raw) break;
  }
  const ticks: number[] = [];
  const quotient = minimum / step;
  let first = Math.round(quotient);
  if (first < quotient) first += 1;
  const end = maximum + step * 1e-9;
  for (let n = first; ticks.length <= maxTicks + 1; n += 1) {
    const value = n * step;
    if (value > end) break;
    ticks.push(value === 0 ? 0 : value);
  }
  if (ticks.length === 0) ticks.push(minimum);
  return ticks;
}

// A tick's label: up to ten significant digits, as the desktop writes it.
export function tickLabel(value: number): string {
  return String(Number(value.toPrecision(10)));
}

interface Tick {
  value: number;
  label: string;
  x: number;
  y: number;
}

export class Chart {
  title: string;
  bottom: Range;
  left: Range;
  bubble: { x: number; y: number; radius: number } | null = null;
  dragged: Rect | null = null;  // the zoom rectangle being dragged
  private readonly context: CanvasRenderingContext2D;
  // The axes' layout and the background drawn from it, made again only
  // when the size, title or ranges change (not at every step of the slider).
  private laidOut: { key: string; layout: ReturnType<Chart["layout"]> } | null = null;
  private readonly background = document.createElement("canvas");

  constructor(
    readonly canvas: HTMLCanvasElement,
    private readonly font: string,
    private readonly fontHeight: number,
    title: string,
    bottom: Range,
    left: Range,
  ) {
    this.title = title;
    this.bottom = bottom;
    this.left = left;
    this.context = canvas.getContext("2d")!;
    // Drawn again when its size changes, and when its page shows again.
    new ResizeObserver(() => this.paint()).observe(canvas);
  }

  private layout(width: number, height: number) {
    const c = this.context;
    c.font = this.font;
    const fh = this.fontHeight;
    const labelWidth = (text: string) => Math.round(c.measureText(text).width);
    const titleHeight = this.title ? fh + style.margin : 0;
    const top = style.margin + titleHeight;
    const bottom = Math.max(top + 1, height - style.margin - fh - style.tickLength - style.labelGap);
    const vCount = Math.max(1, Math.trunc((bottom - top) / (2 * fh)));
    let widestV = labelWidth("-00.00");
    const vertical: Tick[] = axisTicks(this.left.minimum, this.left.maximum, vCount).map((value) => {
      const label = tickLabel(value);
      widestV = Math.max(widestV, labelWidth(label));
      return { value, label, x: 0, y: 0 };
    });
    let leftRoom = 0;
    let rightRoom = labelWidth("00") / 2;
    let plot = { left: 0, top, right: 0, bottom };
    let horizontal: Tick[] = [];
    for (let pass = 0; pass < 4; ++pass) {
      const left = style.margin + Math.max(widestV + style.tickLength + style.labelGap, leftRoom);
      const right = Math.max(left + 1, width - style.margin - rightRoom);
      plot = { left, top, right, bottom };
      const hCount = Math.max(1, Math.trunc((right - left) / style.minTickSpacing));
      let needLeft = 0;
      let needRight = 0;
      horizontal = axisTicks(this.bottom.minimum, this.bottom.maximum, hCount).map((value) => {
        const label = tickLabel(value);
        const half = labelWidth(label) / 2;
        const x = this.toX(value, plot);
        needLeft = Math.max(needLeft, half - (x - plot.left));
        needRight = Math.max(needRight, half - (plot.right - x));
        return { value, label, x: 0, y: 0 };
      });
      if (needLeft <= leftRoom && needRight <= rightRoom) break;
      leftRoom = Math.max(leftRoom, needLeft);
      rightRoom = Math.max(rightRoom, needRight);
    }
    const labelTop = plot.bottom + style.tickLength + style.labelGap;
    for (const tick of horizontal) {
      const w = labelWidth(tick.label);
      tick.x = Math.min(Math.max(this.toX(tick.value, plot) - w / 2, 0), Math.max(0, width - w));
      tick.y = labelTop;
    }
    for (const tick of vertical) {
      const w = labelWidth(tick.label);
      tick.x = plot.left - style.tickLength - style.labelGap - w;
      tick.y = this.toY(tick.value, plot) - fh / 2;
    }
    return { plot, horizontal, vertical };
  }

  // Everything but the bubble and the frame: panel, title, grid, ticks and
  // labels, drawn once per size, title and ranges (not at every step).
  private paintBackground(width: number, height: number, ratio: number): void {
    this.background.width = Math.round(width * ratio);
    this.background.height = Math.round(height * ratio);
    const c = this.background.getContext("2d")!;
    c.setTransform(ratio, 0, 0, ratio, 0, 0);
    const { plot, horizontal, vertical } = this.laidOut!.layout;
    c.fillStyle = style.panel;
    c.fillRect(0, 0, width, height);
    c.fillStyle = style.background;
    c.fillRect(plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top);
    c.font = this.font;
    c.textBaseline = "top";
    c.fillStyle = style.text;
    if (this.title) {
      c.textAlign = "center";
      c.fillText(this.title, width / 2, style.margin);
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

  private toX(value: number, plot: { left: number; right: number }): number {
    const span = this.bottom.maximum - this.bottom.minimum;
    return plot.left + ((value - this.bottom.minimum) / span) * (plot.right - plot.left);
  }

  private toY(value: number, plot: { top: number; bottom: number }): number {
    const span = this.left.maximum - this.left.minimum;
    return plot.bottom - ((value - this.left.minimum) / span) * (plot.bottom - plot.top);
  }

  paint(): void {
    const ratio = window.devicePixelRatio || 1;
    const width = this.canvas.clientWidth;
    const height = this.canvas.clientHeight;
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
    const { plot } = this.laidOut.layout;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.drawImage(this.background, 0, 0);
    c.setTransform(ratio, 0, 0, ratio, 0, 0);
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
    if (this.dragged) {
      const d = this.dragged;
      c.strokeStyle = style.zoomRect;
      c.setLineDash([3, 3]);
      c.strokeRect(d.left + 0.5, d.top + 0.5, d.right - d.left, d.bottom - d.top);
      c.setLineDash([]);
    }
  }
}

export interface Rect {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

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
  return m.minimum + ((pixel - m.start) / (m.end - m.start)) * (m.maximum - m.minimum);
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
