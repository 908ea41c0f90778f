// The orbit view: why the loop happens. Both orbits seen from above the Sun
// (or from Earth), the planets where the model puts them, the line of sight
// from Earth through Mars carried on to a ring of fixed stars, the chart's
// angle 0 on the ring, and the trail since the last "Animate" or Change.
// Where each thing stands comes from the model's own geometry (through the
// C interface); its words, colours and sizes from the window's layout. Here
// it is only drawn.
import { textsVersion } from "./i18n";
import { layout } from "./layout";
import { paintSoon } from "./frames";
import { pixelRatio } from "./screens";
import { ORBIT, type Model, type OrbitPoints, type Trail, type TrailSample } from "./model";

// What every view of the orbits shows: the parameters of the samples, the
// last one and the trail (the model's, kept in its module).
export class OrbitState {
  r1 = 0;
  r2 = 0;
  tetax0 = 0;
  angleText: string | null = null;  // the angle field's text for the last sample
  planet = "Mars";  // the planet the parameters were applied for
  readonly trail: Trail;
  readonly views = new Set<OrbitView>();

  constructor(model: Model) {
    this.trail = model.trail();
  }

  dispose(): void {
    this.trail.dispose();
  }

  restart(): void {
    this.trail.clear();
    this.angleText = null;
    this.changed();
  }

  add(position: number, planets: TrailSample["planets"], angleText: string, r1: number, r2: number,
      tetax0: number): void {
    Object.assign(this, { r1, r2, tetax0, angleText });
    this.trail.add(position, planets);
    this.changed();
  }

  get current(): TrailSample | undefined {
    return this.trail.current;
  }

  changed(): void {
    for (const view of this.views) view.stateChanged();
  }
}

type Point = { x: number; y: number };
const style = layout.orbitView.style;
const words = layout.orbitView.words;

export class OrbitView {
  frame: 0 | 1 = ORBIT.FRAME_SUN;
  onFrameChange: () => void = () => {};
  private readonly context: CanvasRenderingContext2D;
  private readonly layer = document.createElement("canvas");
  private layerKey = "";
  private trail = { generation: -1, drawn: 0, ring: null as Point | null, loop: null as Point | null };

  constructor(
    readonly canvas: HTMLCanvasElement,
    private readonly state: OrbitState,
    private readonly model: Model,
    private readonly font: string,
    private readonly fontHeight: number,
    // A view not on the page (a picture) has its size given.
    private readonly size?: { width: number; height: number },
  ) {
    this.context = canvas.getContext("2d")!;
    canvas.setAttribute("role", "img");
    canvas.setAttribute("aria-label", layout.orbitView.name);
    state.views.add(this);
    // A view on the page is drawn once it is laid out (its size known), and
    // again when its size changes, and when it shows again.
    if (size) this.stateChanged();
    else {
      canvas.setAttribute("aria-description", this.description());
      new ResizeObserver(() => this.paint()).observe(canvas, { box: "device-pixel-content-box" });
    }
  }

  toggleFrame(): void {
    this.frame = this.frame === ORBIT.FRAME_SUN ? ORBIT.FRAME_EARTH : ORBIT.FRAME_SUN;
    this.stateChanged();
    this.onFrameChange();
  }

  // The description at once; a view on the page drawn right after (frames.ts).
  stateChanged(): void {
    this.canvas.setAttribute("aria-description", this.description());
    if (this.size) this.paint();
    else paintSoon(this);
  }

  description(): string {
    const s = this.state;
    const frame = this.frame === ORBIT.FRAME_SUN ? words.seenSun : words.seenEarth;
    return this.model.orbitDescription(frame, words, s.planet, s.current ? s.angleText : null, s.trail.count);
  }

  private points(sample: TrailSample | undefined, width: number, height: number): OrbitPoints {
    const s = this.state;
    const [ex, ey, mx, my] = sample?.planets ?? [0, s.r1, 0, s.r2];
    return this.model.orbitView(this.frame, width, height, s.r1, s.r2, s.tetax0, ex, ey, mx, my);
  }

