// The page on the screens a class has, in Debian's Chromium driven by
// Playwright: phones both ways, tablets both ways, a laptop, a projector and
// a 320 px window (what a 1280 px window shows at 400 % zoom). On each: no
// sideways scroll, every control inside the window (scrolled to) and clear
// of the others, text big enough, on a touch screen big enough for a
// finger, the canvases drawn at the size shown, the dialogs inside the
// window with Close in view; a turn of the phone keeps the moment, the
// animation and the open dialog.
//
//   node tests/screens.mjs                      (the web stage runs it)
//   SCREENS=../docs/screens node tests/screens.mjs   also saves a picture of each
import { test } from "node:test";
import assert from "node:assert/strict";
import { servedPage } from "./served-page.mjs";

const pictures = process.env.SCREENS;
// name, window (CSS px), touch, device scale, the least text (CSS px), the
// arrangement expected.
const screens = [
  { name: "phone-portrait", width: 390, height: 844, touch: true, scale: 3, text: 16, column: true },
  { name: "phone-landscape", width: 844, height: 390, touch: true, scale: 3, text: 16, column: true },
  { name: "tablet-portrait", width: 768, height: 1024, touch: true, scale: 2, text: 16, column: true },
  { name: "tablet-landscape", width: 1024, height: 768, touch: true, scale: 2, text: 16, column: true },
  { name: "narrow-320", width: 320, height: 640, touch: false, scale: 1, text: 16, column: true },
  { name: "zoom-400", width: 320, height: 256, touch: false, scale: 4, text: 16, column: true },
  { name: "laptop", width: 1366, height: 768, touch: false, scale: 1, text: 11, column: false },
  { name: "projector", width: 1920, height: 1080, touch: false, scale: 1, text: 22, column: false },
];

const served = servedPage();

async function open(screen, query = "?supervisor") {
  const page = await served.browser.newPage({ viewport: { width: screen.width, height: screen.height }, hasTouch: screen.touch,
                                       deviceScaleFactor: screen.scale,
                                       // (waitForFunction's conditions run as strings the page's policy refuses)
                                       bypassCSP: true });
  await page.goto(served.base + query);
  await page.waitForSelector("body[data-ready]");
  return page;
}

// The visible page's controls (and the tabs), each scrolled into view: its
// box, its text's size as shown, and whether it lies inside the window.
function measure() {
  const shown = [...document.querySelectorAll(".tab, .page:not([hidden]) .control")];
  const boxes = shown.map((e) => {
    e.scrollIntoView({ block: "nearest", inline: "nearest" });
    const r = e.getBoundingClientRect();
    const text = parseFloat(getComputedStyle(e).fontSize) * e.currentCSSZoom;
    return { id: e.id || e.textContent, x: r.x + scrollX, y: r.y + scrollY, width: r.width, height: r.height, text,
             finger: e.matches(".tab, .button, input.control:not([readonly]), select.control"),
             // (A group box is a frame round rows: they are in the window one by one.)
             inside: e.classList.contains("group") || r.left >= -0.5 && r.top >= -0.5 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5,
             element: e };
  });
  const overlaps = [];
  for (const a of boxes) {
    for (const b of boxes) {
      if (a.id >= b.id || a.element.contains(b.element) || b.element.contains(a.element)) continue;
      const w = Math.min(a.x + a.width, b.x + b.width) - Math.max(a.x, b.x);
      const h = Math.min(a.y + a.height, b.y + b.height) - Math.max(a.y, b.y);
      if (w > 0.5 && h > 0.5) overlaps.push(`${a.id} and ${b.id}`);
    }
  }
  return { scrollWidth: document.documentElement.scrollWidth, innerWidth, overlaps,
           boxes: boxes.map(({ element, ...b }) => b) };
}

for (const screen of screens) {
  test(`${screen.name} (${screen.width}×${screen.height}): every control in the window, clear of the others, text of ${screen.text} px or more`, async () => {
    const page = await open(screen);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.arrangement === "column"), screen.column);
    for (const tab of ["Chart", "Supervisor"]) {
      await page.getByRole("tab", { name: tab }).click();
      const m = await page.evaluate(measure);
      assert.ok(m.scrollWidth <= m.innerWidth, `${tab}: scrolls sideways (${m.scrollWidth} > ${m.innerWidth})`);
      assert.deepEqual(m.overlaps, [], `${tab}: controls overlap`);
      assert.deepEqual(m.boxes.filter((b) => !b.inside).map((b) => b.id), [], `${tab}: controls outside the window`);
      assert.deepEqual(m.boxes.filter((b) => b.text < screen.text - 0.01).map((b) => `${b.id} ${b.text}`), [],
                       `${tab}: text under ${screen.text} px`);
      // In the column on a touch screen each control a finger uses is
      // itself at least 44 x 44 (there is no desktop place to keep).
      if (screen.touch && screen.column) {
        assert.deepEqual(m.boxes.filter((b) => b.finger && Math.min(b.width, b.height) < 44 - 0.01)
                           .map((b) => `${b.id} ${b.width}×${b.height}`), [], `${tab}: controls under 44 × 44`);
      }
    }
    // The canvases draw at the size they are shown at, in device pixels.
    await page.getByRole("tab", { name: "Chart" }).click();
    const canvases = await page.evaluate(() => ["Chart1", "OrbitView1"].map((id) => {
      const c = document.getElementById(id);
      return [id, c.width, Math.round(c.getBoundingClientRect().width * devicePixelRatio)];
    }));
    for (const [id, drawn, shown] of canvases) assert.ok(Math.abs(drawn - shown) <= 1, `${id}: ${drawn} px drawn, ${shown} shown`);
    // (What the window shows first: a picture of the whole page would make
    // the window that tall, and the page would arrange itself for that.)
    if (pictures) {
      // At the first station (day 64 of the defaults).
      await page.locator("#TrackBar1").focus();
      for (let i = 0; i < 64; ++i) await page.keyboard.press("ArrowRight");
      await page.evaluate(() => scrollTo(0, 0));
      await page.screenshot({ path: `${pictures}/${screen.name}.png`, scale: "css" });
    }
    await page.close();
  });
}

