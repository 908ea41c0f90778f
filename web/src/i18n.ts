// The page's language. English is the page as built (the window's layout,
// index.html) and loads nothing more; another language's texts
// (src/generated/i18n/<code>.ts, from the program's catalogs by
// catalogs.mjs) and the code that puts them in place (i18n-apply.ts) are
// loaded when it is chosen. The choice: ?lang=, else the user's last choice
// on the page, else the browser's languages (language-choice.ts); the
// selector below the form changes it at once.
import type { Catalog, CatalogModule } from "./catalog-load";
import type { TextModule } from "./core-texts";
import { languages } from "./generated/languages";
import type { LanguageData } from "./i18n-types";
import { chooseLanguage } from "./language-choice";
import { whenIdle } from "./page";

export const STORAGE_KEY = "mars-language";
export const PSEUDO = "en_XA";

// What the page's language is now (set by i18n-apply.ts).
export const language = {
  current: null as LanguageData | null,  // null: English
  version: 0,  // counts the changes: a drawing kept from before one is stale
  modules: [] as CatalogModule[],  // the model modules its catalog goes into
  listeners: [] as (() => void)[],
  added: null as ((module: CatalogModule) => void) | null,  // what a module added later gets
  // The plain mode's module, which gets the catalog's own module (core-texts.ts)
  // when a language other than English is first chosen.
  plain: null as TextModule | null,
};

export function currentLanguage(): string {
  return language.current?.code ?? "en";
}

export function textsVersion(): number {
  return language.version;
}

// A text the program's catalogs hold under `context` (the desktop's own,
// where the page shows the same words), in the page's language; the English
// where the language has none.
export function catalogText(context: string, source: string): string {
  const entry = language.current?.entries.find(([c, s, m]) => c === context && s === source && m === "");
  return entry?.[3][0] || source;
}

// The help's page in the language, or null for the English one.
export function helpPage(): string | null {
  return language.current?.help ?? null;
}

// The help's guided activities in the language, or null for the English ones.
export function activitiesPage(): string | null {
  return language.current?.activities ?? null;
}

// The catalog of the core's texts, for a worker's module (null: English).
export function currentCatalog(): Catalog | null {
  const c = language.current;
  return c === null ? null : { code: c.code, entries: c.entries };
}

export function onLanguageChange(f: () => void): void {
  language.listeners.push(f);
}

// A model module: its core's texts in the page's language from now on.
export function addCatalogModule(module: CatalogModule): void {
  language.modules.push(module);
  language.added?.(module);
}

// The plain mode's model module, which has no catalog of its own.
export function addTextModule(module: TextModule): void {
  language.plain = module;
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
  if (code === "en") return;
  try {
    await (await import("./i18n-apply")).apply(code);
  } catch {
    // (Its texts could not be loaded, offline before it was ever chosen: English.)
  }
}

// The choice of language below the form, where the page has another
// language to offer (the pseudo-language only once asked for): at once in
// another language (and the captions fitted to their room), else once the
// page is idle.
export async function offerLanguages(): Promise<void> {
  if (!languages.some((l) => l.code !== PSEUDO || language.current?.code === PSEUDO)) return;
  const build = () => void import("./i18n-apply").then((m) => m.buildLanguageSelector());
  if (language.current === null) {
    whenIdle(build, 1000);
    return;
  }
  const m = await import("./i18n-apply");
  m.fitCaptions();
  m.buildLanguageSelector();
}
