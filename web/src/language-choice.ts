// Which language the page starts in: `?lang=` names one (a code of the
// catalogs' names, "de", "pt_BR", or a language tag, "pt-BR"); else the one
// the user chose on the page before (remembered); else the first of the
// browser's languages the page has, by the language itself where the exact
// one is missing ("de-AT": de, "zh-Hans-CN": zh_CN, "pt": pt_BR); else
// English. English among the browser's languages before any the page has
// keeps the page English. The pseudo-language only when asked for by name.
const PSEUDO = "en_XA";

function normal(code: string): string[] {
  return code.trim().replace(/-/g, "_").toLowerCase().split("_").filter((p) => p !== "");
}

// The code of `codes` that stands for `wanted`, "en" for English, or null.
export function matchLanguage(codes: readonly string[], wanted: string, exactOnly = false): string | null {
  const parts = normal(wanted);
  if (parts.length === 0) return null;
  const exact = codes.find((c) => normal(c).join("_") === parts.join("_"));
  if (exact) return exact;
  if (parts[0] === "en") return parts.join("_") === PSEUDO.toLowerCase() ? null : "en";
  if (exactOnly) return null;
  // The same language: the one of its country or script if given
  // ("zh_hans_cn": its country's), else the first with that language.
  const same = codes.filter((c) => c !== PSEUDO && normal(c)[0] === parts[0]);
  return same.find((c) => parts.slice(1).includes(normal(c)[1] ?? "")) ?? same[0] ?? null;
}

export function chooseLanguage(codes: readonly string[], query: string | null, stored: string | null,
                               browser: readonly string[]): string {
  for (const [wanted, exactOnly] of [[query, false], [stored, true]] as const) {
    const found = wanted === null ? null : matchLanguage(codes, wanted, exactOnly);
    if (found !== null) return found;
  }
  for (const wanted of browser) {
    if (normal(wanted).join("_") === PSEUDO.toLowerCase()) continue;
    const found = matchLanguage(codes, wanted);
    if (found !== null) return found;
  }
  return "en";
}
