// The Chart page: the slider, the three fields of the moment, the chart with
// its bubble, Animate, the orbit inset and what a screen reader hears of the
// moment. It shows the page's state (the planet named, the bubble) and sets
// whether the animation runs.
import { AnimationTimer } from "./animation-timer";
import { Chart } from "./chart";
import { ChartZoom } from "./chart-zoom";
import { paintSoon } from "./frames";
import { component, layout } from "./layout";
import type { Model } from "./model";
import { OrbitWindows } from "./orbit-windows";
import { bindPictureMenu } from "./picture-menu";
import { announce, built, errorBox, fitCaption, printWorksheet } from "./page";
import type { PageState } from "./page-state";
import { Slider } from "./slider";

export interface ChartPage {
  slider: Slider;
  chart: Chart;
  orbits: OrbitWindows;
  // The page's language changed (the form's own texts are set again): the
  // texts naming the planet, and the views drawn again.
  retext(): void;
}

// The chart's title, or another text naming the planet.
function planetText(model: Model, component: string, planet: string): string {
  return model.planetText(layout.planetCaptions.find((c) => c.component === component)?.text ?? "", planet);
}

export function bindChartPage(model: Model, form: HTMLElement, state: PageState): ChartPage {
  const edit = (name: string) => built.get(name) as HTMLInputElement;
  const slider = new Slider(built.get("TrackBar1")!, layout.thumbLength);
  const fontHeight = layout.font.pixelSize + 2;
  const font = `${layout.font.pixelSize}px ${getComputedStyle(form).fontFamily}`;
  const chart = new Chart(built.get("Chart1") as HTMLCanvasElement, model.chartAxes(), font,
                          fontHeight, planetText(model, "Chart1", "Mars"), { ...layout.chartRanges.horizontal },
                          { ...layout.chartRanges.vertical });
  new ChartZoom(chart);
  bindPictureMenu(() => chart, chart.canvas, "mars-chart", printWorksheet, true);
  // The chart's bubble, spoken as the angle field shows it, with the name
  // of the planet applied.
  let bubbleAt: number | null = null;  // the bubble's angle, when one is shown
  const describeChart = () => chart.canvas.setAttribute("aria-description",
    model.chartDescription(layout.chartWords, state.planet, state.bubbleAngle === null ? null : bubbleAt));
  chart.canvas.setAttribute("aria-label", chart.title);
  describeChart();
  state.on("bubbleAngle", describeChart);

  // The orbit views (the inset; its own window on a double click or
  // Ctrl+O; seen from Earth after a click or Ctrl+T) and the help on F1.
  const orbits = new OrbitWindows(model, built.get("OrbitView1") as HTMLCanvasElement, font, fontHeight);
  // While the real sky is turned outdoors the chart's title says the chart
  // stays a map.
  let chartNote = "";
  orbits.onChartNote = (note) => {
    const title = chartNote !== "" && chart.title.endsWith(chartNote)
      ? chart.title.slice(0, -chartNote.length) : chart.title;
    chartNote = note;
    chart.title = title + note;
    chart.canvas.setAttribute("aria-label", chart.title);
    chart.paint();
  };
  document.addEventListener("keydown", (e) => {
    const key = e.key.toLowerCase();
    // (The help, with its pages and pictures, loads when first asked for.)
    if (e.key === "F1") void import("./help").then((help) => help.openHelp(model, font, fontHeight));
    else if (e.ctrlKey && !e.altKey && !e.shiftKey && key === "o") orbits.open();
    else if (e.ctrlKey && !e.altKey && !e.shiftKey && key === "t") orbits.inset.toggleFrame();
    else return;
    e.preventDefault();
  });

  // Each step of the animation moves the slider on by one.
  new AnimationTimer(state, () => slider.setPosition(Math.min(slider.position + 1, 2147483647)));

  // The slider's handler: the model's answer in the three fields at once,
  // the bubble and the orbit view drawn right after (frames.ts); at the end
  // the animation stops.
  slider.onChange = () => {
    const r = model.evaluate(slider.position);
    if (typeof r === "string") {
      state.animating = false;
      errorBox(r);
      return;
    }
    chart.bubble = model.bubble();
    paintSoon(chart);
    bubbleAt = r.angleValue;
    state.bubbleAngle = r.angle;
    orbits.show(r, slider.position);
    edit("Edit16").value = r.time;
    edit("Edit17").value = r.angle;
    edit("Edit18").value = r.diameter;
    for (const name of ["Edit16", "Edit17", "Edit18"]) edit(name).setSelectionRange(0, 0);
    const heard = state.moved(slider.position === slider.max);
    if (heard !== "nothing") {
      slider.element.setAttribute("aria-valuetext", model.moment());
      announce(model.spokenMoment(heard === "animationEnded"));
    }
  };
  built.get("BitBtn2")!.addEventListener("click", () => {
    state.animating = false;
    announce(model.animationStarted());
    orbits.restart();
    state.animating = true;
    slider.setPosition(0);
  });

  // After Change in supervisor mode, the texts that name Mars name the
  // planet chosen; Mars gets the designed ones back. A caption wider than
  // its room (up to the control after it) is drawn narrower, as on the
  // desktop.
  state.on("planet", (planet) => {
    describeChart();
    const mars = planet === "Mars";
    for (const c of layout.planetCaptions) {
      const text = model.planetText(c.text, planet);
      if (c.component === "Chart1") {
        chart.title = text + chartNote;
        chart.canvas.setAttribute("aria-label", chart.title);
        paintSoon(chart);
        continue;
      }
      // (Without supervisor mode a lesson names the planet too; the page's
      // captions are not there.)
      const label = built.get(c.component);
      if (!label) continue;
      label.textContent = mars ? component(c.component).caption : text;
      fitCaption(label);
    }
    for (const n of layout.planetNames) {
      const designed = layout.accessible.find((a) => a.component === n.component)?.name ?? "";
      built.get(n.component)?.setAttribute("aria-label", mars ? designed : model.planetText(n.text, planet));
    }
    for (const d of layout.planetDescriptions) built.get(d.component)?.setAttribute("aria-description", model.planetText(d.text, planet));
    for (const t of layout.planetToolTips) built.get(t.component)?.setAttribute("title", model.planetText(t.text, planet));
    orbits.namePlanet(planet);
  });

  const retext = () => {
    orbits.retext();
    // (The slider's moment, once it has one, in the core's words of the language.)
    if (slider.element.hasAttribute("aria-valuetext")) slider.element.setAttribute("aria-valuetext", model.moment());
    // (For Mars as at the start: the form's designed texts, the chart's title.)
    if (state.planet !== "Mars") {
      state.planet = state.planet;
      return;
    }
    chart.title = planetText(model, "Chart1", "Mars");
    chart.canvas.setAttribute("aria-label", chart.title);
    chart.paint();
    describeChart();
    orbits.namePlanet("Mars");
  };
  return { slider, chart, orbits, retext };
}