  // The background (sky, ring, words, and seen from above the Sun the
  // orbits and the Sun) with the trail on it: drawn anew when the size,
  // frame, parameters or the trail's start changed, else only extended by
  // the samples added since.
  private trailLayer(width: number, height: number, ratio: number): HTMLCanvasElement {
    const s = this.state;
    const key = [width, height, ratio, this.frame, s.r1, s.r2, s.tetax0, textsVersion()].join();
    const t = this.trail;
    if (key !== this.layerKey || t.generation !== s.trail.generation) {
      this.layerKey = key;
      this.layer.width = Math.round(width * ratio);
      this.layer.height = Math.round(height * ratio);
      const c = this.layer.getContext("2d")!;
      c.setTransform(ratio, 0, 0, ratio, 0, 0);
      this.paintBackground(c, width, height);
      Object.assign(t, { generation: s.trail.generation, drawn: 0, ring: null, loop: null });
    }
    this.drawTrail(this.layer.getContext("2d")!, t, width, height);
    return this.layer;
  }

  // The samples from t.drawn on, extending t's lines.
  private drawTrail(c: CanvasRenderingContext2D, t: OrbitView["trail"], width: number, height: number): void {
    const s = this.state;
    c.lineCap = "round";
    c.lineJoin = "round";
    // A segment from the line's last point, unless the new one is within a
    // pixel of it; a line's first point is a dot.
    const extend = (last: Point | null, p: Point, colour: string, width: number): Point | null => {
      if (!isFinite(p.x) || !isFinite(p.y)) return last;
      c.strokeStyle = colour;
      c.lineWidth = width;
      c.beginPath();
      if (!last) {
        c.moveTo(p.x, p.y);
        c.lineTo(p.x + 0.01, p.y);
      } else {
        if ((p.x - last.x) ** 2 + (p.y - last.y) ** 2 < 1) return last;
        c.moveTo(last.x, last.y);
        c.lineTo(p.x, p.y);
      }
      c.stroke();
      return p;
    };
    for (const sample of s.trail.samples(t.drawn)) {
      ++t.drawn;
      if (!sample.joined) t.ring = t.loop = null;  // a jump: a new line
      const p = this.points(sample, width, height);
      t.ring = extend(t.ring, p.star, style.trail, 2);
      if (this.frame === ORBIT.FRAME_EARTH) t.loop = extend(t.loop, p.mars, style.marsOrbit, 1);
    }
    c.lineCap = "butt";
    c.lineJoin = "miter";
  }

  private paintBackground(c: CanvasRenderingContext2D, width: number, height: number): void {
    const p = this.points(this.state.current, width, height);
    const corner = this.fontHeight / 2;
    c.clearRect(0, 0, width, height);
    c.fillStyle = style.sky;
    c.beginPath();
    c.roundRect(0.5, 0.5, width - 1, height - 1, corner);
    c.fill();
    c.strokeStyle = style.ring;
    c.lineWidth = 1;
    c.setLineDash([1, 2]);
    c.beginPath();
    c.arc(p.centre.x, p.centre.y, p.ring, 0, 2 * Math.PI);
    c.stroke();
    c.setLineDash([]);
    // Which frame, from which side; the scale where there is room beside
    // it.
    c.font = this.font;
    c.fillStyle = style.text;
    c.textBaseline = "top";
    const frameText = (this.frame === ORBIT.FRAME_SUN ? words.frameSun : words.frameEarth).split("\n");
    const scale = words.scale.split("\n");
    const widest = (lines: string[]) => Math.max(...lines.map((l) => c.measureText(l).width));
    const lines = (texts: string[], x: number, align: CanvasTextAlign) => {
      c.textAlign = align;
      texts.forEach((t, i) => c.fillText(t, x, corner / 2 + i * this.fontHeight));
    };
    lines(frameText, corner, "left");
    if (widest(frameText) + widest(scale) + 2 * corner < width - 2 * corner) lines(scale, width - corner, "right");
    if (this.frame === ORBIT.FRAME_SUN) this.paintOrbits(c, p);
  }

