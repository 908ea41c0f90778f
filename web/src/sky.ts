// The path of Mars on the sky over the slider's span, twice: the real Mars
// (longitude from its place on the date given, across; ecliptic latitude,
// up) and the circular model (its angle across, on the ecliptic), as the
// desktop's orbit window shows it below the orbits once a date is given:
// degree scales on both axes, the months and the stations marked along the
// real path, the present moment on both, and how much latitude is stretched
// said when it is. The points come from the model's real sky; here they are
// only drawn.
import { layout } from "./layout";
import { pixelRatio } from "./screens";
import type { ChartAxes, Model, SkyPaths } from "./model";

type Point = { x: number; y: number };
const style = layout.orbitView.style;
const words = layout.skyWords;

// A degree value as the desktop labels it: up to four significant digits.
const degrees = (v: number) => `${Number(v.toPrecision(4))}\u00B0`;

export class SkyView {
  paths: SkyPaths | null = null;
  realNow: Point | null = null;
  modelNow: Point | null = null;
  planet = "Mars";  // whose circular model the model's path is (the real path is Mars's)
  private readonly context: CanvasRenderingContext2D;

  // `model` gives the stretch, `axes` the scales' ticks, as the desktop has them.
  constructor(readonly canvas: HTMLCanvasElement, private readonly model: Model, private readonly axes: ChartAxes,
              private readonly font: string,
              private readonly fontHeight: number) {
    this.context = canvas.getContext("2d")!;
    canvas.setAttribute("role", "img");
    canvas.setAttribute("aria-label", words.name);
    new ResizeObserver(() => this.paint()).observe(canvas, { box: "device-pixel-content-box" });
  }

  setPaths(paths: SkyPaths): void {
    this.paths = paths;
    const stations = paths.marks.filter((m) => m.station).map((m) => `; ${m.text}`).join("");
    this.canvas.setAttribute("aria-description", words.description.replace("%1", String(paths.real.length))
      .replace("%2", String(paths.model.length)).replace("%3", stations) +
      (this.planet === "Mars" ? "" : words.marsOnly.replace("%1", this.planet)));
    this.paint();
  }

  paint(): void {
    const ratio = pixelRatio(this.canvas);
    const width = this.canvas.clientWidth, height = this.canvas.clientHeight;
    if (width === 0 || height === 0 || !this.paths) return;
    this.canvas.width = Math.round(width * ratio);
    this.canvas.height = Math.round(height * ratio);
    const c = this.context;
    c.setTransform(ratio, 0, 0, ratio, 0, 0);
    c.fillStyle = style.sky;
    c.fillRect(0, 0, width, height);
    const em = this.fontHeight;
    c.font = this.font;
    const paths = this.paths;
    const shown = paths.shown;
    // Room for the caption above, the longitudes below and the latitudes left.
    const labelWidth = c.measureText("-00.0\u00B0").width + em / 2;
    const plot = { left: labelWidth, top: 1.5 * em, right: width - em, bottom: height - 1.5 * em };
    const plotWidth = plot.right - plot.left, plotHeight = plot.bottom - plot.top;
    if (plotWidth < 2 || plotHeight < 2) return;
    const shownWidth = shown.right - shown.left, shownHeight = shown.top - shown.bottom;
    const stretch = this.model.skyStretch(shown, plotWidth, plotHeight);
    // Longitude grows to the right, as the chart's angle does; latitude up.
    const toPixel = (d: Point): Point => ({
      x: plot.left + ((d.x - shown.left) / shownWidth) * plotWidth,
      y: plot.bottom - ((d.y - shown.bottom) / shownHeight) * plotHeight,
    });
    const line = (a: Point, b: Point) => {
      c.beginPath();
      c.moveTo(a.x, a.y);
      c.lineTo(b.x, b.y);
      c.stroke();
    };
    // The degree scales: faint lines at round values, labelled.
    const grid = style.ring.replace(/,[\d.]+\)$/, ",0.275)");
    c.lineWidth = 1;
    c.fillStyle = style.text;
    c.textBaseline = "top";
    c.textAlign = "center";
    for (const { value: x } of this.axes.ticks(shown.left, shown.right, Math.max(2, Math.trunc(plotWidth / (4 * em))))) {
      const at = toPixel({ x, y: shown.top });
      c.strokeStyle = grid;
      line({ x: at.x, y: plot.top }, { x: at.x, y: plot.bottom });
      c.fillText(degrees(x), at.x, plot.bottom + em / 8);
    }
    c.textBaseline = "middle";
    c.textAlign = "right";
    for (const { value: y } of this.axes.ticks(shown.bottom, shown.top, Math.max(3, Math.trunc(plotHeight / (1.5 * em))))) {
      const at = toPixel({ x: shown.left, y });
      c.strokeStyle = grid;
      line({ x: plot.left, y: at.y }, { x: plot.right, y: at.y });
      c.fillText(degrees(y), labelWidth - em / 4, at.y);
    }
    c.strokeStyle = style.ring;  // the ecliptic
    c.setLineDash([1, 2]);
    line(toPixel({ x: shown.left, y: 0 }), toPixel({ x: shown.right, y: 0 }));
    c.setLineDash([]);
    const trace = (points: Point[], colour: string) => {
      c.strokeStyle = colour;
      c.lineWidth = 1.5;
      c.lineJoin = c.lineCap = "round";
      c.beginPath();
      for (const p of points.filter((q) => isFinite(q.x) && isFinite(q.y)).map(toPixel)) c.lineTo(p.x, p.y);
      c.stroke();
    };
    trace(paths.model, style.mars);
    trace(paths.real, style.trail);

