// The views' pictures: PNG, the canvas's own pixels, and SVG, drawn by the
// view's own drawing code into a small canvas-to-SVG context that records
// the calls the views make; and the menu that saves them. Loaded on demand
// (see picture-menu.ts).
import type { MenuToggle, PictureView } from "./picture-menu";

// The menu's words (to move to the catalogs with the page's other texts).
const words = {
  png: "Save picture (PNG)",
  svg: "Save picture (SVG)",
  print: "Print worksheet\u2026",
};

const escape = (t: string) => t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
const n = (v: number) => (Math.round(v * 100) / 100).toString();

interface State {
  fillStyle: string; strokeStyle: string; lineWidth: number; lineCap: string; lineJoin: string; font: string;
  textAlign: string; textBaseline: string; dash: number[]; groups: number;
}

// The part of CanvasRenderingContext2D the views use, written as SVG.
class SvgContext {
  private readonly out: string[] = [];
  private path = "";
  private state: State = { fillStyle: "#000", strokeStyle: "#000", lineWidth: 1, lineCap: "butt", lineJoin: "miter",
                           font: "10px sans-serif", textAlign: "start", textBaseline: "alphabetic", dash: [], groups: 0 };
  private readonly saved: State[] = [];
  private clips = 0;
  private readonly measure = document.createElement("canvas").getContext("2d")!;

  constructor(readonly width: number, readonly height: number) {}

  get fillStyle() { return this.state.fillStyle; }
  set fillStyle(v: string) { this.state.fillStyle = v; }
  get strokeStyle() { return this.state.strokeStyle; }
  set strokeStyle(v: string) { this.state.strokeStyle = v; }
  get lineWidth() { return this.state.lineWidth; }
  set lineWidth(v: number) { this.state.lineWidth = v; }
  set lineCap(v: string) { this.state.lineCap = v; }
  set lineJoin(v: string) { this.state.lineJoin = v; }
  get font() { return this.state.font; }
  set font(v: string) { this.state.font = v; }
  set textAlign(v: string) { this.state.textAlign = v; }
  set textBaseline(v: string) { this.state.textBaseline = v; }
  setLineDash(d: number[]) { this.state.dash = [...d]; }
  measureText(t: string) { this.measure.font = this.state.font; return this.measure.measureText(t); }
  setTransform() {}  // pictures are drawn in CSS pixels
  scale() {}
  drawImage() {}
  clearRect() {}
  save() { this.saved.push({ ...this.state, groups: 0 }); this.state.groups = 0; }
  restore() {
    for (; this.state.groups > 0; --this.state.groups) this.out.push("</g>");
    const s = this.saved.pop();
    if (s) this.state = s;
  }
  beginPath() { this.path = ""; }
  moveTo(x: number, y: number) { this.path += `M${n(x)} ${n(y)}`; }
  lineTo(x: number, y: number) { this.path += `L${n(x)} ${n(y)}`; }
  closePath() { this.path += "Z"; }
  rect(x: number, y: number, w: number, h: number) { this.path += `M${n(x)} ${n(y)}h${n(w)}v${n(h)}h${n(-w)}Z`; }
  roundRect(x: number, y: number, w: number, h: number, r: number) {
    this.path += `M${n(x + r)} ${n(y)}H${n(x + w - r)}A${n(r)} ${n(r)} 0 0 1 ${n(x + w)} ${n(y + r)}V${n(y + h - r)}` +
      `A${n(r)} ${n(r)} 0 0 1 ${n(x + w - r)} ${n(y + h)}H${n(x + r)}A${n(r)} ${n(r)} 0 0 1 ${n(x)} ${n(y + h - r)}` +
      `V${n(y + r)}A${n(r)} ${n(r)} 0 0 1 ${n(x + r)} ${n(y)}Z`;
  }
  arc(x: number, y: number, r: number, a0: number, a1: number) { this.ellipse(x, y, r, r, 0, a0, a1); }
  ellipse(x: number, y: number, rx: number, ry: number, _rotation: number, a0: number, a1: number) {
    const at = (a: number) => `${n(x + rx * Math.cos(a))} ${n(y + ry * Math.sin(a))}`;
    const sweep = a1 - a0;
    this.path += `${this.path ? "L" : "M"}${at(a0)}`;
    if (Math.abs(sweep) >= 2 * Math.PI - 1e-9) {  // a whole turn: two halves
      this.path += `A${n(rx)} ${n(ry)} 0 1 1 ${at(a0 + Math.PI)}A${n(rx)} ${n(ry)} 0 1 1 ${at(a0)}`;
    } else {
      this.path += `A${n(rx)} ${n(ry)} 0 ${Math.abs(sweep) > Math.PI ? 1 : 0} 1 ${at(a1)}`;
    }
  }
  private stroked(): string {
    const s = this.state;
    return `fill="none" stroke="${s.strokeStyle}" stroke-width="${n(s.lineWidth)}" stroke-linecap="${s.lineCap}"` +
      ` stroke-linejoin="${s.lineJoin}"${s.dash.length ? ` stroke-dasharray="${s.dash.join(" ")}"` : ""}`;
  }
  fill() { if (this.path) this.out.push(`<path d="${this.path}" fill="${this.state.fillStyle}"/>`); }
  stroke() { if (this.path) this.out.push(`<path d="${this.path}" ${this.stroked()}/>`); }
  clip() {
    const id = `clip${++this.clips}`;
    this.out.push(`<clipPath id="${id}"><path d="${this.path}"/></clipPath><g clip-path="url(#${id})">`);
    ++this.state.groups;
  }
  fillRect(x: number, y: number, w: number, h: number) {
    this.out.push(`<rect x="${n(x)}" y="${n(y)}" width="${n(w)}" height="${n(h)}" fill="${this.state.fillStyle}"/>`);
  }
  strokeRect(x: number, y: number, w: number, h: number) {
    this.out.push(`<rect x="${n(x)}" y="${n(y)}" width="${n(w)}" height="${n(h)}" ${this.stroked()}/>`);
  }
  fillText(text: string, x: number, y: number) {
    const s = this.state;
    const anchor = { center: "middle", right: "end", end: "end" }[s.textAlign] ?? "start";
    const baseline = { top: "text-before-edge", hanging: "text-before-edge", middle: "central",
                       bottom: "text-after-edge" }[s.textBaseline] ?? "alphabetic";
    this.out.push(`<text x="${n(x)}" y="${n(y)}" style="font: ${escape(s.font)}" fill="${s.fillStyle}"` +
      ` text-anchor="${anchor}" dominant-baseline="${baseline}">${escape(text)}</text>`);
  }
  document(): string {
    while (this.saved.length) this.restore();
    return `<svg xmlns="http://www.w3.org/2000/svg" width="${this.width}" height="${this.height}"` +
      ` viewBox="0 0 ${this.width} ${this.height}">\n${this.out.join("\n")}\n</svg>\n`;
  }
}