  private paintOrbits(c: CanvasRenderingContext2D, p: OrbitPoints): void {
    c.lineWidth = 1;
    for (const [radius, colour] of [[p.earthOrbit, style.earthOrbit], [p.marsOrbit, style.marsOrbit]] as const) {
      c.strokeStyle = colour;
      c.beginPath();
      c.arc(p.sun.x, p.sun.y, radius, 0, 2 * Math.PI);
      c.stroke();
    }
    this.disc(c, p.sun, style.sunEm * this.fontHeight, style.sun);
  }

  private disc(c: CanvasRenderingContext2D, at: Point, radius: number, colour: string): void {
    if (!isFinite(at.x) || !isFinite(at.y)) return;
    c.fillStyle = colour;
    c.beginPath();
    c.arc(at.x, at.y, radius, 0, 2 * Math.PI);
    c.fill();
  }

  paint(): void {
    const ratio = pixelRatio(this.canvas);
    const width = this.size?.width ?? this.canvas.clientWidth;
    const height = this.size?.height ?? this.canvas.clientHeight;
    if (width === 0 || height === 0) return;
    if (this.canvas.width !== Math.round(width * ratio)) this.canvas.width = Math.round(width * ratio);
    if (this.canvas.height !== Math.round(height * ratio)) this.canvas.height = Math.round(height * ratio);
    const c = this.context;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.clearRect(0, 0, this.canvas.width, this.canvas.height);
    c.drawImage(this.trailLayer(width, height, ratio), 0, 0);
    c.setTransform(ratio, 0, 0, ratio, 0, 0);
    this.drawTop(c, width, height);
  }

  // The view as shown, trail and all, drawn afresh onto `c` in the
  // canvas's pixels: for pictures (SVG).
  paintOn(c: CanvasRenderingContext2D): void {
    const width = this.size?.width ?? this.canvas.clientWidth;
    const height = this.size?.height ?? this.canvas.clientHeight;
    this.paintBackground(c, width, height);
    this.drawTrail(c, { generation: this.state.trail.generation, drawn: 0, ring: null, loop: null }, width, height);
    this.drawTop(c, width, height);
  }

  // Over the background and the trail: the moving Sun and orbits (seen
  // from Earth), the angle-0 mark, "east", the line of sight, the planets.
  private drawTop(c: CanvasRenderingContext2D, width: number, height: number): void {
    const s = this.state;
    const p = this.points(s.current, width, height);
    if (this.frame === ORBIT.FRAME_EARTH) this.paintOrbits(c, p);  // the Sun and the orbits move round Earth
    const line = (a: Point, b: Point) => {
      c.beginPath();
      c.moveTo(a.x, a.y);
      c.lineTo(b.x, b.y);
      c.stroke();
    };
    const along = (from: Point, to: Point, f: number): Point => ({ x: from.x + (to.x - from.x) * f, y: from.y + (to.y - from.y) * f });
    c.strokeStyle = style.reference;
    c.lineWidth = 1.5;
    line(p.zero, along(p.centre, p.zero, 1.08));
    // Which way direct motion runs, where the line of sight meets the ring.
    c.font = this.font;
    const east = this.model.orbitEast(this.frame, width, height, s.r1, s.r2, s.tetax0,
                                      s.current?.planets ?? [0, s.r1, 0, s.r2], c.measureText(words.east).width,
                                      this.fontHeight);
    c.strokeStyle = c.fillStyle = style.text;
    c.lineWidth = 1;
    const d = { x: east.head.x - east.tail.x, y: east.head.y - east.tail.y };
    line(east.tail, east.head);
    line(east.head, { x: east.head.x - 0.35 * d.x - 0.3 * d.y, y: east.head.y - 0.35 * d.y + 0.3 * d.x });
    line(east.head, { x: east.head.x - 0.35 * d.x + 0.3 * d.y, y: east.head.y - 0.35 * d.y - 0.3 * d.x });
    c.textAlign = "center";
    c.textBaseline = "middle";
    c.fillText(words.east, east.text.x, east.text.y);
    c.textAlign = "left";
    if (!s.current) return;
    const em = this.fontHeight;
    if (isFinite(p.star.x)) {
      // The line of sight from Earth through Mars, an arrow towards the
      // stars; seen from above the Sun also the same direction from the
      // ring's centre, dashed, ending at Mars's mark among the stars.
      if (isFinite(p.sight.x)) {
        const tip = this.frame === ORBIT.FRAME_SUN ? along(p.mars, p.sight, 0.5) : p.sight;
        c.strokeStyle = style.sight;
        c.lineWidth = 1;
        line(p.earth, tip);
        const length = Math.hypot(tip.x - p.earth.x, tip.y - p.earth.y);
        if (length > 0) {
          const u = { x: (tip.x - p.earth.x) / length, y: (tip.y - p.earth.y) / length };
          const head = 0.35 * em;
          line(tip, { x: tip.x - head * u.x - 0.6 * head * u.y, y: tip.y - head * u.y + 0.6 * head * u.x });
          line(tip, { x: tip.x - head * u.x + 0.6 * head * u.y, y: tip.y - head * u.y - 0.6 * head * u.x });
        }
      }
      if (this.frame === ORBIT.FRAME_SUN) {
        const rim = Math.min(0.9, (style.sunEm * em + 1) / p.ring);  // from the Sun's rim
        c.strokeStyle = style.sight;
        c.lineWidth = 1;
        c.setLineDash([4, 2]);
        line(along(p.centre, p.star, rim), p.star);
        c.setLineDash([]);
      }
      c.strokeStyle = style.mars;
      c.lineWidth = 2.5;
      c.lineCap = "round";
      line(along(p.centre, p.star, 0.95), along(p.centre, p.star, 1.08));
      c.lineCap = "butt";
    }
    this.disc(c, p.earth, style.planetEm * em, style.earth);
    this.disc(c, p.mars, style.planetEm * em, style.mars);
    if (s.angleText) {
      c.font = this.font;
      c.fillStyle = style.text;
      c.textAlign = "right";
      c.textBaseline = "bottom";
      c.fillText(`${s.angleText}\u00B0`, width - em / 2, height - em / 4);
      c.textAlign = "left";
    }
  }
}

