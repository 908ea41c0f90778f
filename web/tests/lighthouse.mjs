// The built page (dist/) as Lighthouse scores it, served from this machine
// and loaded in Debian's Chromium, with its phone and its desktop settings:
// performance at least 0.98, accessibility, best practices and SEO full
// marks. The network and the processor are throttled by simulation (the
// page's load is measured once, unthrottled, and the slow load computed
// from it), so a busy machine moves the performance score a little only:
// when it falls short the load is measured again, three times at most, and
// the best counts. Every run's scores are printed, and the audits each
// category lost points on.
//
//   node tests/lighthouse.mjs     (CHROME_PATH: the browser, /usr/bin/chromium if unset)
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";
import desktopConfig from "lighthouse/core/config/desktop-config.js";
import { address, serve } from "../serve.mjs";

const needed = { performance: 0.98, accessibility: 1, "best-practices": 1, seo: 1 };
const runs = 3;

let server, chrome, base;
before(async () => {
  // As scripts/web serves it: the compressed twins by Accept-Encoding.
  server = await serve(new URL("../dist", import.meta.url).pathname);
  base = address(server);
  chrome = await chromeLauncher.launch({ chromePath: process.env.CHROME_PATH ?? "/usr/bin/chromium",
                                         chromeFlags: ["--headless=new", "--no-sandbox"] });
});
after(async () => {
  await chrome?.kill();
  await new Promise((done) => (server ? server.close(done) : done()));
});

// What a category lost points on: its audits that count and scored below 1.
function lost(lhr, category) {
  return lhr.categories[category].auditRefs
    .filter((ref) => ref.weight > 0 || ref.group !== undefined)
    .map((ref) => lhr.audits[ref.id])
    .filter((audit) => audit.score !== null && audit.score < 1 &&
                       !["informative", "manual", "notApplicable"].includes(audit.scoreDisplayMode))
    .map((audit) => `${audit.id} (${audit.score}${audit.displayValue ? `, ${audit.displayValue}` : ""})`);
}

for (const [preset, config] of [["mobile", undefined], ["desktop", desktopConfig]]) {
  test(`Lighthouse's ${preset} scores: performance ≥ ${needed.performance}, the others full marks`, { timeout: 600000 }, async () => {
    let best = 0;
    const shortfalls = [];
    for (let run = 1; run <= runs && best < needed.performance; ++run) {
      const { lhr } = await lighthouse(base, { port: chrome.port, output: "json", logLevel: "error",
                                               onlyCategories: Object.keys(needed) }, config);
      const scores = Object.keys(needed).map((c) => `${c} ${lhr.categories[c].score}`).join(", ");
      console.log(`${preset}, run ${run}: ${scores}`);
      for (const category of Object.keys(needed)) {
        const audits = lost(lhr, category);
        if (audits.length > 0) console.log(`  ${category} lost points on: ${audits.join(", ")}`);
      }
      for (const runtime of lhr.runWarnings) console.log(`  warning: ${runtime}`);
      best = Math.max(best, lhr.categories.performance.score);
      // Only the performance score depends on the machine: the others must
      // be met on every run.
      for (const category of Object.keys(needed).filter((c) => c !== "performance")) {
        if (lhr.categories[category].score < needed[category]) {
          shortfalls.push(`${category} ${lhr.categories[category].score} (run ${run}): ${lost(lhr, category).join(", ")}`);
        }
      }
    }
    if (best < needed.performance) shortfalls.push(`performance: best ${best} of ${runs} runs`);
    assert.deepEqual(shortfalls, [], `${preset}: below the thresholds`);
  });
}
