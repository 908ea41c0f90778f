// Which language the page starts in: ?lang=, the user's last choice, the
// browser's languages, English.
import assert from "node:assert/strict";
import test from "node:test";
import { chooseLanguage } from "./out/language-choice.js";

const codes = ["ar", "de", "en_XA", "fr", "pt_BR", "zh_CN"];

test("?lang= first, then the remembered choice, then the browser's first language the page has, else English", () => {
  const cases = [
    // query, stored, browser languages, chosen
    [null, null, [], "en"],
    [null, null, ["de-DE", "fr"], "de"],
    [null, null, ["de-AT"], "de"],
    [null, null, ["it", "fr-CA", "de"], "fr"],
    [null, null, ["en-GB", "de"], "en"],
    [null, null, ["pt"], "pt_BR"],
    [null, null, ["zh-Hans-CN"], "zh_CN"],
    [null, null, ["zh-TW"], "zh_CN"],
    [null, null, ["en-XA", "de"], "de"],
    [null, null, ["xx", "ja"], "en"],
    ["fr", null, ["de"], "fr"],
    ["pt-BR", null, [], "pt_BR"],
    ["PT_br", null, [], "pt_BR"],
    ["en_XA", null, ["de"], "en_XA"],
    ["en", "de", ["fr"], "en"],
    ["xx", null, ["fr"], "fr"],
    ["", "ar", ["fr"], "ar"],
    [null, "ar", ["fr"], "ar"],
    [null, "en", ["fr"], "en"],
    [null, "en_XA", ["fr"], "en_XA"],
    [null, "d", ["fr"], "fr"],
    [null, "de_AT", ["fr"], "fr"],
  ];
  for (const [query, stored, browser, chosen] of cases) {
    assert.equal(chooseLanguage(codes, query, stored, browser), chosen, JSON.stringify([query, stored, browser]));
  }
  assert.equal(chooseLanguage([], "de", "fr", ["ar"]), "en", "no languages: English");
});
