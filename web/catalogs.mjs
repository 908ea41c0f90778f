// The page's languages, from the program's catalogs (i18n/mars_<code>.ts,
// Qt Linguist's format, which the desktop compiles too): for each language a
// module the page loads only when that language is chosen
// (src/generated/i18n/<code>.ts), with
//   - the catalog's entries (context, source, comment: the translation or a
//     counted text's forms), which the page loads into each model module
//     for the core's texts and asks for its own (context "Page",
//     src/page-texts.mjs);
//   - the window's layout in that language, as the desktop program writes
//     it (mars_layout_export --lang <code>): the page's captions, names,
//     descriptions and words;
// and the list of languages with their own names (src/generated/languages.ts).
//
//   node catalogs.mjs <mars_layout_export> [<catalogs folder>]
//
// A message of the catalog that is vanished or obsolete, or has no
// translation, is left out, as lrelease leaves it out. The pseudo-language
// en_XA (every letter accented, each text a third longer: a text the
// catalogs miss shows up in English among them) is always written; where
// the desktop program does not write its layout in a language yet, en_XA's
// layout is the English one made pseudo, and another language's is left out
// (the page then shows the window's English layout with the catalog's other
// texts).
import { execFileSync } from "node:child_process";
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));

// The languages the page knows: its own name, BCP 47 tag and direction.
export const LANGUAGES = {
  de: ["Deutsch", "de", "ltr"],
  fr: ["Français", "fr", "ltr"],
  es: ["Español", "es", "ltr"],
  pt_BR: ["Português (Brasil)", "pt-BR", "ltr"],
  it: ["Italiano", "it", "ltr"],
  pl: ["Polski", "pl", "ltr"],
  tr: ["Türkçe", "tr", "ltr"],
  ru: ["Русский", "ru", "ltr"],
  zh_CN: ["简体中文", "zh-CN", "ltr"],
  ja: ["日本語", "ja", "ltr"],
  ar: ["العربية", "ar", "rtl"],
  hi: ["हिन्दी", "hi", "ltr"],
  en_XA: ["Ƥšéúđó", "en-XA", "ltr"],
};
export const PSEUDO = "en_XA";

const ENTITIES = { lt: "<", gt: ">", amp: "&", quot: '"', apos: "'" };
function decode(text) {
  return text.replace(/<byte value="(x?)([0-9a-fA-F]+)"\s*\/>/g, (_, x, v) => String.fromCodePoint(parseInt(v, x ? 16 : 10)))
    .replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (all, e) =>
      e[0] === "#" ? String.fromCodePoint(e[1] === "x" ? parseInt(e.slice(2), 16) : parseInt(e.slice(1), 10))
        : ENTITIES[e] ?? all);
}

function element(xml, name) {
  const m = new RegExp(`<${name}(?:\\s[^>]*)?>([\\s\\S]*?)</${name}>`).exec(xml);
  return m === null ? null : m[1];
}

// A catalog's messages: { language, entries: [context, source, comment, forms][] }.
export function parseCatalog(xml) {
  const ts = /<TS\b([^>]*)>/.exec(xml);
  if (ts === null) throw new Error("not a Qt Linguist catalog (no <TS>)");
  const language = /\blanguage="([^"]*)"/.exec(ts[1])?.[1] ?? "";
  const entries = [];
  for (const [, context] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = decode(element(context, "name") ?? "");
    for (const [, attributes, message] of context.matchAll(/<message\b([^>]*)>([\s\S]*?)<\/message>/g)) {
      const source = element(message, "source");
      if (source === null) continue;
      const comment = decode(element(message, "comment") ?? "");
      const translation = /<translation\b([^>]*?)(?:\/>|>([\s\S]*?)<\/translation>)/.exec(message);
      if (translation === null) continue;
      const type = /\btype="([^"]*)"/.exec(translation[1])?.[1];
      if (type === "vanished" || type === "obsolete") continue;
      const body = translation[2] ?? "";
      // (A text with length variants: its first, the longest.)
      const first = (text) => decode(element(text, "lengthvariant") ?? text);
      const forms = /\bnumerus="yes"/.test(attributes)
        ? [...body.matchAll(/<numerusform\b[^>]*?(?:\/>|>([\s\S]*?)<\/numerusform>)/g)].map((m) => first(m[1] ?? ""))
        : [first(body)];
      if (forms.every((f) => f === "")) continue;
      entries.push([name, decode(source), comment, forms]);
    }
  }
  return { language, entries };
}

