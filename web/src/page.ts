// The page's controls, built from the window's layout: each at the place
// the desktop gives it, in the window's tab order, with what a screen reader
// says of it; the pages and their tabs; the error box and the announcer;
// and the page's small helpers (idle work, clicks and double clicks).
import { childrenOf, component, layout, type Component } from "./layout";
import { fitScreen, zoomOf } from "./screens";
import { controlRules } from "./model";

export const supervisor = new URLSearchParams(location.search).has("supervisor");
// A link that carries a lesson (#lesson=...): the page loads the module with
// lessons (the real sky's) in either mode.
export const lessonLinked = location.hash.startsWith("#lesson=");
export const built = new Map<string, HTMLElement>();
// The worksheet, in supervisor mode: the browser prints the page with the
// print stylesheet (style.css).
export const printWorksheet = () => (supervisor ? () => window.print() : null);

function place(element: HTMLElement, c: Component, origin: { x: number; y: number }): void {
  element.classList.add("control");
  element.style.left = `${c.x - origin.x}px`;
  element.style.top = `${c.y - origin.y}px`;
  element.style.width = `${c.width}px`;
  element.style.height = `${c.height}px`;
  element.id = c.name;
  built.set(c.name, element);
  accessibleTexts(element, c);
}

// What a screen reader says of a control, from the layout.
export function accessibleTexts(element: HTMLElement, c: Component): void {
  const text = layout.accessible.find((a) => a.component === c.name);
  if (text) {
    if (text.name) element.setAttribute("aria-label", text.name);
    if (text.description) element.setAttribute("aria-description", text.description);
  }
}

// A control's caption, from the layout.
export function caption(element: HTMLElement, c: Component): void {
  if (c.class === "TLabel" || c.class === "TBitBtn") {
    element.textContent = c.caption;
  } else if (c.class === "TGroupBox") {
    element.querySelector(":scope > .caption")!.textContent = c.caption;
    element.setAttribute("aria-label", c.caption);
  }
}


// A parent's children in its tab order (what is no tab stop after), so the
// page's order of focus is the window's. What the layout marks as supervisor
// mode's (the planet presets, the real sky: a list of oppositions, a date
// field and "Show"; the export of the series) only in supervisor mode.
function build(parent: string, container: HTMLElement, origin: { x: number; y: number }): void {
  const order = (c: Component) => (c.tabOrder < 0 ? Number.MAX_SAFE_INTEGER : c.tabOrder);
  const children = childrenOf(parent)
    .filter((c) => c.table === "window" || supervisor)
    .sort((a, b) => order(a) - order(b));
  for (const c of children) {
    let element: HTMLElement;
    switch (c.class) {
      case "TLabel":
        element = document.createElement("span");
        element.className = "label";
        element.textContent = c.caption;
        break;
      case "TEdit": {
        const input = document.createElement("input");
        input.className = "edit";
        input.type = "text";
        input.readOnly = c.options.includes("readOnly");
        input.spellcheck = false;
        element = input;
        break;
      }
      case "TBitBtn":
        element = document.createElement("button");
        element.className = c.options.includes("okKind") ? "button ok" : "button";
        element.setAttribute("type", "button");
        element.textContent = c.caption;
        break;
      case "TGroupBox": {
        element = document.createElement("div");
        element.className = "group";
        element.setAttribute("role", "group");
        const caption = document.createElement("span");
        caption.className = "caption label";
        caption.textContent = c.caption;
        element.append(caption);
        element.setAttribute("aria-label", c.caption);
        break;
      }
      case "TComboBox":
        element = document.createElement("select");
        element.className = "edit";
        break;
      case "TTrackBar":
        element = document.createElement("div");
        break;
      case "TChart":
        element = document.createElement("canvas");
        element.className = "chart";
        element.setAttribute("role", "img");
        break;
      default:
        continue;
    }
    place(element, c, origin);
    container.append(element);
    if (c.class === "TGroupBox") build(c.name, element, { x: c.x, y: c.y });
  }
}

// A caption wider than its room (the desktop's, up to the control after it;
// 0: none) is drawn narrower, down to half its width, to end a pixel clear.
export function fitCaption(label: HTMLElement): void {
  const room = component(label.id).room;
  label.style.transform = "";
  label.style.width = "auto";
  const width = label.getBoundingClientRect().width / zoomOf(label);
  const scale = controlRules().captionScale(width, room);
  if (scale !== 1) {
    label.style.transformOrigin = "left";
    label.style.transform = `scaleX(${scale})`;
  }
}

