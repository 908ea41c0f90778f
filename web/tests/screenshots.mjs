// Screenshots of the web edition for docs/: at start, mid-animation, at
// the first station (day 64 of the defaults), the help, and in supervisor
// mode the orbit view's own window with the real sky at the second station
// (day 136), in headless Chromium.
//
//   node tests/screenshots.mjs [output folder, default ../docs]
import { chromium } from "playwright-core";
import { preview } from "vite";

const out = process.argv[2] ?? new URL("../../docs", import.meta.url).pathname;
const server = await preview({ root: new URL("..", import.meta.url).pathname, preview: { port: 0, host: "127.0.0.1" },
                               logLevel: "silent" });
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium", args: ["--no-sandbox"] });
const page = await browser.newPage({ viewport: { width: 641, height: 443 }, bypassCSP: true });
await page.goto(server.resolvedUrls.local[0]);
await page.waitForSelector("body[data-ready]");
await page.screenshot({ path: `${out}/web-start.png` });
await page.keyboard.press("Tab");
await page.keyboard.press("Enter");
await page.waitForFunction(() => Number(document.getElementById("TrackBar1").getAttribute("aria-valuenow")) >= 100);
await page.screenshot({ path: `${out}/web-animation.png` });
await page.waitForFunction(() => document.getElementById("TrackBar1").getAttribute("aria-valuenow") === "200");
await page.keyboard.press("Home");
for (let i = 0; i < 64; ++i) await page.keyboard.press("ArrowRight");
await page.screenshot({ path: `${out}/web-station.png` });
await page.setViewportSize({ width: 640, height: 900 });
await page.keyboard.press("F1");
await page.getByRole("dialog", { name: "Mars: help" }).waitFor();
await page.screenshot({ path: `${out}/web-help.png` });
// Supervisor mode: the real sky of the 2027 opposition below the orbits, at
// the second station.
const supervisor = await browser.newPage({ viewport: { width: 760, height: 900 }, bypassCSP: true });
await supervisor.goto(`${server.resolvedUrls.local[0]}?supervisor`);
await supervisor.waitForSelector("body[data-ready]");
await supervisor.getByRole("tab", { name: "Supervisor" }).click();
await supervisor.locator("#Edit19").fill("2027-02-19");
await supervisor.getByRole("button", { name: "Show" }).click();
await supervisor.keyboard.press("Escape");
await supervisor.getByRole("tab", { name: "Chart" }).click();
await supervisor.locator("#TrackBar1").focus();
for (let i = 0; i < 136; ++i) await supervisor.keyboard.press("ArrowRight");
await supervisor.keyboard.press("Control+o");
await supervisor.getByRole("dialog", { name: "Mars: the orbits" }).waitFor();
await supervisor.screenshot({ path: `${out}/web-orbit-window.png` });
await browser.close();
await server.httpServer.close();
console.log(`saved ${out}/web-start.png, web-animation.png, web-station.png, web-orbit-window.png, web-help.png`);
