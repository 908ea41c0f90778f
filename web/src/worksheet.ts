// The worksheet (supervisor mode), as the desktop prints it: the lesson's
// title and task, the date, the moment the views show, the three views as
// shown (the chart, the orbit view with its legend, the real sky when it is
// shown), the parameters and a table of the retrograde loop's stations and
// span from the model (and the real sky when shown). It is made afresh just
// before the browser prints (Ctrl+P, or "Print worksheet…" in a view's
// menu) and taken away after it; only the print stylesheet shows it, in
// place of the page (worksheet.css: a portrait A4 or Letter sheet).
import "./worksheet.css";
import { catalogText } from "./i18n";
import { worksheetText } from "./lesson";
import type { Model } from "./model";
import type { OrbitWindows } from "./orbit-windows";
import type { RealSky } from "./real-sky";

// The worksheet's words: the desktop's, translated as its catalogs have
// them (context "mars::Worksheet"; see words()).
const TEXTS = {
  // The title when the lesson gives none.
  title: "Mars at opposition",
  // %1: the date it is printed on.
  printed: "Printed %1",
  // After the printed date: %1 the real sky's date (day t_0).
  realSky: "Real sky from %1",
  // %1: time, angle and diameter as the fields say them.
  moment: "Moment shown: %1",
  parameters: "Parameters",
  loop: "The retrograde loop",
  // Column heads of the table: the model's figures, and the real sky's.
  model: "circular model",
  real: "real sky",
  // Rows of the table.
  firstStation: "first station (days from opposition)",
  secondStation: "second station",
  retrogradeDays: "retrograde, days",
  retrogradeArc: "retrograde arc",
  // %1: a number of days; %1: degrees.
  days: "%1 d",
  degrees: "%1\u00B0",
};

// The words in the page's language.
function words(): typeof TEXTS {
  return Object.fromEntries(Object.entries(TEXTS).map(([k, v]) => [k, catalogText("mars::Worksheet", v)])) as typeof TEXTS;
}

const fill = (text: string, value: string) => text.replace("%1", value);
const none = "\u2013";

// Today's date as the desktop writes it (ISO, the local day).
function today(): string {
  const d = new Date();
  const two = (n: number) => String(n).padStart(2, "0");
  return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}`;
}

export interface WorksheetPage {
  model: Model;
  chart: HTMLCanvasElement;
  orbits: OrbitWindows;
  realSky: RealSky | null;
}

// The table's rows: a head, then the stations, the days and the arc.
export function loopRows(model: Model, realDay: number | null): string[][] {
  const TEXTS = words();
  const m = model.sky.loop("model");
  const r = realDay === null ? null : model.sky.loop("real");
  const days = (v: number) => fill(TEXTS.days, v.toFixed(1));
  const degrees = (v: number) => fill(TEXTS.degrees, v.toFixed(1));
  const date = (v: number) => model.sky.dateText(v);
  return [
    ["", TEXTS.model, r ? TEXTS.real : ""],
    [TEXTS.firstStation, m ? days(m[0]) : none, r ? date(r[0]) : ""],
    [TEXTS.secondStation, m ? days(m[1]) : none, r ? date(r[1]) : ""],
    [TEXTS.retrogradeDays, m ? days(m[2]) : none, r ? days(r[2]) : ""],
    [TEXTS.retrogradeArc, m ? degrees(m[3]) : none, r ? degrees(r[3]) : ""],
  ];
}

export function makeWorksheet(page: WorksheetPage): HTMLElement {
  const { model, orbits, realSky } = page;
  const TEXTS = words();
  document.getElementById("worksheet")?.remove();
  const sheet = document.createElement("section");
  sheet.id = "worksheet";
  const add = <K extends keyof HTMLElementTagNameMap>(tag: K, text: string, className = "", parent: HTMLElement = sheet) => {
    const e = document.createElement(tag);
    e.textContent = text;
    if (className) e.className = className;
    parent.append(e);
    return e;
  };
  add("h1", worksheetText.title || TEXTS.title);
  if (worksheetText.task) add("p", worksheetText.task, "task");
  const day = realSky?.shownDay ?? null;
  let dates = fill(TEXTS.printed, today());
  if (day !== null) dates += `   ${fill(TEXTS.realSky, model.sky.dateText(day))}`;
  add("p", dates, "small");
  add("p", fill(TEXTS.moment, model.moment()), "small");

  const sky = orbits.skyCanvas;
  const views = add("div", "", sky ? "views with-sky" : "views");
  const picture = (canvas: HTMLCanvasElement, className: string) => {
    const img = document.createElement("img");
    img.src = canvas.toDataURL("image/png");
    img.className = className;
    img.alt = canvas.getAttribute("aria-label") ?? "";
    views.append(img);
  };
  picture(page.chart, "chart");
  picture(orbits.worksheetPicture().picture(), "orbit");
  if (sky) picture(sky, "sky");

  add("h2", TEXTS.parameters);
  // In two columns (the derived w2 is long), down each in turn.
  const params = add("div", "", "parameters");
  const count = model.sky.worksheetParamCount();
  params.style.gridTemplateRows = `repeat(${Math.ceil(count / 2)}, auto)`;
  for (let i = 0; i < count; ++i) add("span", model.sky.worksheetParam(i), "", params);

  add("h2", TEXTS.loop);
  const table = add("table", "", "loop");
  loopRows(model, day).forEach((row, i) => {
    const tr = document.createElement("tr");
    for (const cell of row) add(i === 0 ? "th" : "td", cell, "", tr);
    table.append(tr);
  });
  document.body.append(sheet);
  return sheet;
}

// The worksheet made before each print, and gone after it.
export function bindWorksheet(page: WorksheetPage): void {
  window.addEventListener("beforeprint", () => makeWorksheet(page));
  window.addEventListener("afterprint", () => document.getElementById("worksheet")?.remove());
}