export function announce(text: string): void {
  document.getElementById("announcer")!.textContent = text;
}

// The error box's text, the core's as the desktop's: a message whose last
// character's code is above the full stop's gets one.
export function errorBoxText(message: string): string {
  return controlRules().errorBoxText(message);
}

export function errorBox(message: string): void {
  const box = document.getElementById("error-box") as HTMLDialogElement;
  document.getElementById("error-text")!.textContent = errorBoxText(message);
  const focused = document.activeElement as HTMLElement | null;
  box.addEventListener("close", () => focused?.focus(), { once: true });
  box.showModal();
  document.getElementById("error-ok")!.focus();
}

export interface Page {
  tab: HTMLButtonElement;
  page: HTMLElement;
  name: string;
}

// The form with its pages (the Supervisor page only with ?supervisor), all
// the size of the first, and their tabs; the first shown.
export function buildForm(): { form: HTMLElement; pages: Page[] } {
  const form = document.getElementById("form")!;
  form.style.width = `${layout.client.width}px`;
  form.style.height = `${layout.client.height}px`;
  form.style.fontSize = `${layout.font.pixelSize}px`;
  document.getElementById("error-ok")!.addEventListener("click", () =>
    (document.getElementById("error-box") as HTMLDialogElement).close());

  const first = component("TabSheet1");
  const tabs = document.createElement("div");
  tabs.className = "tabs";
  tabs.setAttribute("role", "tablist");
  form.append(tabs);
  const pages: Page[] = [];
  for (const c of childrenOf("PageControl1")) {
    if (c.name !== "TabSheet1" && !supervisor) continue;
    const page = document.createElement("div");
    page.className = "page";
    page.id = c.name;
    page.setAttribute("role", "tabpanel");
    Object.assign(page.style, { left: `${first.x}px`, top: `${first.y}px`, width: `${first.width}px`, height: `${first.height}px` });
    const tab = document.createElement("button");
    tab.className = "tab";
    tab.type = "button";
    tab.setAttribute("role", "tab");
    tab.textContent = c.caption;
    tabs.append(tab);
    form.append(page);
    build(c.name, page, { x: first.x, y: first.y });
    if (c.name === "TabSheet1") {
      // The orbit view, in the place the window leaves it beside the chart.
      const o = layout.orbitView;
      const inset = document.createElement("canvas");
      inset.className = "control orbit";
      inset.id = "OrbitView1";
      Object.assign(inset.style, { left: `${o.x - first.x}px`, top: `${o.y - first.y}px`, width: `${o.width}px`, height: `${o.height}px` });
      page.append(inset);
      built.set(inset.id, inset);
    }
    pages.push({ tab, page, name: c.name });
  }
  const show = (index: number) =>
    pages.forEach((p, i) => {
      p.page.hidden = i !== index;
      p.tab.setAttribute("aria-selected", String(i === index));
      p.tab.tabIndex = i === index ? 0 : -1;
    });
  pages.forEach((p, i) => p.tab.addEventListener("click", () => show(i)));
  tabs.addEventListener("keydown", (e) => {
    if (e.key !== "ArrowRight" && e.key !== "ArrowLeft") return;
    const now = pages.findIndex((p) => p.tab.getAttribute("aria-selected") === "true");
    const next = (now + (e.key === "ArrowRight" ? 1 : pages.length - 1)) % pages.length;
    show(next);
    pages[next].tab.focus();
  });
  show(0);
  fitScreen(form);

  return { form, pages };
}

// Runs `f` when the browser is idle, and after `timeout` milliseconds at the
// latest: a visible page may offer no idle time at all. `f` is told how
// long the idle time lasts, or null where the browser cannot say (no idle
// time came, or it has no idle callbacks).
export function whenIdle(f: (deadline: IdleDeadline | null) => void, timeout = 100): void {
  if ("requestIdleCallback" in window) requestIdleCallback((d) => f(d.didTimeout ? null : d), { timeout });
  else setTimeout(() => f(null), 50);
}

// A click that no second click follows within the double-click time, and a
// double click.
export function onClickOrDouble(element: HTMLElement, click: () => void, double: () => void): void {
  let pending: number | undefined;
  element.addEventListener("click", (e) => {
    if (e.detail > 1) return;
    pending = window.setTimeout(() => {
      pending = undefined;
      click();
    }, 400);
  });
  element.addEventListener("dblclick", () => {
    clearTimeout(pending);
    pending = undefined;
    double();
  });
}