export function svgOf(view: PictureView): string {
  const { width, height } = view.size?.() ?? { width: view.canvas.clientWidth, height: view.canvas.clientHeight };
  const c = new SvgContext(width, height);
  view.paintOn(c as unknown as CanvasRenderingContext2D);
  return c.document();
}

function download(blob: Blob, name: string): void {
  const a = document.createElement("a");
  a.href = URL.createObjectURL(blob);
  a.download = name;
  a.click();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

export function savePng(view: PictureView, name: string): void {
  (view.picture?.() ?? view.canvas).toBlob((blob) => { if (blob) download(blob, `${name}.png`); }, "image/png");
}

export function saveSvg(view: PictureView, name: string): void {
  download(new Blob([svgOf(view)], { type: "image/svg+xml" }), `${name}.svg`);
}

let menu: HTMLElement | null = null;

export function openPictureMenu(view: PictureView, name: string, x: number, y: number, print: (() => void) | null,
                                toggles: readonly MenuToggle[] = []): void {
  menu?.remove();
  const m = document.createElement("div");
  const close = () => { if (m.isConnected) m.remove(); };
  m.className = "picture-menu";
  m.setAttribute("role", "menu");
  const item = (text: string, act: () => void) => {
    const b = document.createElement("button");
    b.type = "button";
    b.setAttribute("role", "menuitem");
    b.textContent = text;
    b.addEventListener("click", () => { act(); close(); });
    m.append(b);
  };
  item(words.png, () => savePng(view, name));
  item(words.svg, () => saveSvg(view, name));
  if (print) item(words.print, print);
  for (const t of toggles) {
    item(t.text, () => t.toggle());
    const b = m.lastElementChild as HTMLElement;
    b.setAttribute("role", "menuitemcheckbox");
    b.setAttribute("aria-checked", String(t.checked()));
  }
  m.addEventListener("keydown", (e) => { if (e.key === "Escape") close(); });
  // (Later: a node cannot be removed while it loses the focus by its removal.)
  m.addEventListener("focusout", (e) => { if (!m.contains(e.relatedTarget as Node)) setTimeout(close); });
  m.style.left = `${x}px`;
  m.style.top = `${y}px`;
  // In the orbit window (a modal dialog) the menu must be inside it to be reached.
  (view.canvas.closest("dialog") ?? document.body).append(m);
  menu = m;
  (m.firstElementChild as HTMLElement).focus();
}