test("on a projector the form uses the room: at least 80 % of the width or the height", async () => {
  const page = await open(screens.find((s) => s.name === "projector"), "");
  const used = await page.evaluate(() => {
    const r = document.getElementById("form").getBoundingClientRect();
    return Math.max(r.width / innerWidth, r.height / innerHeight);
  });
  assert.ok(used >= 0.8, `uses ${used}`);
  await page.close();
});

// Each dialog: inside the window, and its Close (OK) there too, the topmost
// thing where it is, so a tap reaches it.
async function assertFits(page, dialog, close) {
  const fit = await page.evaluate(([dialog, close]) => {
    const d = document.querySelector(dialog), b = d.querySelector(close);
    const r = d.getBoundingClientRect(), c = b.getBoundingClientRect();
    const inside = (x) => x.left >= -0.5 && x.top >= -0.5 && x.right <= innerWidth + 0.5 && x.bottom <= innerHeight + 0.5;
    const top = document.elementFromPoint(c.x + c.width / 2, c.y + c.height / 2);
    return { dialog: inside(r), close: inside(c) && c.width > 0 && b.contains(top),
             sheet: r.width >= innerWidth - 0.5 && r.height >= innerHeight - 0.5 };
  }, [dialog, close]);
  return fit;
}

const dialogScreens = [...screens, { name: "laptop-1280x800", width: 1280, height: 800, touch: false, scale: 1, column: false }];
for (const screen of dialogScreens) {
  test(`${screen.name} (${screen.width}×${screen.height}): the real sky, the help and the error box fit, Close in view`, async () => {
    const page = await open(screen);
    const phone = screen.column && Math.min(screen.width, screen.height) < 600;
    await page.getByRole("tab", { name: "Supervisor" }).click();
    await page.locator("#Edit19").fill("2027-02-19");
    await page.getByRole("button", { name: "Show" }).click();
    const sky = page.getByRole("dialog", { name: "Mars: the orbits" });
    await sky.waitFor();
    await page.waitForFunction(() => !document.querySelector("#orbit-window canvas.sky").hidden);
    const cases = [["#orbit-window", "button", "the real sky"]];
    const fits = [await assertFits(page, "#orbit-window", ":scope > button")];
    if (pictures && phone && screen.name === "phone-portrait") await page.screenshot({ path: `${pictures}/${screen.name}-sky.png`, scale: "css" });
    if (pictures && screen.name === "laptop-1280x800") await page.screenshot({ path: `${pictures}/${screen.name}-sky.png`, scale: "css" });
    await page.keyboard.press("Escape");
    await sky.waitFor({ state: "hidden" });

    await page.keyboard.press("F1");
    await page.getByRole("dialog", { name: "Mars: help" }).waitFor();
    cases.push(["#help", "button", "the help"]);
    fits.push(await assertFits(page, "#help", "form button"));
    await page.keyboard.press("Escape");

    await page.locator("#Edit1").fill("a");
    await page.getByRole("button", { name: "Change" }).click();
    await page.getByRole("alertdialog").waitFor();
    cases.push(["#error-box", "OK", "the error box"]);
    fits.push(await assertFits(page, "#error-box", "#error-ok"));
    cases.forEach(([, , name], i) => {
      assert.ok(fits[i].dialog, `${name} is outside the window`);
      assert.ok(fits[i].close, `${name}'s Close is not in view`);
      if (phone && name !== "the error box") assert.ok(fits[i].sheet, `${name} is not a full-screen sheet on a phone`);
    });
    await page.close();
  });
}

