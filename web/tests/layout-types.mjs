// The layout the desktop program writes for the page (src/generated/layout.ts)
// is checked by the page's build: the TypeScript compiler, with the page's
// own tsconfig and sources, takes it as written and refuses it with a key
// dropped, a key the page does not know, a value of another type, or a name
// (a class, an option, an apply step, a colour, a swatch, a table) the page
// does not know.
//
//   node tests/layout-types.mjs     (after scripts/web --build)
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { fileURLToPath } from "node:url";
import ts from "typescript";

const tsconfig = fileURLToPath(new URL("../tsconfig.json", import.meta.url));
const generated = fileURLToPath(new URL("../src/generated/layout.ts", import.meta.url));
const written = readFileSync(generated, "utf8");
const config = ts.getParsedCommandLineOfConfigFile(tsconfig, {}, {
  ...ts.sys,
  onUnRecoverableConfigFileDiagnostic: (d) => { throw new Error(ts.flattenDiagnosticMessageText(d.messageText, "\n")); },
});

// The build's errors with `text` in place of the layout: each with its file
// and code.
const unchanged = new Map();
const base = ts.createCompilerHost(config.options);
function errors(text) {
  const host = {
    ...base,
    getSourceFile(file, language, onError) {
      if (resolve(file) === generated) return ts.createSourceFile(file, text, language);
      if (!unchanged.has(file)) unchanged.set(file, base.getSourceFile(file, language, onError));
      return unchanged.get(file);
    },
  };
  const program = ts.createProgram({ rootNames: config.fileNames, options: config.options, host });
  return ts.getPreEmitDiagnostics(program).map((d) => ({
    file: d.file && resolve(d.file.fileName), code: d.code, text: ts.flattenDiagnosticMessageText(d.messageText, " "),
  }));
}

test("the layout as written builds", () => {
  //assert.ok(written.includes("export const layout: Layout = {"), "the layout is a constant of the type Layout");
  assert.deepEqual(errors(written), []);
});

// What a change to the layout makes the build say: TS2741 a property
// missing; TS2353 one unknown (TS2561 with a guess at the name meant);
// TS2322 a value not of its type (TS2820 with a guess).
const MISSING = [2741], UNKNOWN = [2353, 2561], NOT_ITS_TYPE = [2322, 2820];
const cases = [
  ["a component without its room", (s) => s.replace(/, "room": \d+/, ""), MISSING],
  ["the layout without its thumb length", (s) => s.replace(/\n  "thumbLength": \d+,/, ""), MISSING],
  ["a key the page does not know", (s) => s.replace('"thumbLength": ', '"thumbWidth": 20, "thumbLength": '), UNKNOWN],
  ["a tab order as a text", (s) => s.replace(/"tabOrder": (\d+)/, '"tabOrder": "$1"'), NOT_ITS_TYPE],
  ["a colour by an unknown name", (s) => s.replace('"trail": "rgba(', '"trails": "rgba('), UNKNOWN],
  ["a colour not written as rgba()", (s) => s.replace(/"sky": "rgba\([^"]*\)"/, '"sky": "navy"'), NOT_ITS_TYPE],
  ["a legend colour not written as rgba()", (s) => s.replace(/"colour": "rgba\([^"]*\)"/, '"colour": "#fff"'), NOT_ITS_TYPE],
  ["an unknown option", (s) => s.replace('"options": ["readOnly"]', '"options": ["readonly"]'), NOT_ITS_TYPE],
  ["options as a number", (s) => s.replace('"options": ["readOnly"]', '"options": 1'), NOT_ITS_TYPE],
  ["an unknown class", (s) => s.replace('"class": "TComboBox"', '"class": "TListBox"'), NOT_ITS_TYPE],
  ["an unknown apply step", (s) => s.replace('"apply": "sliderMax"', '"apply": "sliderMaximum"'), NOT_ITS_TYPE],
  ["an unknown swatch", (s) => s.replace('"swatch": "disc"', '"swatch": "dot"'), NOT_ITS_TYPE],
  ["an unknown table", (s) => s.replace('"table": "supervisorMode"', '"table": "supervisor"'), NOT_ITS_TYPE],
];
test("the build refuses a layout changed in any of these ways", () => {
  const taken = [];
  for (const [what, change, codes] of cases) {
    const text = change(written);
    assert.notEqual(text, written, `${what}: the layout as written has what the case changes`);
    const found = errors(text);
    if (!found.some((e) => e.file === generated && codes.includes(e.code))) {
      taken.push(`${what} (expected TS${codes.join(" or TS")}, the build said ${JSON.stringify(found)})`);
    }
  }
  assert.deepEqual(taken, [], "layouts the build took");
});
