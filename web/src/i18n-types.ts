// The page's languages as catalogs.mjs writes them (src/generated/): the
// list (languages.ts, in the page) and each language's texts (i18n/<code>.ts,
// loaded only when that language is chosen).
import type { Layout } from "./layout-types";

export interface LanguageInfo {
  code: string;          // as in the catalogs' names: "de", "pt_BR"
  name: string;          // the language's own name
  tag: string;           // for <html lang>: "pt-BR"
  dir: "ltr" | "rtl";
}

export interface LanguageData {
  code: string;
  tag: string;
  dir: "ltr" | "rtl";
  // The catalog: context, English source, comment, and the translation (or
  // a counted text's forms).
  entries: [string, string, string, string[]][];
  // The window's layout in the language as the desktop program writes it
  // (null where it writes none yet), the help's page, and the guided
  // activities shown after it in supervisor mode (their numbers still to be
  // filled in, as %1, %2...).
  layout: Layout | null;
  help: string | null;
  activities: string | null;
}
