// The path of the planet on the sky over the slider's span, twice: the real
// planet (the preset's; longitude from its place on the date given, across;
// ecliptic latitude, up) and the circular model (its angle across, on the
// ecliptic), as the desktop's orbit window shows it below the orbits once a
// date is given:
// degree scales on both axes, the months and the stations marked along the
// real path, the present moment on both, and how much latitude is stretched
// said when it is; the bright stars behind, the brightest named, and the
// constellation the planet is in. Its context menu (a right click, a long press,
// the menu key or Shift+F10 in the orbit window)
// turns it as seen outdoors, as the desktop's does; the caption and the
// description say which view it is and where east is. The points come from
// the model's real sky, where each thing goes from the core's layout of the
// view; here they are only drawn.
import { layout } from "./layout";
import { pixelRatio } from "./screens";
import type { Model, SkyPaths } from "./model";

// The page's own words of the view's menu.
const SKY_MENU_TEXTS = { picture: "Save or copy the picture\u2026" };

type Point = { x: number; y: number };
const style = layout.orbitView.style;
const words = layout.skyWords;

export class SkyView {
  paths: SkyPaths | null = null;
  realNow: Point | null = null;
  modelNow: Point | null = null;
  planet = "Mars";  // whose circular model the model's path is (the real path is the model's real sky's planet's)
  facing = 0;  // as a map
  // Told when the view was turned (the chart's title follows).
  onFacing: ((facing: number) => void) | null = null;
  // The view's pictures, offered last in its menu (at the menu's place).
  onPictureMenu: ((x: number, y: number) => void) | null = null;
  private menu: HTMLElement | null = null;
  private readonly context: CanvasRenderingContext2D;
  private widths: number[] = [];  // the latitudes' room and the paths' marks' texts, measured once per paths

  // `model` lays the view out, as the desktop's view is laid out.
  constructor(readonly canvas: HTMLCanvasElement, private readonly model: Model, private readonly font: string,
              private readonly fontHeight: number) {
    this.context = canvas.getContext("2d")!;
    canvas.setAttribute("role", "img");
    canvas.setAttribute("aria-label", words.name);
    new ResizeObserver(() => this.paint()).observe(canvas, { box: "device-pixel-content-box" });
    canvas.addEventListener("contextmenu", (event) => {
      event.preventDefault();
      this.openMenu(event.clientX, event.clientY);
    });
    // The keyboard's menu keys in the orbit window open it at the view's
    // middle (the view takes no focus: the window's focus order stays).
    document.addEventListener("keydown", (event) => {
      if (canvas.hidden || !canvas.closest("dialog")?.open) return;
      if (!(event.key === "ContextMenu" || (event.shiftKey && event.key === "F10"))) return;
      event.preventDefault();
      const r = canvas.getBoundingClientRect();
      this.openMenu(r.left + r.width / 2, r.top + r.height / 2);
    });
  }

  // The three views, the one shown checked; a pick turns the view.
  openMenu(x: number, y: number): void {
    this.closeMenu();
    const menu = document.createElement("div");
    menu.className = "sky-menu";
    menu.setAttribute("role", "menu");
    Object.assign(menu.style, {
      position: "fixed", left: `${x}px`, top: `${y}px`, zIndex: "1000", display: "flex", flexDirection: "column",
      background: style.sky, border: `1px solid ${style.ring}`, padding: "2px",
    });
    for (let facing = 0; facing < 3; ++facing) {
      const item = document.createElement("button");
      item.type = "button";
      item.setAttribute("role", "menuitemradio");
      item.setAttribute("aria-checked", String(facing === this.facing));
      item.textContent = this.model.sky.facingChoice(facing);
      Object.assign(item.style, { color: style.text, background: "none", border: "none", textAlign: "left",
        font: this.font, padding: "4px 8px" });
      item.addEventListener("click", () => {
        this.closeMenu();
        this.setFacing(facing);
      });
      item.addEventListener("keydown", (event) => {
        if (event.key === "Escape") this.closeMenu();
      });
      menu.append(item);
    }
    const pictures = this.onPictureMenu;
    if (pictures) {
      const item = document.createElement("button");
      item.type = "button";
      item.setAttribute("role", "menuitem");
      item.textContent = SKY_MENU_TEXTS.picture;
      Object.assign(item.style, { color: style.text, background: "none", border: "none", textAlign: "left",
        font: this.font, padding: "4px 8px", borderTop: `1px solid ${style.ring}` });
      item.addEventListener("click", () => {
        this.closeMenu();
        pictures(x, y);
      });
      item.addEventListener("keydown", (event) => {
        if (event.key === "Escape") this.closeMenu();
      });
      menu.append(item);
    }
    // In the orbit window (a modal dialog, above the rest of the page).
    (this.canvas.closest("dialog") ?? document.body).append(menu);
    this.menu = menu;
    (menu.children[this.facing] as HTMLElement).focus();
    setTimeout(() => document.addEventListener("pointerdown", (event) => {
      if (!menu.contains(event.target as Node)) this.closeMenu();
    }, { once: true }));
  }