// The pseudo-language's text of an English one: its letters accented, a
// third longer; the markers (%1, %n, %L1), tags and entities kept as they are.
const ACCENTED = Object.fromEntries([..."abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"].map((c, i) =>
  [c, [..."áƀçđéƒĝĥíĵķĺɱñóþǫŕšţúṽŵẋýžÁƁÇĐÉƑĜĤÍĴĶĹṀÑÓÞǪŔŠŢÚṼŴẊÝŽ"][i]]));
export function pseudo(text) {
  if (text === "") return text;
  let out = "";
  let letters = 0;
  for (const [, keep, plain] of text.matchAll(/(%L?[0-9n]|<[^>]*>|&[#a-zA-Z0-9]+;)|([^%<&]+|[%<&])/g)) {
    if (keep !== undefined) {
      out += keep;
    } else {
      for (const c of plain) {
        out += ACCENTED[c] ?? c;
        if (c in ACCENTED) ++letters;
      }
    }
  }
  return letters === 0 ? out : out + "·".repeat(Math.ceil(letters / 3));
}

// The layout's texts (the keys whose strings a user reads), each one
// changed by `f`: the pseudo-language's layout of the English one.
const TEXT_KEYS = new Set(["caption", "toolTip", "text", "planetText", "description", "notShown", "at", "offScale",
  "stretched", "captionMarsOnly", "marsOnly", "frameSun", "frameEarth", "scale", "east", "seenSun", "seenEarth",
  "nothingYet", "sight", "notToScale"]);
export function mapLayoutTexts(layout, f) {
  const walk = (value, key, parent) => {
    if (Array.isArray(value)) return value.map((v) => walk(v, key, parent));
    if (value !== null && typeof value === "object") {
      return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, walk(v, k, key)]));
    }
    if (typeof value !== "string") return value;
    // "name" is a text where it names a view to a screen reader (the
    // accessible texts, the orbit and sky views), elsewhere a component's.
    const text = (TEXT_KEYS.has(key) && parent !== "style") || (key === "name" && ["accessible", "orbitView", "skyWords"].includes(parent));
    return text ? f(value) : value;
  };
  return walk(layout, "", "");
}

// The layout of the module mars_layout_export writes.
export function layoutOf(module) {
  const start = module.indexOf("= {");
  const end = module.lastIndexOf("}");
  if (start < 0 || end < start) throw new Error("mars_layout_export wrote no layout");
  return JSON.parse(module.slice(start + 2, end + 1));
}

function writeLanguages(out, codes) {
  const list = codes.map((c) => `  { code: ${JSON.stringify(c)}, name: ${JSON.stringify(LANGUAGES[c][0])}, ` +
    `tag: ${JSON.stringify(LANGUAGES[c][1])}, dir: ${JSON.stringify(LANGUAGES[c][2])} },`).join("\n");
  writeFileSync(join(out, "languages.ts"),
    "// Written by catalogs.mjs (scripts/web): the page's languages besides English.\n" +
    `import type { LanguageInfo } from "../i18n-types";\n\nexport const languages: LanguageInfo[] = [\n${list}\n];\n`);
}