    // The months and the stations along the real path; a label that would
    // cover one already written is left out (the stations go first).
    const taken: { left: number; top: number; right: number; bottom: number }[] = [];
    c.textAlign = "left";
    c.textBaseline = "middle";
    for (const stations of [true, false]) {
      for (const mark of paths.marks) {
        const d = paths.real[mark.index];
        if (mark.station !== stations || !d || !isFinite(d.x) || !isFinite(d.y)) continue;
        const at = toPixel(d);
        const w = c.measureText(mark.text).width;
        let cy = at.y - em * 0.8;
        if (cy - em / 2 < plot.top) cy = at.y + em * 0.8;  // above the point, or below it near the top
        const left = Math.min(Math.max(at.x - w / 2, 0), width - w);
        const box = { left, top: cy - em / 2, right: left + w, bottom: cy + em / 2 };
        c.strokeStyle = stations ? style.reference : style.trail;
        c.lineWidth = stations ? 1.5 : 1;
        c.beginPath();
        c.arc(at.x, at.y, stations ? 0.3 * em : 0.15 * em, 0, 2 * Math.PI);
        c.stroke();
        if (taken.some((t) => t.left < box.right && box.left < t.right && t.top < box.bottom && box.top < t.bottom)) continue;
        taken.push(box);
        c.fillStyle = stations ? style.reference : style.text;
        c.fillText(mark.text, box.left, cy);
      }
    }
    for (const [now, colour] of [[this.modelNow, style.mars], [this.realNow, style.trail]] as const) {
      if (!now || !isFinite(now.x) || !isFinite(now.y)) continue;
      const at = toPixel(now);
      c.fillStyle = colour;
      c.beginPath();
      c.arc(at.x, at.y, 0.3 * em, 0, 2 * Math.PI);
      c.fill();
    }
    // How many times taller than wide a degree is drawn, when it is.
    let caption = this.planet === "Mars" ? words.caption : words.captionMarsOnly.replace("%1", this.planet);
    if (stretch !== "") caption += words.stretched.replace("%1", stretch);
    c.fillStyle = style.text;
    c.textBaseline = "top";
    c.fillText(caption, em / 2, em / 4, width - em);
  }
}
