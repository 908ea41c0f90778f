// The page's language. English is the page as built (the window's layout,
// index.html) and loads nothing more; another language's texts
// (src/generated/i18n/<code>.ts, from the program's catalogs by
// catalogs.mjs) are loaded when it is chosen: the window's layout in that
// language takes the English one's place (the same object, so every module
// reading it reads the language), the catalog goes into each model module
// (the core's texts: errors, the spoken moment, the views' words) and the
// page's own texts (page-texts.mjs) come from it. The choice: ?lang=, else
// the user's last choice on the page, else the browser's languages
// (language-choice.ts); the selector below the form changes it at once.
import type { MarsCatalogApi } from "./generated/mars_api";
import { languages } from "./generated/languages";
import type { LanguageData, LanguageInfo } from "./i18n-types";
import { chooseLanguage } from "./language-choice";
import { layout } from "./layout";
import { pageTexts } from "./page-texts.mjs";

export { pageTexts };
export const STORAGE_KEY = "mars-language";
const PSEUDO = "en_XA";

const loaders = import.meta.glob<{ language: LanguageData }>("./generated/i18n/*.ts");
const modules: MarsCatalogApi[] = [];
let current: LanguageData | null = null;  // null: English
let english: unknown = null;  // the English layout, once another language took its place
let version = 0;
const listeners: (() => void)[] = [];

export function currentLanguage(): string {
  return current?.code ?? "en";
}

// Counts the changes of language: a drawing kept from before one is stale.
export function textsVersion(): number {
  return version;
}

// The help's page in the language, or null for the English one.
export function helpPage(): string | null {
  return current?.help ?? null;
}

export function onLanguageChange(f: () => void): void {
  listeners.push(f);
}

function loadCatalog(api: MarsCatalogApi): void {
  api.mars_catalog_begin(current?.code ?? "");
  for (const [context, source, comment, forms] of current?.entries ?? []) {
    api.mars_catalog_add(context, source, comment, forms.map((f) => `${f}\0`).join(""));
  }
}

// A model module: its core's texts in the page's language from now on.
export function addCatalogModule(api: MarsCatalogApi): void {
  modules.push(api);
  if (current !== null) loadCatalog(api);
}

// One of the page's own texts (page-texts.mjs) in the page's language.
export function text(key: keyof typeof pageTexts): string {
  const source = pageTexts[key];
  if (current === null || modules.length === 0) return source;
  return modules[0].mars_catalog_translate("Page", source, "", -1) ?? source;
}

// Every value of `from` into `into`, each object and list kept (modules
// hold on to parts of the layout).
function assignInPlace(into: Record<string, unknown> | unknown[], from: Record<string, unknown> | unknown[]): void {
  if (Array.isArray(into) && Array.isArray(from)) {
    from.forEach((v, i) => {
      if (v !== null && typeof v === "object" && into[i] !== null && typeof into[i] === "object") {
        assignInPlace(into[i] as Record<string, unknown>, v as Record<string, unknown>);
      } else {
        into[i] = v;
      }
    });
    into.length = from.length;
    return;
  }
  const target = into as Record<string, unknown>;
  for (const [k, v] of Object.entries(from)) {
    const old = target[k];
    if (v !== null && typeof v === "object" && old !== null && typeof old === "object") {
      assignInPlace(old as Record<string, unknown>, v as Record<string, unknown>);
    } else {
      target[k] = v;
    }
  }
}

// The texts around the form: index.html's, in the page's language.
function applyPageTexts(): void {
  const info = languages.find((l) => l.code === current?.code);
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
  const manifest = document.querySelector('link[rel="manifest"]');
  manifest?.setAttribute("href", current === null ? "manifest.webmanifest" : `i18n/manifest-${current.code}.webmanifest`);
}

async function apply(code: string): Promise<void> {
  const loader = loaders[`./generated/i18n/${code}.ts`];
  const data = code === "en" || !loader ? null : (await loader()).language;
  if (data?.layout) {
    english ??= structuredClone(layout);
    assignInPlace(layout as unknown as Record<string, unknown>, data.layout as unknown as Record<string, unknown>);
  } else if (english !== null) {
    assignInPlace(layout as unknown as Record<string, unknown>, english as Record<string, unknown>);
  }
  current = data;
  ++version;
  for (const api of modules) loadCatalog(api);
  applyPageTexts();
}

function stored(): string | null {
  try {
    return localStorage.getItem(STORAGE_KEY);
  } catch {
    return null;  // (storage refused)
  }
}

// The language the page starts in, its texts in place before the form is
// built (after the first model module is added).
export async function startLanguage(): Promise<void> {
  const query = new URLSearchParams(location.search).get("lang");
  const code = chooseLanguage(languages.map((l) => l.code), query, stored(), navigator.languages ?? []);
  if (code !== "en") await apply(code);
}

// The user chose `code` on the page: every text in it now, and remembered.
export async function switchLanguage(code: string): Promise<void> {
  await apply(code);
  try {
    localStorage.setItem(STORAGE_KEY, code);
  } catch {
    // (storage refused: the choice holds for this visit)
  }
  for (const f of listeners) f();
}

// The choice of language below the form (none where the page has no other
// language): each language by its own name; the pseudo-language only once
// it was asked for.
export function buildLanguageSelector(): void {
  const offered: Pick<LanguageInfo, "code" | "name" | "tag">[] = [{ code: "en", name: "English", tag: "en" },
    ...languages.filter((l) => l.code !== PSEUDO || current?.code === PSEUDO)];
  if (offered.length < 2) return;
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
