// The web edition's figures, measured in headless Chromium from this
// machine (medians where repeated); printed, not judged (a loaded machine
// would fail a limit that an idle one meets).
//
//   node tests/speed.mjs
import { existsSync, readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { chromium } from "playwright-core";
import { address, serve } from "../serve.mjs";
import { bytesUntilReady } from "./transfer.mjs";

const dist = new URL("../dist/", import.meta.url).pathname;
const files = (dir) => readdirSync(dir).flatMap((f) => (statSync(join(dir, f)).isDirectory() ? files(join(dir, f)) : [join(dir, f)]));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

console.log("bundle (bytes; gzip -9; the build's brotli twin, if any):");
const gzipped = new Map();
for (const file of files(dist).filter((f) => !/\.(br|gz)$/.test(f))) {
  const raw = readFileSync(file);
  const gz = gzipSync(raw, { level: 9 }).length;
  const br = existsSync(`${file}.br`) ? String(statSync(`${file}.br`).size) : "";
  gzipped.set(file.slice(dist.length), gz);
  console.log(`  ${file.slice(dist.length).padEnd(42)} ${String(raw.length).padStart(8)} ${String(gz).padStart(8)} ${br.padStart(8)}`);
}

const server = await serve(dist);
const base = address(server);
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
                                        args: ["--no-sandbox", "--enable-precise-memory-info", "--js-flags=--expose-gc"] });
// (bypassCSP: Playwright's waitForFunction evaluates its condition from a string, which the page's policy refuses.)
const firstFrames = [];
for (let i = 0; i < 7; ++i) {
  const context = await browser.newContext({ bypassCSP: true });
  const page = await context.newPage();
  await page.goto(base);
  await page.waitForSelector("body[data-ready]");
  // (Marked by the page itself: the test's own round trips are not counted.)
  await page.waitForFunction(() => performance.getEntriesByName("first-frame").length > 0);
  firstFrames.push(await page.evaluate(() => performance.getEntriesByName("first-frame")[0].startTime));
  await context.close();
}
// What a page loads, gzipped: the page itself and every file it fetched
// (the offline cache's own fetches, which come later, are not counted).
for (const query of ["", "?supervisor"]) {
  const page = await browser.newPage({ bypassCSP: true });
  await page.goto(base + query);
  await page.waitForSelector("body[data-ready]");
  const loaded = await page.evaluate(() => performance.getEntriesByType("resource").map((e) => new URL(e.name).pathname));
  const names = ["index.html", ...new Set(loaded.map((p) => p.replace(/^\//, "")))].filter((n) => gzipped.has(n));
  const sum = names.reduce((total, n) => total + gzipped.get(n), 0);
  console.log(`transfer of ${query || "the page"}: ${sum} bytes gzipped (${names.join(", ")})`);
  await page.close();
}
const ready = await bytesUntilReady(browser, base);
console.log(`bytes until ready, plain mode: ${ready.bytes} (${ready.files.map(([f, n]) => `${f} ${n}`).join(", ")})`);
console.log(`first frame after navigation: ${median(firstFrames).toFixed(0)} ms (median of 7, fresh context each)`);

const page = await browser.newPage({ bypassCSP: true });
await page.goto(base);
await page.waitForSelector("body[data-ready]");
const steps = await page.evaluate(() => {
  const slider = document.getElementById("TrackBar1");
  const times = [];
  for (let round = 0; round < 5; ++round) {
    slider.dispatchEvent(new KeyboardEvent("keydown", { key: "Home" }));
    for (let i = 0; i < 200; ++i) {
      const start = performance.now();
      slider.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowRight" }));
      times.push(performance.now() - start);
    }
  }
  times.sort((a, b) => a - b);
  return { median: times[times.length >> 1], p95: times[Math.floor(times.length * 0.95)] };
});
console.log(`slider step (evaluate, three texts, chart repaint): median ${(steps.median * 1000).toFixed(0)} µs, 95th percentile ${(steps.p95 * 1000).toFixed(0)} µs`);

const animate = () => page.evaluate(() => new Promise((resolve) => {
  const slider = document.getElementById("TrackBar1");
  const start = performance.now();
  const watch = new MutationObserver(() => {
    if (slider.getAttribute("aria-valuenow") === slider.getAttribute("aria-valuemax")) {
      watch.disconnect();
      resolve(performance.now() - start);
    }
  });
  watch.observe(slider, { attributes: true });
  document.getElementById("BitBtn2").click();
}));
const durations = [];
const heap = [];
for (let i = 0; i < 20; ++i) {
  durations.push(await animate());
  await page.evaluate(() => globalThis.gc?.());
  heap.push(await page.evaluate(() => performance.memory.usedJSHeapSize));
}
console.log(`default animation (200 steps of 20 ms): median ${(median(durations) / 1000).toFixed(3)} s of 20`);
console.log(`JS heap after animations 1, 10, 20: ${heap[0]}, ${heap[9]}, ${heap[19]} bytes`);
await browser.close();
server.close();
