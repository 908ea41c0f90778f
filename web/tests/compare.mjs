// The page's speed beside an earlier build's, in one run, from this machine:
// each figure the median of N rounds, the builds taken in turn within each
// round, every load in a new browser context (a cold cache, no offline
// worker). Printed, not judged: a loaded machine moves every figure.
//
//   node tests/compare.mjs [EARLIER_WEB_FOLDER] [--rounds N]
//
// This build (dist/) is served by serve.mjs, with its compressed twins; the
// earlier one, a web/ folder with its own dist/ and node_modules/, as it was
// served then, by "vite preview". The figures:
//   first frame   the page's own mark "first-frame" after navigation, and
//                 the same for a minimal page (one canvas, one inline
//                 drawing) served the same way, loaded in the same round;
//                 and for that page with its drawing in a script file of its
//                 own, under the page's policy (no inline script)
//   slow network  the first frame at 1.6 Mbit/s down, 150 ms latency
//   bytes         what the browser transfers until the page is ready
//   touch step    a tap on the slider (touch events): the time from the
//                 event's first listener to its last, in the event whose
//                 handling changes the three fields
//   answering     at a 4× CPU slowdown, while the animation runs (and in
//                 supervisor mode while its list of oppositions fills): the
//                 worst lateness of a 10 ms interval, and of a key press
//                 from its arrival to its first listener
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { chromium } from "playwright-core";
import { address, serve } from "../serve.mjs";
import { bytesUntilReady } from "./transfer.mjs";

const args = process.argv.slice(2);
const roundsAt = args.indexOf("--rounds");
const rounds = roundsAt >= 0 ? Number(args.splice(roundsAt, 2)[1]) : 7;
const earlier = args[0] ? resolve(args[0]) : null;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The minimal page: one canvas, one drawing, marked as the page marks its own.
const minimal = mkdtempSync(join(tmpdir(), "mars-minimal-"));
writeFileSync(join(minimal, "index.html"), `<!doctype html><html lang="en"><title>minimal</title>
<canvas id="c" width="433" height="233"></canvas><script>
const g = document.getElementById("c").getContext("2d");
g.strokeRect(40.5, 10.5, 380, 200);
g.beginPath();
for (let x = 0; x <= 380; x += 2) g.lineTo(40.5 + x, 110.5 - 90 * Math.sin(x / 30));
g.stroke();
g.fillText("Mars", 200, 20);
requestAnimationFrame(() => performance.mark("first-frame"));
</script>\n`);
// The same, its script a file of its own, as the page's policy has it.
const minimalFile = mkdtempSync(join(tmpdir(), "mars-minimal-file-"));
{
  const html = readFileSync(join(minimal, "index.html"), "utf8");
  const [, drawing] = html.match(/<script>([\s\S]*)<\/script>/);
  writeFileSync(join(minimalFile, "draw.js"), drawing);
  writeFileSync(join(minimalFile, "index.html"), html.replace(/<script>[\s\S]*<\/script>/, '<script type="module" src="draw.js"></script>')
    .replace("<title>", `<meta http-equiv="Content-Security-Policy" content="default-src 'self'; object-src 'none'; base-uri 'none'"><title>`));
}

// vite preview in the earlier web folder (its dist/, or the folder given).
async function vitePreview(folder, outDir) {
  const child = spawn(process.execPath, [join(folder, "node_modules/vite/bin/vite.js"), "preview", "--host", "127.0.0.1",
                                         "--port", "0", ...(outDir ? ["--outDir", outDir] : [])],
                      { cwd: folder, stdio: ["ignore", "pipe", "inherit"] });
  let out = "";
  const url = await new Promise((done, fail) => {
    child.stdout.on("data", (d) => {
      out += d;
      const found = out.replace(/\x1b\[[0-9;]*m/g, "").match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (found) done(found[0]);
    });
    child.on("exit", () => fail(new Error(`vite preview ended: ${out}`)));
  });
  return { url, close: () => child.kill() };
}

const ownServer = await serve(new URL("../dist/", import.meta.url).pathname);
const ownMinimal = await serve(minimal), ownMinimalFile = await serve(minimalFile);
const builds = [{ name: "this build", url: address(ownServer), minimal: address(ownMinimal),
                  minimalFile: address(ownMinimalFile), servers: [] }];
if (earlier) {
  const page = await vitePreview(earlier), small = await vitePreview(earlier, minimal);
  const smallFile = await vitePreview(earlier, minimalFile);
  builds.unshift({ name: "earlier", url: page.url, minimal: small.url, minimalFile: smallFile.url,
                   servers: [page, small, smallFile] });
}

const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium", args: ["--no-sandbox"] });

// (bypassCSP: Playwright evaluates its conditions from strings, which the page's policy refuses.)
async function withPage(options, f) {
  const context = await browser.newContext({ bypassCSP: true, ...options });
  try {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    return await f(page, cdp);
  } finally {
    await context.close();
  }
}

const firstFrame = (url, network) => withPage({}, async (page, cdp) => {
  if (network) {
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 150,
                                                         downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 });
  }
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName("first-frame").length > 0, null, { timeout: 60000 });
  return page.evaluate(() => performance.getEntriesByName("first-frame")[0].startTime);
});

