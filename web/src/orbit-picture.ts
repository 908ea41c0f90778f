// The orbit view's picture, as the desktop's: the view as shown with its
// legend beside it (what each colour and line stands for, and what is not to
// scale), the legend 15 font heights wide and as tall as the view or its
// entries; drawn by the same code into the PNG's pixels and the SVG.
import { layout } from "./layout";
import { ORBIT } from "./model";
import type { OrbitView } from "./orbit";
import type { PictureView } from "./picture-menu";

// Sizes in font heights, as the desktop's legend has them.
const PADDING = 0.5, SWATCH = 2, WIDTH = 15;

interface Placed {
  lines: string[];
  top: number;
}

// The words of `text` in lines no wider than `width`.
function wrap(c: CanvasRenderingContext2D, text: string, width: number): string[] {
  const lines: string[] = [];
  let line = "";
  for (const word of text.split(" ")) {
    const tried = line === "" ? word : `${line} ${word}`;
    if (line !== "" && c.measureText(tried).width > width) {
      lines.push(line);
      line = word;
    } else {
      line = tried;
    }
  }
  lines.push(line);
  return lines;
}

// Where the entries' texts and the note go, from the top of a legend `width` wide.
function legendLayout(c: CanvasRenderingContext2D, texts: string[], note: string, width: number, em: number) {
  const left = PADDING * em, textLeft = left + SWATCH * em;
  let y = PADDING * em;
  const entries: Placed[] = texts.map((t) => {
    const placed = { lines: wrap(c, t, width - textLeft - left), top: y };
    y += placed.lines.length * em + em / 4;
    return placed;
  });
  const placedNote = { lines: wrap(c, note, width - 2 * left), top: y + em / 2 };
  return { entries, note: placedNote, bottom: placedNote.top + placedNote.lines.length * em, textLeft };
}

export class OrbitPicture implements PictureView {
  constructor(private readonly view: OrbitView, private readonly planet: () => string, private readonly font: string,
              private readonly em: number) {}

  get canvas(): HTMLCanvasElement {
    return this.view.canvas;
  }

  private entries() {
    const entries = this.view.frame === ORBIT.FRAME_SUN ? layout.orbitView.legendSun : layout.orbitView.legendEarth;
    return entries.map((e) => ({ ...e, text: e.planetText.replace("%1", this.planet()) }));
  }

  private measured(): CanvasRenderingContext2D {
    const c = document.createElement("canvas").getContext("2d")!;
    c.font = this.font;
    return c;
  }

  // The picture's size: the view's, and the legend's beside it.
  size(): { width: number; height: number } {
    const width = Math.ceil(WIDTH * this.em);
    const l = legendLayout(this.measured(), this.entries().map((e) => e.text), layout.orbitView.words.notToScale,
                           width, this.em);
    const legendHeight = Math.ceil(l.bottom + PADDING * this.em);
    return { width: this.view.canvas.clientWidth + width,
             height: Math.max(legendHeight, this.view.canvas.clientHeight) };
  }

  paintOn(c: CanvasRenderingContext2D): void {
    this.view.paintOn(c);
    this.paintLegend(c, this.view.canvas.clientWidth);
  }

  // The PNG's pixels: the view's own, and the legend drawn beside them at
  // the same pixel ratio.
  picture(): HTMLCanvasElement {
    const { width, height } = this.size();
    const view = this.view.canvas;
    const ratio = view.clientWidth > 0 ? view.width / view.clientWidth : 1;
    const out = document.createElement("canvas");
    out.width = Math.round(width * ratio);
    out.height = Math.round(height * ratio);
    const c = out.getContext("2d")!;
    c.fillStyle = layout.orbitView.style.sky;
    c.fillRect(0, 0, out.width, out.height);
    c.drawImage(view, 0, 0);
    c.setTransform(ratio, 0, 0, ratio, 0, 0);
    this.paintLegend(c, view.clientWidth);
    return out;
  }

  // The legend with its left edge at x = `at` (the drawing's own coordinates:
  // the SVG writer takes no transforms).
  private paintLegend(c: CanvasRenderingContext2D, at: number): void {
    const em = this.em;
    const { height } = this.size();
    const width = Math.ceil(WIDTH * em);
    const style = layout.orbitView.style;
    const entries = this.entries();
    c.save();
    c.font = this.font;
    const l = legendLayout(c, entries.map((e) => e.text), layout.orbitView.words.notToScale, width, em);
    c.fillStyle = style.sky;
    c.fillRect(at, 0, width, height);
    const left = at + PADDING * em, half = 0.7 * em;
    const line = (x1: number, y1: number, x2: number, y2: number) => {
      c.beginPath();
      c.moveTo(x1, y1);
      c.lineTo(x2, y2);
      c.stroke();
    };
    entries.forEach((e, i) => {
      const top = l.entries[i].top;
      // The sample, centred on the entry's first line, thin lines on pixel centres.
      const mx = Math.floor(left + (SWATCH * em) / 2 - em / 4) + 0.5, my = Math.floor(top + em / 2) + 0.5;
      c.strokeStyle = c.fillStyle = e.colour;
      c.lineWidth = 1;
      c.lineCap = "butt";
      c.setLineDash([]);
      switch (e.swatch) {
        case "disc":
          c.beginPath();
          c.arc(mx, my, e.size * em, 0, 2 * Math.PI);
          c.fill();
          break;
        case "circle":
          c.beginPath();
          c.arc(mx, my, 0.4 * em, 0, 2 * Math.PI);
          c.stroke();
          break;
        case "dotted":
        case "dashed":
          c.setLineDash(e.swatch === "dotted" ? [1, 1] : [4, 2]);
          line(mx - half, my, mx + half, my);
          break;
        case "arrow": {
          const head = 0.35 * em;
          line(mx - half, my, mx + half, my);
          line(mx + half, my, mx + half - head, my + 0.6 * head);
          line(mx + half, my, mx + half - head, my - 0.6 * head);
          break;
        }
        case "tick":
          c.lineWidth = e.size;
          c.lineCap = "round";
          line(mx, my - 0.4 * em, mx, my + 0.4 * em);
          break;
        case "line":
          c.lineWidth = 2;
          c.lineCap = "round";
          line(mx - half, my, mx + half, my);
          break;
      }
      c.setLineDash([]);
      c.fillStyle = style.text;
      c.textAlign = "left";
      c.textBaseline = "top";
      l.entries[i].lines.forEach((text, n) => c.fillText(text, at + l.textLeft, top + n * em));
    });
    c.fillStyle = style.text;
    c.textBaseline = "top";
    l.note.lines.forEach((text, n) => c.fillText(text, left, l.note.top + n * em));
    c.restore();
  }
}
