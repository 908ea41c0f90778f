// A language put in place (loaded only for a language other than English):
// the window's layout in that language takes the English one's place (the
// same object, so every module reading it reads the language), the catalog
// goes into each model module (the core's texts: errors, the spoken moment,
// the views' words), the page's own texts (page-texts.mjs) come from it, and
// the choice of language below the form.
import "./i18n.css";
import { loadCatalog } from "./catalog-load";
import { languages } from "./generated/languages";
import { addCatalogModule, currentLanguage, language, PSEUDO, STORAGE_KEY } from "./i18n";
import type { LanguageData, LanguageInfo } from "./i18n-types";
import { component, layout } from "./layout";
import { accessibleTexts, built, caption, fitCaption } from "./page";
import { pageTexts } from "./page-texts.mjs";

const loaders = import.meta.glob<{ language: LanguageData }>("./generated/i18n/*.ts");
let english: unknown = null;  // the English layout, once another language took its place

// One of the page's own texts (page-texts.mjs) in the page's language: its
// entry of the catalog (context "Page", no comment, not counted), else the
// English.
function text(key: keyof typeof pageTexts): string {
  const source = pageTexts[key];
  const entry = language.current?.entries.find(([c, s, m]) => c === "Page" && s === source && m === "");
  return entry?.[3][0] || source;
}

type Tree = Record<string, unknown> | unknown[];
const isTree = (v: unknown): v is Tree => v !== null && typeof v === "object";

// Every value of `from` into `into`, each object and list kept (modules
// hold on to parts of the layout).
function assignInPlace(into: Tree, from: Tree): void {
  const target = into as Record<string, unknown>;
  for (const [k, v] of Object.entries(from)) {
    if (isTree(v) && isTree(target[k])) assignInPlace(target[k] as Tree, v);
    else target[k] = v;
  }
  if (Array.isArray(into) && Array.isArray(from)) into.length = from.length;
}

// The texts around the form: index.html's, in the page's language.
function applyPageTexts(): void {
  const info = languages.find((l) => l.code === language.current?.code);
  const root = document.documentElement;
  root.lang = info?.tag ?? "en";
  root.dir = info?.dir ?? "ltr";
  const set = (selector: string, key: keyof typeof pageTexts, attribute?: string) => {
    for (const e of document.querySelectorAll(selector)) {
      if (attribute) e.setAttribute(attribute, text(key));
      else e.textContent = text(key);
    }
  };
  set('meta[name="description"]', "description", "content");
  set("#error-ok", "ok");
  set("#export-text", "exporting");
  set("#export-cancel", "cancel");
  set("#orbit-window", "orbitWindow", "aria-label");
  set("#orbit-window .orbit-window > canvas", "orbitView", "aria-label");  // (till the view is made: the layout's name)
  set("#orbit-window ul.legend", "legend", "aria-label");
  set("#orbit-window > button", "close");
  set("#help", "helpWindow", "aria-label");
  set("#help article", "helpText", "aria-label");
  set("#help form button", "close");
  set("#languages label", "language");
  const c = language.current;
  document.querySelector('link[rel="manifest"]')?.setAttribute("href",
    c === null ? "manifest.webmanifest" : `i18n/manifest-${c.code}.webmanifest`);
}

export async function apply(code: string): Promise<void> {
  const loader = loaders[`./generated/i18n/${code}.ts`];
  const data = code === "en" || !loader ? null : (await loader()).language;
  if (data !== null && language.plain !== null) {
    try {
      addCatalogModule(await (await import("./core-texts")).catalogFor(language.plain));
      language.plain = null;
    } catch {
      // (The catalog's module could not be loaded: the core's texts stay English, till a language is chosen again.)
    }
  }
  const l = layout as unknown as Tree;
  if (data?.layout) {
    english ??= structuredClone(layout);
    assignInPlace(l, data.layout as unknown as Tree);
  } else if (english !== null) {
    assignInPlace(l, english as Tree);
  }
  language.current = data;
  ++language.version;
  for (const m of language.modules) loadCatalog(m, data);
  language.added = (m) => loadCatalog(m, language.current);
  applyPageTexts();
}

// Each caption in its room as the desktop fits it (narrower, down to half
// its width), the hidden page's too (shown for the measuring, in the same
// frame); in English as the layout has them.
export function fitCaptions(): void {
  for (const c of layout.components) {
    const label = built.get(c.name);
    if (c.class !== "TLabel" || !label || c.room <= 0) continue;
    if (language.current === null) {
      Object.assign(label.style, { transform: "", width: `${c.width}px` });
      continue;
    }
    const page = label.closest<HTMLElement>(".page");
    const hidden = page?.hidden ?? false;
    if (page) page.hidden = false;
    fitCaption(label);
    if (page) page.hidden = hidden;
  }
}

// The user chose `code` on the page: every text in it now, and remembered.
async function switchLanguage(code: string): Promise<void> {
  try {
    await apply(code);
  } catch {
    return;  // (its texts could not be loaded: the page stays as it is)
  }
  try {
    localStorage.setItem(STORAGE_KEY, code);
  } catch {
    // (storage refused: the choice holds for this visit)
  }
  // Every control's and tab's texts again from the layout (a group's name
  // after its caption: it may be its own), then what names the planet.
  for (const c of layout.components) {
    const element = built.get(c.name);
    if (!element) continue;
    caption(element, c);
    accessibleTexts(element, c);
  }
  const pages = document.querySelectorAll("#form > .page");
  document.querySelectorAll("#form .tab").forEach((tab, i) => (tab.textContent = component(pages[i].id).caption));
  fitCaptions();
  for (const f of language.listeners) f();
}

// The choice: each language by its own name.
export function buildLanguageSelector(): void {
  if (document.getElementById("languages")) return;
  const offered: Pick<LanguageInfo, "code" | "name" | "tag">[] = [{ code: "en", name: "English", tag: "en" },
    ...languages.filter((l) => l.code !== PSEUDO || language.current?.code === PSEUDO)];
  const box = document.createElement("div");
  box.id = "languages";
  box.className = "languages";
  const label = document.createElement("label");
  label.htmlFor = "language";
  label.textContent = text("language");
  const select = document.createElement("select");
  select.id = "language";
  for (const l of offered) {
    const option = new Option(l.name, l.code, false, l.code === currentLanguage());
    option.lang = l.tag;
    select.append(option);
  }
  select.addEventListener("change", () => void switchLanguage(select.value));
  box.append(label, select);
  document.querySelector("main")!.append(box);
}
