// The page: the desktop window's Chart page (and, with ?supervisor, its
// Supervisor page), laid out from the window's own layout, driven by the
// desktop's model compiled to WebAssembly.
import "./style.css";
import "./touch.css";
import { Chart } from "./chart";
import { ChartZoom } from "./chart-zoom";
import { openHelp } from "./help";
import { exportSeries, setUpExport } from "./export";
import { component, layout } from "./layout";
import { Model } from "./model";
import { OrbitWindows } from "./orbit-windows";
import { announce, buildForm, built, errorBox, fitCaption, supervisor, whenIdle } from "./page";
import { RealSky } from "./real-sky";
import { Slider } from "./slider";
import { addTouchTargets } from "./touch";

// The chart's title, or another text naming the planet.
function planetText(component: string, planet: string): string {
  return (layout.planetCaptions.find((c) => c.component === component)?.text ?? "").replace("%1", planet);
}

async function start(): Promise<void> {
  const model = await Model.load(supervisor);
  const { form, pages } = buildForm();
  addTouchTargets(form);

  const edit = (name: string) => built.get(name) as HTMLInputElement;
  const slider = new Slider(built.get("TrackBar1")!, layout.thumbLength);
  const fontHeight = layout.font.pixelSize + 2;
  const font = `${layout.font.pixelSize}px ${getComputedStyle(form).fontFamily}`;
  const chart = new Chart(built.get("Chart1") as HTMLCanvasElement, model.chartAxes(), font,
                          fontHeight, planetText("Chart1", "Mars"), { ...layout.chartRanges.horizontal },
                          { ...layout.chartRanges.vertical });
  new ChartZoom(chart);
  // The chart's bubble, spoken as the angle field shows it, with the name
  // of the planet applied.
  let planet = "Mars";
  let bubbleAngle: string | null = null;  // the angle field's text for the bubble shown
  const describeChart = () => chart.canvas.setAttribute("aria-description", bubbleAngle === null
    ? layout.chartWords.notShown.replace("%1", planet)
    : layout.chartWords.at.replace("%1", bubbleAngle).replace("%2", planet));
  chart.canvas.setAttribute("aria-label", chart.title);
  describeChart();

  // The orbit views (the inset; its own window on a double click or
  // Ctrl+O; seen from Earth after a click or Ctrl+T) and the help on F1.
  const orbits = new OrbitWindows(model, built.get("OrbitView1") as HTMLCanvasElement, font, fontHeight);
  document.addEventListener("keydown", (e) => {
    const key = e.key.toLowerCase();
    if (e.key === "F1") openHelp(model, font, fontHeight);
    else if (e.ctrlKey && !e.altKey && !e.shiftKey && key === "o") orbits.open();
    else if (e.ctrlKey && !e.altKey && !e.shiftKey && key === "t") orbits.inset.toggleFrame();
    else return;
    e.preventDefault();
  });

  // The animation's timer, as the desktop's: while it is on, one step per
  // period, each due a whole number of periods after the start (a late step
  // does not delay the ones after it). The delay's 32 bits are taken as an
  // unsigned number (-1 is 4294967295 ms); a system timer takes at most
  // 2^31 - 1 ms, and a longer delay runs at that period; 0 gives no steps
  // (the timer stays on). A new delay starts the period again.
  const LONGEST = 0x7fffffff;
  let delay = 20;
  let animating = false;
  let timer: number | undefined;
  let due = 0;
  const stop = () => {
    animating = false;
    if (timer !== undefined) clearTimeout(timer);
    timer = undefined;
  };
  const step = () => {
    timer = undefined;
    tick();
    slider.setPosition(Math.min(slider.position + 1, 2147483647));
  };
  // Until `due`: browsers fire a timeout of more than 2^31 - 1 ms at once, so
  // a longer wait is made of shorter ones.
  const wait = () => {
    const left = due - performance.now();
    timer = window.setTimeout(left > LONGEST ? wait : step, Math.min(Math.max(0, left), LONGEST));
  };
  const tick = () => {
    if (!animating || delay === 0) return;
    due += Math.min(delay, LONGEST);
    wait();
  };
  const restart = () => {
    if (timer !== undefined) clearTimeout(timer);
    timer = undefined;
    due = performance.now();
    tick();
  };

  // The slider's handler: the model's answer in the three fields and the
  // bubble; at the end the animation stops.
  slider.onChange = () => {
    const r = model.evaluate(slider.position);
    if (typeof r === "string") {
      stop();
      errorBox(r);
      return;
    }
    chart.bubble = model.bubble();
    chart.paint();
    bubbleAngle = r.angle;
    describeChart();
    orbits.show(r, slider.position);
    edit("Edit16").value = r.time;
    edit("Edit17").value = r.angle;
    edit("Edit18").value = r.diameter;
    for (const name of ["Edit16", "Edit17", "Edit18"]) edit(name).setSelectionRange(0, 0);
    const wasAnimating = animating;
    if (slider.position === slider.max) stop();
    // Said as the desktop says it: not at every step of an animation (no
    // reader keeps up), but after a move, and where an animation ended.
    if (!animating) {
      slider.element.setAttribute("aria-valuetext", model.moment());
      announce(model.spokenMoment(wasAnimating));
    }
  };
  built.get("BitBtn2")!.addEventListener("click", () => {
    stop();
    announce(model.animationStarted());
    orbits.restart();
    animating = true;
    restart();
    slider.setPosition(0);
  });

  // What follows a field's new value, as in the window.
  const apply = (row: (typeof layout.paramRows)[number]): string | null => {
    const value = model.paramValue(row.field);
    switch (row.apply) {
      case "sliderMax":
        if (value >= slider.min) slider.setRange(slider.min, value);
        break;
      case "timerInterval":
        if (value >>> 0 !== delay) {
          delay = value >>> 0;
          if (animating) restart();
        }
        break;
      case "verticalMinimum":
      case "horizontalMinimum": {
        const refusal = chart.axes.setMinimum(row.apply === "verticalMinimum" ? "left" : "bottom", value);
        if (refusal !== null) return refusal;
        chart.paint();
        break;
      }
      case "verticalMaximum":
      case "horizontalMaximum": {
        const refusal = chart.axes.setMaximum(row.apply === "verticalMaximum" ? "left" : "bottom", value);
        if (refusal !== null) return refusal;
        chart.paint();
        break;
      }
    }
    return null;
  };
  for (const row of layout.paramRows) {
    apply(row);
    if (built.has(row.edit)) edit(row.edit).value = model.paramText(row.field);
  }

  // "Change": every row in turn, its text read into the model and applied;
  // the first error ends the walk at its row, with the error box.
  const realSky = built.has("ComboBox2") && model.hasSky ? new RealSky(model, orbits) : null;
  built.get("BitBtn1")?.addEventListener("click", () => {
    orbits.restart();
    try {
      change();
    } finally {
      orbits.parametersChanged();
      realSky?.parametersChanged();
    }
  });
  const change = () => {
    for (const row of layout.paramRows) {
      const error = row.derived ? model.deriveMarsRate() : model.setParam(row.field, edit(row.edit).value) ?? apply(row);
      if (row.derived && error === null) edit(row.edit).value = model.paramText(row.field);
      if (error !== null) {
        errorBox(error);
        return;
      }
    }
    const presets = built.get("ComboBox1") as HTMLSelectElement | undefined;
    if (presets) namePlanet(presets.value);
  };

  // After Change in supervisor mode, the texts that name Mars name the
  // planet chosen; Mars gets the designed ones back. A caption wider than
  // its room (up to the control after it) is drawn narrower, as on the
  // desktop.
  const namePlanet = (applied: string) => {
    planet = applied;
    describeChart();
    const mars = planet === "Mars";
    for (const c of layout.planetCaptions) {
      const text = c.text.replace("%1", planet);
      if (c.component === "Chart1") {
        chart.title = text;
        chart.canvas.setAttribute("aria-label", text);
        chart.paint();
        continue;
      }
      const label = built.get(c.component)!;
      label.textContent = mars ? component(c.component).caption : text;
      fitCaption(label);
    }
    for (const n of layout.planetNames) {
      const designed = layout.accessible.find((a) => a.component === n.component)?.name ?? "";
      built.get(n.component)?.setAttribute("aria-label", mars ? designed : n.text.replace("%1", planet));
    }
    for (const d of layout.planetDescriptions) built.get(d.component)?.setAttribute("aria-description", d.text.replace("%1", planet));
    for (const t of layout.planetToolTips) built.get(t.component)?.setAttribute("title", t.text.replaceAll("%1", planet));
    orbits.namePlanet(planet);
  };

  // The planet presets: choosing one fills the edits it sets (Change then
  // reads them); the export writes the series as the desktop's does.
  const presets = built.get("ComboBox1") as HTMLSelectElement | undefined;
  if (presets) {
    model.presets().forEach((name) => presets.add(new Option(name, name, false, name === "Mars")));
    presets.addEventListener("change", () => {
      for (const row of layout.paramRows) {
        const text = model.presetText(presets.selectedIndex, row.field);
        if (text !== null && built.has(row.edit)) edit(row.edit).value = text;
      }
    });
  }
  if (built.has("BitBtn3")) {
    setUpExport();
    built.get("BitBtn3")!.addEventListener("click", () => exportSeries(model, layout.paramRows.map((r) => r.field)));
  }

  // Enter presses the visible page's default button, unless a button has
  // the focus (it presses that one).
  form.addEventListener("keydown", (e) => {
    if (e.key !== "Enter" || (document.activeElement as HTMLElement)?.tagName === "BUTTON") return;
    const visible = pages.find((p) => !p.page.hidden)!;
    const target = visible.name === "TabSheet1" ? "BitBtn2" : "BitBtn1";
    built.get(target)?.click();
    e.preventDefault();
  });

  chart.paint();
  pages[0].tab.focus();
  document.body.dataset.ready = "true";
  requestAnimationFrame(() => {
    performance.mark("first-frame");  // the page's first frame with everything on it, for measurements
    whenIdle(keepForOffline, 1000);
  });
}

start().catch((e) => {
  document.body.textContent = `Mars cannot start here: ${e}`;
});

// Offline: the service worker keeps every file of the build (sw.js) and
// serves them when the network cannot. It is registered only once the page
// stands and the browser is idle: filling its cache would otherwise compete
// with the page's first frame.
function keepForOffline(): void {
  if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
  navigator.serviceWorker.register("sw.js").then(() => navigator.serviceWorker.ready).then(() => {
    document.body.dataset.offline = "ready";
  }).catch(() => {});
}
