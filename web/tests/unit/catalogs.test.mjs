// The build's reading of the program's catalogs (catalogs.mjs): the
// entries lrelease keeps, their forms and escapes, and the pseudo-language.
import assert from "node:assert/strict";
import test from "node:test";
import { layoutOf, mapLayoutTexts, parseCatalog, pseudo } from "../../catalogs.mjs";

const catalog = `<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Form&amp;1</name>
    <message>
        <location filename="form1.cpp" line="3"/>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>the help window&apos;s button</comment>
        <extracomment>a translator's note, not part of the key</extracomment>
        <translation type="unfinished">Закрыть</translation>
    </message>
    <message numerus="yes">
        <source>%n oppositions</source>
        <translation>
            <numerusform>%n противостояние</numerusform>
            <numerusform>%n противостояния</numerusform>
            <numerusform>%n противостояний</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;east&lt;/b&gt; &#x2192;&#8594;</source>
        <translation><lengthvariant>восток</lengthvariant><lengthvariant>в.</lengthvariant></translation>
    </message>
    <message><source>Untranslated</source><translation type="unfinished"></translation></message>
    <message><source>Not translated at all</source><translation type="unfinished"/></message>
    <message><source>Gone</source><translation type="vanished">Ушло</translation></message>
    <message><source>Old</source><translation type="obsolete">Старое</translation></message>
</context>
<context><name>Page</name><message><source>Language</source><translation>Язык</translation></message></context>
</TS>
`;

test("a catalog's entries are those lrelease keeps, with their comments, forms and escapes", () => {
  const { language, entries } = parseCatalog(catalog);
  assert.equal(language, "ru_RU");
  assert.deepEqual(entries, [
    ["Form&1", "Change", "", ["Изменить"]],
    ["Form&1", "Close", "the help window's button", ["Закрыть"]],
    ["Form&1", "%n oppositions", "", ["%n противостояние", "%n противостояния", "%n противостояний"]],
    ["Form&1", "<b>east</b> →→", "", ["восток"]],
    ["Page", "Language", "", ["Язык"]],
  ]);
  assert.throws(() => parseCatalog("<html></html>"), /not a Qt Linguist catalog/);
});

test("the pseudo-language accents every letter and lengthens by a third, markers, tags and entities kept", () => {
  const cases = [
    ["", ""],
    ["Day", "Đáý·"],
    ["%1 position %n, %L2", "%1 þóšíţíóñ %n, %L2···"],
    ["<b>east</b> &amp; 5", "<b>éášţ</b> &amp; 5··"],
    ["12.5 %", "12.5 %"],
  ];
  for (const [english, expected] of cases) assert.equal(pseudo(english), expected, english);
});

test("the pseudo-language's layout: the texts changed, the names, colours and numbers kept", () => {
  const layout = layoutOf(`import type { Layout } from "../layout-types";\n\nexport const layout: Layout = {
    "components": [{"name": "Label1", "class": "TLabel", "caption": "Day", "x": 3}],
    "accessible": [{"component": "Edit16", "name": "time", "description": "The moment"}],
    "orbitView": {"name": "orbit view", "style": {"text": "rgba(1,2,3,1)"}, "words": {"east": "east"},
                  "legendSun": [{"swatch": "disc", "text": "Sun", "planetText": "%1"}]},
    "font": {"family": "Tahoma", "pixelSize": 11}};\n`);
  assert.deepEqual(mapLayoutTexts(layout, (t) => `<${t}>`), {
    components: [{ name: "Label1", class: "TLabel", caption: "<Day>", x: 3 }],
    accessible: [{ component: "Edit16", name: "<time>", description: "<The moment>" }],
    orbitView: { name: "<orbit view>", style: { text: "rgba(1,2,3,1)" }, words: { east: "<east>" },
                 legendSun: [{ swatch: "disc", text: "<Sun>", planetText: "<%1>" }] },
    font: { family: "Tahoma", pixelSize: 11 },
  });
});
