// The web app's icons for installing it (192 and 512 px, and a 512 px one
// that may be cut to any shape: the drawing within the middle 80 % circle,
// on the sky's colour to the edges), drawn from packaging/icons/mars.svg by
// headless Chromium into packaging/icons/. They are kept in the repository,
// like the desktop's sizes: the build needs no SVG renderer, and the files
// stay the same from build to build.
//
//   node tests/icons.mjs
import { readFileSync } from "node:fs";
import { chromium } from "playwright-core";

const folder = new URL("../../packaging/icons/", import.meta.url).pathname;
const svg = readFileSync(`${folder}mars.svg`, "utf8");
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium", args: ["--no-sandbox"] });
// The drawing reaches 57 of its 64 units from the middle: drawn at 7/8 of the side, that is 0.39 of it.
for (const [name, size, drawn, background] of [["mars-192.png", 192, 192, "transparent"], ["mars-512.png", 512, 512, "transparent"],
                                               ["mars-maskable-512.png", 512, 448, "#0b1024"]]) {
  const page = await browser.newPage({ viewport: { width: size, height: size } });
  const image = `data:image/svg+xml;base64,${Buffer.from(svg).toString("base64")}`;
  await page.setContent(`<body style="margin:0;display:grid;place-items:center;width:${size}px;height:${size}px;background:${background}">
    <img src="${image}" width="${drawn}" height="${drawn}"></body>`);
  await page.locator("img").evaluate((img) => img.decode());
  await page.screenshot({ path: `${folder}${name}`, omitBackground: background === "transparent" });
  await page.close();
}
await browser.close();
