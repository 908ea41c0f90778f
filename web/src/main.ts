// The page: the desktop window's Chart page (and, with ?supervisor, its
// Supervisor page), laid out from the window's own layout, driven by the
// desktop's model compiled to WebAssembly. This loads the model, builds the
// form and binds its two pages to one state.
import "./style.css";
import "./touch.css";
import { bindChartPage } from "./chart-page";
import { painted } from "./frames";
import { Model } from "./model";
import { buildForm, built, lessonLinked, supervisor, whenIdle } from "./page";
import { PageState } from "./page-state";
import { addCatalogModule, addTextModule, language, offerLanguages, onLanguageChange, startLanguage } from "./i18n";
import { bindSupervisorPage } from "./supervisor-page";
import { addTouchTargets } from "./touch";

async function start(): Promise<void> {
  const model = await Model.load(supervisor || lessonLinked);
  if (model.catalogModule) addCatalogModule(model.catalogModule);
  else if (model.textModule) addTextModule(model.textModule);
  await startLanguage();
  const { form, pages } = buildForm();
  addTouchTargets(form);
  const state = new PageState();
  const chartPage = bindChartPage(model, form, state);
  await bindSupervisorPage(model, state, chartPage);

  // Enter presses the visible page's default button, unless a button has
  // the focus (it presses that one).
  form.addEventListener("keydown", (e) => {
    if (e.key !== "Enter" || (document.activeElement as HTMLElement)?.tagName === "BUTTON") return;
    const visible = pages.find((p) => !p.page.hidden)!;
    const target = visible.name === "TabSheet1" ? "BitBtn2" : "BitBtn1";
    built.get(target)?.click();
    e.preventDefault();
  });

  // In another language its choice is there with the form (its captions
  // fitted); in English it comes after the first frame.
  const inEnglish = language.current === null;
  if (!inEnglish) await offerLanguages();
  onLanguageChange(() => {
    chartPage.retext();
    void import("./help").then((help) => help.forgetHelp());
  });
  chartPage.chart.paint();
  // (The first tab is at the top of a page not yet scrolled: no scroll, and
  // so no layout before the first frame.)
  pages[0].tab.focus({ preventScroll: true });
  document.body.dataset.ready = "true";
  // (For tests: a promise that the canvases show every change made so far.)
  Object.assign(window, { marsPainted: painted });
  requestAnimationFrame(() => {
    performance.mark("first-frame");  // the page's first frame with everything on it, for measurements
    if (inEnglish) whenIdle(() => void offerLanguages(), 1000);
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