// Every event of a tap timed from its first listener (the window's, in
// capture) to its last (the window's, bubbling); the one in which the
// fields change is the step's.
const touchStep = (url) => withPage({ hasTouch: true }, async (page, cdp) => {
  await page.goto(url);
  await page.waitForSelector("body[data-ready]");
  await page.evaluate(() => {
    globalThis.stepTimes = [];
    const field = () => document.getElementById("Edit16").value;
    let start = 0, before = "";
    for (const type of ["touchstart", "pointerdown", "mousedown", "touchend", "pointerup", "mouseup", "click"]) {
      addEventListener(type, () => {
        before = field();
        start = performance.now();
      }, { capture: true });
      addEventListener(type, () => {
        const end = performance.now();
        if (field() !== before) globalThis.stepTimes.push(end - start);
      });
    }
  });
  const box = await page.locator("#TrackBar1").boundingBox();
  const y = box.y + box.height / 2;
  for (let i = 0; i < 12; ++i) {
    const x = box.x + box.width * (i % 2 ? 0.75 : 0.25);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await sleep(30);
  }
  const times = await page.evaluate(() => globalThis.stepTimes);
  return times.length ? median(times) : NaN;
});

// A 10 ms interval's worst lateness, and a key press's (a key the page
// does not use), while the animation runs at a 4× slowdown; in supervisor
// mode from the start, while its list of oppositions fills.
const answering = (url, supervisor) => withPage({}, async (page, cdp) => {
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await page.addInitScript(() => {
    globalThis.probe = { interval: 0, key: 0, on: false };
    let last = performance.now();
    setInterval(() => {
      const now = performance.now();
      if (globalThis.probe.on) globalThis.probe.interval = Math.max(globalThis.probe.interval, now - last - 10);
      last = now;
    }, 10);
    // (In supervisor mode on from the moment the page is ready, as seen in
    // the page: a test's own round trip would wait for a long task to end.)
    new MutationObserver((_, watch) => {
      if (!document.body?.dataset.ready || !location.search.includes("supervisor")) return;
      globalThis.probe.on = true;
      watch.disconnect();
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-ready"] });
    addEventListener("keydown", (e) => {
      if (globalThis.probe.on) globalThis.probe.key = Math.max(globalThis.probe.key, performance.now() - e.timeStamp);
    }, { capture: true });
  });
  await page.goto(supervisor ? `${url}?supervisor` : url);
  await page.waitForSelector("body[data-ready]");
  await page.evaluate(() => {
    globalThis.probe.on = true;
    document.getElementById("BitBtn2").click();
  });
  for (let i = 0; i < 25; ++i) {
    await sleep(100);
    await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", key: "Shift", code: "ShiftLeft", windowsVirtualKeyCode: 16 });
    await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key: "Shift", code: "ShiftLeft", windowsVirtualKeyCode: 16 });
  }
  const result = await page.evaluate(() => ({ ...globalThis.probe,
                                              options: document.getElementById("ComboBox2")?.options.length ?? 0 }));
  return result;
});

const figures = builds.map(() => ({ frame: [], minimal: [], ratio: [], minimalFile: [], fileRatio: [], slow: [], touch: [], interval: [], key: [],
                                    supervisorInterval: [], supervisorKey: [], options: [] }));
for (let round = 0; round < rounds; ++round) {
  for (const [i, build] of builds.entries()) {
    const f = figures[i];
    const small = await firstFrame(build.minimal), frame = await firstFrame(build.url);
    f.minimal.push(small);
    f.frame.push(frame);
    f.ratio.push(frame / small);
    const smallFile = await firstFrame(build.minimalFile);
    f.minimalFile.push(smallFile);
    f.fileRatio.push(frame / smallFile);
    f.slow.push(await firstFrame(build.url, true));
    f.touch.push(await touchStep(build.url));
    const plain = await answering(build.url, false);
    f.interval.push(plain.interval);
    f.key.push(plain.key);
    const supervisor = await answering(build.url, true);
    f.supervisorInterval.push(supervisor.interval);
    f.supervisorKey.push(supervisor.key);
    f.options.push(supervisor.options);
  }
  process.stderr.write(`round ${round + 1} of ${rounds}\n`);
}
const bytes = [];
for (const build of builds) bytes.push(await bytesUntilReady(browser, build.url));

const rows = [
  ["first frame (ms)", "frame", 0],
  ["minimal page's first frame (ms)", "minimal", 0],
  ["first frame ÷ minimal page's", "ratio", 2],
  ["minimal page, its script a file (ms)", "minimalFile", 0],
  ["first frame ÷ that page's", "fileRatio", 2],
  ["first frame, 1.6 Mbit/s, 150 ms (ms)", "slow", 0],
  ["touch step on the slider (µs)", "touch", 0, 1000],
  ["4× slowdown, animating: interval late by (ms)", "interval", 1],
  ["4× slowdown, animating: key press late by (ms)", "key", 1],
  ["supervisor, list filling: interval late by (ms)", "supervisorInterval", 1],
  ["supervisor, list filling: key press late by (ms)", "supervisorKey", 1],
  ["supervisor: oppositions listed after 2.5 s", "options", 0],
];
const width = 50;
console.log(`\nmedians of ${rounds} rounds; load average ${(await import("node:os")).loadavg().map((l) => l.toFixed(2)).join(" ")}`);
console.log(`${"".padEnd(width)}${builds.map((b) => b.name.padStart(14)).join("")}`);
for (const [label, key, digits, scale = 1] of rows)
  console.log(`${label.padEnd(width)}${figures.map((f) => (median(f[key]) * scale).toFixed(digits).padStart(14)).join("")}`);
console.log(`${"bytes until ready, plain mode".padEnd(width)}${bytes.map((b) => String(b.bytes).padStart(14)).join("")}`);
for (const [i, build] of builds.entries())
  console.log(`  ${build.name}: ${bytes[i].files.map(([f, n]) => `${f} ${n}`).join(", ")}`);

await browser.close();
ownServer.close();
ownMinimal.close();
ownMinimalFile.close();
for (const build of builds) for (const server of build.servers) server.close();
rmSync(minimal, { recursive: true });
rmSync(minimalFile, { recursive: true });