test("a phone turned keeps the moment, the running animation and the open dialog", async () => {
  const screen = screens.find((s) => s.name === "phone-portrait");
  const page = await open(screen, "");
  await page.evaluate(() => (window.notReloaded = true));
  await page.locator("#TrackBar1").focus();
  for (let i = 0; i < 40; ++i) await page.keyboard.press("ArrowRight");
  const texts = () => page.evaluate(() => ["Edit16", "Edit17", "Edit18"].map((id) => document.getElementById(id).value));
  const before = await texts();
  const thumb = () => page.evaluate(() => {
    const s = document.getElementById("TrackBar1"), t = s.querySelector(".thumb");
    const r = s.getBoundingClientRect(), u = t.getBoundingClientRect();
    return (u.x - r.x) / (r.width - u.width);
  });
  const at = await thumb();
  await page.keyboard.press("Control+o");
  const dialog = page.getByRole("dialog", { name: "Mars: the orbits" });
  await dialog.waitFor();
  await page.setViewportSize({ width: screen.height, height: screen.width });
  assert.ok(await dialog.isVisible(), "the dialog closed");
  await page.keyboard.press("Escape");
  assert.deepEqual(await texts(), before);
  assert.ok(Math.abs((await thumb()) - at) < 0.02, "the thumb is not where the moment is");
  assert.ok(await page.evaluate(() => window.notReloaded), "the page was loaded again");

  // An animation goes on through a turn, to its end.
  await page.getByRole("button", { name: "Animate" }).click();
  await page.waitForFunction(() => Number(document.getElementById("TrackBar1").getAttribute("aria-valuenow")) >= 20);
  await page.setViewportSize({ width: screen.width, height: screen.height });
  const now = Number(await page.locator("#TrackBar1").getAttribute("aria-valuenow"));
  assert.ok(now >= 20, "the animation started again");
  await page.waitForFunction(() => document.getElementById("TrackBar1").getAttribute("aria-valuenow") === "200");
  await page.close();
});

// The form zoomed (a projector's whole steps, a phone's column): the thumb
// dragged to the middle of the slider is at the middle position and drawn
// under the pointer, as at the desktop's size.
test("a drag of the slider's thumb on the zoomed form lands where the pointer is", async () => {
  for (const screen of [{ width: 641, height: 443, scale: 1 }, screens.find((s) => s.name === "projector"),
                        { ...screens.find((s) => s.name === "narrow-320"), height: 900 }]) {
    const page = await open(screen, "");
    const slider = page.locator("#TrackBar1");
    await slider.scrollIntoViewIfNeeded();
    const box = await slider.boundingBox();
    const thumb = await page.locator("#TrackBar1 .thumb").boundingBox();
    await page.mouse.move(thumb.x + thumb.width / 2, thumb.y + thumb.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width / 2, thumb.y + thumb.height / 2, { steps: 5 });
    await page.mouse.up();
    assert.equal(await slider.getAttribute("aria-valuenow"), "100", `${screen.width}×${screen.height}`);
    const moved = await page.locator("#TrackBar1 .thumb").boundingBox();
    const middle = moved.x + moved.width / 2;
    assert.ok(Math.abs(middle - (box.x + box.width / 2)) <= 2, `${screen.width}×${screen.height}: the thumb is at ${middle}, the pointer at ${box.x + box.width / 2}`);
    await page.close();
  }
});

// The chart's zoom counts the desktop's 16 pixels in the form's own pixels:
// on the projector's form (zoomed twice) a drag of 24 screen pixels both ways
// is 12 of them, and changes nothing; one of 80 zooms.
test("on the zoomed form a drag on the chart shorter than 16 of the form's pixels does not zoom", async () => {
  const page = await open(screens.find((s) => s.name === "projector"), "");
  const box = await page.locator("#Chart1").boundingBox();
  const pixels = () => page.evaluate(async () => {
    await window.marsPainted();  // (the canvases show some changes just after them)
    return document.getElementById("Chart1").toDataURL();
  });
  const drag = async (length) => {
    const from = [box.x + box.width / 3, box.y + box.height / 3];
    await page.mouse.move(...from);
    await page.mouse.down();
    await page.mouse.move(from[0] + length, from[1] + length, { steps: 4 });
    await page.mouse.up();
  };
  const before = await pixels();
  await drag(24);
  assert.equal(await pixels(), before, "a drag of 12 of the form's pixels zoomed");
  await drag(80);
  assert.notEqual(await pixels(), before, "a drag of 40 of the form's pixels did not zoom");
  await page.close();
});

// A caption that names another planet is drawn narrower only where it passes
// its room, as on the desktop; on the projector's zoomed form it is measured
// in the form's own pixels, so every preset's captions are as at the
// desktop's size.
test("on the zoomed form the captions naming a planet are narrowed as at the desktop's size", async () => {
  const narrowed = {};
  for (const screen of [{ width: 641, height: 443, scale: 1 }, screens.find((s) => s.name === "projector")]) {
    const page = await open(screen);
    await page.getByRole("tab", { name: "Supervisor" }).click();
    const presets = await page.locator("#ComboBox1 option").allTextContents();
    narrowed[screen.width] = [];
    for (const planet of presets) {
      await page.locator("#ComboBox1").selectOption(planet);
      await page.locator("#BitBtn1").click();
      narrowed[screen.width].push(await page.evaluate(() => ["Label35", "Label3", "Label9"].map((id) => document.getElementById(id).style.transform)));
    }
    await page.close();
  }
  assert.deepEqual(narrowed[1920], narrowed[641]);
});