  private closeMenu(): void {
    this.menu?.remove();
    this.menu = null;
  }

  setFacing(facing: number): void {
    this.facing = facing;
    if (this.paths) this.setPaths(this.paths);
    this.onFacing?.(facing);
  }

  // The constellation Mars is in at model time `time`: named in the corner
  // and said in the description when it changes.
  setConstellation(time: number): void {
    const before = this.constellation;
    this.constellation = this.model.sky.constellation(time);
    if (this.constellation !== before && this.paths) this.describe();
  }
  private constellation = "";

  private describe(): void {
    this.canvas.setAttribute("aria-description", this.model.sky.description(this.planet));
  }

  setPaths(paths: SkyPaths): void {
    this.paths = paths;
    this.model.sky.setFacing(this.facing);
    this.describe();
    const c = this.context;
    c.font = this.font;
    this.widths = [this.model.sky.latitudeRoom(), ...paths.marks.map((m) => m.text)].map((t) => c.measureText(t).width);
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
    this.paintOn(c);
  }

  // The view as shown, onto `c` in the canvas's pixels (also for pictures).
  paintOn(c: CanvasRenderingContext2D): void {
    const width = this.canvas.clientWidth, height = this.canvas.clientHeight;
    if (width === 0 || height === 0 || !this.paths) return;
    c.fillStyle = style.sky;
    c.fillRect(0, 0, width, height);
    c.font = this.font;
    const paths = this.paths;
    const sky = this.model.sky.layOut(width, height, this.fontHeight, this.widths, this.realNow, this.modelNow,
      this.planet);
    if (sky === null) return;
    const plot = sky.plot;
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
    for (const { at, label, labelRect } of sky.across) {
      c.strokeStyle = grid;
      line({ x: at, y: plot.top }, { x: at, y: plot.bottom });
      c.fillText(label, (labelRect.left + labelRect.right) / 2, labelRect.top);
    }
    c.textBaseline = "middle";
    c.textAlign = "right";
    for (const { at, label, labelRect } of sky.up) {
      c.strokeStyle = grid;
      line({ x: plot.left, y: at }, { x: plot.right, y: at });
      c.fillText(label, labelRect.right, (labelRect.top + labelRect.bottom) / 2);
    }
    // The stars behind the paths, the brightest named; the constellation.
    c.fillStyle = style.text;
    for (const star of sky.stars) {
      c.beginPath();
      c.arc(star.at.x, star.at.y, star.radius, 0, 2 * Math.PI);
      c.fill();
    }
    c.globalAlpha = 170 / 255;
    c.textAlign = "left";
    for (const star of sky.stars) {
      if (star.label) c.fillText(star.name, star.label.left, (star.label.top + star.label.bottom) / 2);
    }
    if (sky.constellation) {
      c.textAlign = "right";
      const r = sky.constellation.rect;
      c.fillText(sky.constellation.text, r.right, (r.top + r.bottom) / 2);
    }
    c.globalAlpha = 1;
    c.strokeStyle = style.ring;  // the ecliptic
    c.setLineDash([1, 2]);
    line(...sky.ecliptic);
    c.setLineDash([]);
    const trace = (points: Point[], colour: string) => {
      c.strokeStyle = colour;
      c.lineWidth = 1.5;
      c.lineJoin = c.lineCap = "round";
      c.beginPath();
      for (const p of points) c.lineTo(p.x, p.y);
      c.stroke();
    };
    trace(sky.model, style.mars);
    trace(sky.real, style.trail);

    // The months and the stations along the real path.
    c.textAlign = "center";
    c.textBaseline = "middle";
    for (const mark of sky.marks) {
      c.strokeStyle = mark.station ? style.reference : style.trail;
      c.lineWidth = mark.station ? 1.5 : 1;
      c.beginPath();
      c.arc(mark.at.x, mark.at.y, mark.radius, 0, 2 * Math.PI);
      c.stroke();
      if (!mark.label) continue;
      c.fillStyle = mark.station ? style.reference : style.text;
      c.fillText(paths.marks[mark.mark]?.text ?? "", (mark.label.left + mark.label.right) / 2,
        (mark.label.top + mark.label.bottom) / 2);
    }
    for (const [now, colour] of [[sky.modelNow, style.mars], [sky.realNow, style.trail]] as const) {
      if (!now) continue;
      c.fillStyle = colour;
      c.beginPath();
      c.arc(now.x, now.y, sky.nowRadius, 0, 2 * Math.PI);
      c.fill();
    }
    c.fillStyle = style.text;
    c.textAlign = "left";
    c.textBaseline = "top";
    c.fillText(sky.caption.text, sky.caption.left, sky.caption.top, sky.caption.width);
  }
}