function main(exporter, catalogs) {
  const out = join(here, "src/generated");
  const english = readFileSync(join(out, "layout.ts"), "utf8");
  const help = readFileSync(join(here, "../window/help/help.html"), "utf8");
  const activities = readFileSync(join(here, "../window/help/activities.html"), "utf8");
  const found = new Map();
  let files = [];
  try {
    files = readdirSync(catalogs);
  } catch {
    console.log(`catalogs.mjs: no catalogs in ${catalogs}: the page in English and the pseudo-language only`);
  }
  for (const file of files) {
    const m = /^mars_([A-Za-z_]+)\.ts$/.exec(file);
    if (m === null) continue;
    if (!(m[1] in LANGUAGES)) {
      console.log(`catalogs.mjs: ${file}: a language the page does not know (add it to LANGUAGES); left out`);
      continue;
    }
    found.set(m[1], parseCatalog(readFileSync(join(catalogs, file), "utf8")).entries);
  }
  if (!found.has(PSEUDO)) found.set(PSEUDO, []);
  const manifests = join(here, "public/i18n");
  const manifest = JSON.parse(readFileSync(join(here, "public/manifest.webmanifest"), "utf8"));
  for (const folder of [join(out, "i18n"), manifests]) {
    rmSync(folder, { recursive: true, force: true });
    mkdirSync(folder, { recursive: true });
  }
  const codes = [...found.keys()].sort();
  for (const code of codes) {
    let layout = null;
    try {
      const written = execFileSync(exporter, ["--lang", code], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"],
        env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
      if (written !== english) layout = layoutOf(written);
    } catch {
      // (An exporter that refuses the option.)
    }
    let languageHelp = layout?.help ?? null, languageActivities = layout?.activities ?? null;
    if (layout !== null) {
      delete layout.help;
      delete layout.activities;
    }
    if (layout === null && code === PSEUDO) {
      layout = mapLayoutTexts(layoutOf(english), pseudo);
      languageHelp = pseudo(help);
      languageActivities = pseudo(activities);
    } else if (layout === null) {
      console.log(`catalogs.mjs: ${code}: mars_layout_export writes no layout in this language yet ` +
        "(--lang): its page keeps the window's English layout");
    }
    const entries = found.get(code);
    if (code === PSEUDO && entries.length === 0) {
      // The page's own texts, made pseudo like the rest.
      const pageTexts = readFileSync(join(here, "src/page-texts.mjs"), "utf8");
      for (const [, source] of pageTexts.matchAll(/QT_TRANSLATE_NOOP\("Page", "((?:[^"\\]|\\.)*)"\)/g)) {
        const text = JSON.parse(`"${source}"`);
        entries.push(["Page", text, "", [pseudo(text)]]);
      }
    }
    // The installed app's name and description in the language.
    const page = (source) => entries.find((e) => e[0] === "Page" && e[1] === source && e[2] === "")?.[3][0] ?? source;
    writeFileSync(join(manifests, `manifest-${code}.webmanifest`), JSON.stringify({ ...manifest, name: page(manifest.name),
      description: page(manifest.description), lang: LANGUAGES[code][1], dir: LANGUAGES[code][2] }, null, 2) + "\n");
    const data = { code, tag: LANGUAGES[code][1], dir: LANGUAGES[code][2], entries, layout, help: languageHelp,
                   activities: languageActivities };
    writeFileSync(join(out, "i18n", `${code}.ts`),
      `// Written by catalogs.mjs (scripts/web) from the catalogs: the page's texts in ${code}.\n` +
      `import type { LanguageData } from "../../i18n-types";\n\n` +
      `export const language: LanguageData = ${JSON.stringify(data)};\n`);
  }
  writeLanguages(out, codes);
  console.log(`catalogs.mjs: the page's languages: en ${codes.join(" ")}`);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  if (process.argv.length < 3) {
    console.error("usage: node catalogs.mjs <mars_layout_export> [<catalogs folder>]");
    process.exit(2);
  }
  main(process.argv[2], process.argv[3] ?? join(here, "../i18n"));
}