// The legend: what each colour and line stands for, and what is not to
// scale, for the frame shown and the planet applied.
export function fillLegend(list: HTMLElement, frame: 0 | 1, fontHeight: number, planet: string): void {
  const entries = frame === ORBIT.FRAME_SUN ? layout.orbitView.legendSun : layout.orbitView.legendEarth;
  list.replaceChildren();
  for (const e of entries) {
    const item = document.createElement("li");
    const swatch = document.createElement("canvas");
    const ratio = pixelRatio(list);
    const w = 2 * fontHeight, h = fontHeight;
    Object.assign(swatch, { width: w * ratio, height: h * ratio });
    Object.assign(swatch.style, { width: `${w}px`, height: `${h}px` });
    swatch.setAttribute("aria-hidden", "true");
    const c = swatch.getContext("2d")!;
    c.scale(ratio, ratio);
    c.strokeStyle = c.fillStyle = e.colour;
    c.lineWidth = e.swatch === "tick" ? e.size : e.swatch === "line" ? 2 : 1;
    c.beginPath();
    switch (e.swatch) {
      case "disc":
        c.arc(w / 2, h / 2, e.size * fontHeight, 0, 2 * Math.PI);
        c.fill();
        break;
      case "circle":
        c.arc(w / 2, h / 2 + h, h * 0.9, 1.15 * Math.PI, 1.85 * Math.PI);
        c.stroke();
        break;
      case "tick":
        c.moveTo(w / 2, 2);
        c.lineTo(w / 2, h - 2);
        c.stroke();
        break;
      default: {
        c.setLineDash(e.swatch === "dotted" ? [1, 2] : e.swatch === "dashed" ? [4, 2] : []);
        c.moveTo(2, h / 2);
        c.lineTo(w - 2, h / 2);
        if (e.swatch === "arrow") {
          c.moveTo(w - 2, h / 2);
          c.lineTo(w - 6, h / 2 - 3);
          c.moveTo(w - 2, h / 2);
          c.lineTo(w - 6, h / 2 + 3);
        }
        c.stroke();
      }
    }
    item.append(swatch, document.createTextNode(e.planetText.replace("%1", planet)));
    list.append(item);
  }
  const note = document.createElement("li");
  note.className = "note";
  note.textContent = layout.orbitView.words.notToScale;
  list.append(note);
}
