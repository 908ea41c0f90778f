// What an accessibility checker finds on the page: axe-core's rules, all of
// those it runs by default, on each page and window a student or a
// supervisor meets, at a phone's size and a desktop's. None may be broken.
//
//   node tests/axe.mjs
import { test } from "node:test";
import assert from "node:assert/strict";
import { AxeBuilder } from "@axe-core/playwright";
import { servedPage } from "./served-page.mjs";

const served = servedPage();

const screens = [
  { name: "phone", options: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
  { name: "desktop", options: { viewport: { width: 1366, height: 768 } } },
];
// Each view: the address it opens and what brings it up once the page is ready.
const views = [
  { name: "the Chart page", query: "", show: async () => {} },
  { name: "the Supervisor page", query: "?supervisor", show: async (page) => {
    await page.getByRole("tab", { name: "Supervisor" }).click();
    await page.waitForFunction(() => document.getElementById("ComboBox2").length >= 94, null, { timeout: 60000 });
  } },
  { name: "the orbit window", query: "", show: async (page) => {
    await page.keyboard.press("Control+o");
    await page.getByRole("dialog", { name: "Mars: the orbits" }).waitFor();
    await page.waitForFunction(() => document.querySelectorAll("#orbit-window li").length > 0);
  } },
  { name: "the real sky", query: "?supervisor", show: async (page) => {
    await page.getByRole("tab", { name: "Supervisor" }).click();
    await page.locator("#Edit19").fill("2027-02-19");
    // (By key: on a phone the button may lie beyond the screen's edge.)
    await page.getByRole("button", { name: "Show" }).press("Enter");
    await page.locator("#orbit-window canvas.sky").waitFor();
  } },
  { name: "the help", query: "", show: async (page) => {
    await page.keyboard.press("F1");
    await page.getByRole("dialog", { name: "Mars: help" }).waitFor();
    await page.waitForFunction(() => document.querySelectorAll("#help h2, #help h1").length > 0);
  } },
];

// A violation as a reader of the log wants it: the rule, what it says, and where.
const described = (violations) => violations.map((v) =>
  `${v.id} (${v.impact}): ${v.help}\n${v.nodes.map((n) => `    ${n.target.join(" ")}: ${n.failureSummary.replace(/\n/g, " ")}`).join("\n")}`).join("\n");

for (const screen of screens) {
  test(`axe-core finds nothing on any view at the ${screen.name}'s size`, { timeout: 180000 }, async () => {
    const found = [];
    for (const view of views) {
      // (axe-core wants a context of the page's own.)
      // (waitForFunction's conditions run as strings the page's policy refuses)
      const context = await served.browser.newContext({ ...screen.options, bypassCSP: true });
      const page = await context.newPage();
      const errors = [];
      page.on("pageerror", (e) => errors.push(e.message));
      await page.goto(served.base + view.query);
      await page.waitForSelector("body[data-ready]");
      await view.show(page);
      const { violations } = await new AxeBuilder({ page }).analyze();
      if (violations.length > 0) found.push(`${view.name}:\n${described(violations)}`);
      assert.deepEqual(errors, [], `${view.name}: errors on the page`);
      await context.close();
    }
    assert.equal(found.join("\n"), "", `axe-core's violations at the ${screen.name}'s size`);
  });
}
