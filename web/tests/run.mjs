// The web edition in a real browser: Debian's Chromium, headless, driven by
// Playwright with real key and mouse events, the built page (dist/) served
// from this machine. The desktop program is the reference: its --table
// texts and its error messages (MARS_PROGRAM names it).
//
//   MARS_PROGRAM=build/ci/app/Mars node tests/run.mjs
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { get } from "node:http";
import { tmpdir } from "node:os";
import { brotliDecompressSync, gunzipSync } from "node:zlib";
import { chromium } from "playwright-core";
import ts from "typescript";
import { address, serve as serveFolder } from "../serve.mjs";
import { bytesUntilReady } from "./transfer.mjs";

const program = process.env.MARS_PROGRAM;
if (!program) throw new Error("MARS_PROGRAM must name the desktop program");
// The window's layout as the page has it: the module the desktop program
// writes (src/generated/layout.ts), its types dropped.
const { layout } = await import(`data:text/javascript;base64,${Buffer.from(ts.transpileModule(
  readFileSync(new URL("../src/generated/layout.ts", import.meta.url), "utf8"),
  { compilerOptions: { module: ts.ModuleKind.ES2022, target: ts.ScriptTarget.ES2022 } }).outputText).toString("base64")}`);
const env = { ...process.env, LC_ALL: "C", QT_QPA_PLATFORM: "offscreen" };

// The desktop's table: one row per slider position, its three texts first.
function desktopRows(sets = []) {
  const args = ["--table", ...sets.flatMap((s) => ["--set", s])];
  const csv = execFileSync(program, args, { env, encoding: "utf8" });
  return csv.trim().split("\n").slice(1).map((line) => line.split(",").slice(1, 4));
}
// The desktop's error box message for a bad text, as its command line prints it.
function desktopError(field, text) {
  const r = spawnSync(program, ["--table", "--set", `${field}=${text}`], { env, encoding: "utf8" });
  return r.stderr.trim();
}

const distFolder = new URL("../dist", import.meta.url).pathname;
let server, browser, base;
before(async () => {
  server = await serveFolder(distFolder);
  base = address(server);
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
                                    args: ["--no-sandbox", "--font-render-hinting=none"] });
  // Playwright's waitForFunction evaluates its condition from a string, which the page's policy refuses
  // (scripts from its own files only): the tests open the page with the policy set aside, but for the
  // policy's own test, which says so.
  for (const method of ["newContext", "newPage"]) {
    const opened = browser[method].bind(browser);
    browser[method] = (options = {}) => opened({ bypassCSP: true, ...options });
  }
});
after(async () => {
  await browser?.close();
  server?.close();
});

async function open(query = "", options = {}) {
  const page = await browser.newPage(options);
  await page.goto(base + query);
  await page.waitForSelector("body[data-ready]");
  return page;
}
const moment = ([time, angle, diameter]) => `day ${time}, angle ${angle} degrees, angular diameter ${diameter} degrees`;
const announced = (page) => page.locator("#announcer").textContent();
const texts = (page) => page.evaluate(() => ["Edit16", "Edit17", "Edit18"].map((id) => document.getElementById(id).value));

test("every slider position shows the desktop's three texts, key by key", async () => {
  const rows = desktopRows();
  const page = await open();
  await page.keyboard.press("Tab");
  assert.equal(await page.evaluate(() => document.activeElement.id), "TrackBar1");
  await page.keyboard.press("End");
  await page.keyboard.press("Home");
  assert.deepEqual(await texts(page), rows[0]);
  for (let position = 1; position < rows.length; ++position) {
    await page.keyboard.press("ArrowRight");
    assert.deepEqual(await texts(page), rows[position], `position ${position}`);
  }
  // Page Up and Page Down two steps, the left arrow one back.
  await page.keyboard.press("Home");
  await page.keyboard.press("PageUp");
  await page.keyboard.press("PageUp");
  await page.keyboard.press("ArrowLeft");
  assert.deepEqual(await texts(page), rows[3]);
  await page.keyboard.press("PageDown");
  assert.deepEqual(await texts(page), rows[1]);
  // A screen reader hears the slider by its name and where it stands.
  assert.equal(await announced(page), `${moment(rows[1])}.`);
  const slider = (await page.accessibility.snapshot()).children.find((n) => n.role === "slider");
  const name = layout.accessible.find((a) => a.component === "TrackBar1").name;
  assert.equal(slider?.name, name);
  assert.equal(await page.locator("#TrackBar1").getAttribute("aria-valuetext"), moment(rows[1]));
  await page.close();
});

test("a click beside the thumb moves two steps towards it; a drag follows the mouse", async () => {
  const rows = desktopRows();
  const page = await open();
  const box = await page.locator("#TrackBar1").boundingBox();
  await page.mouse.click(box.x + box.width - 30, box.y + 10);
  assert.deepEqual(await texts(page), rows[2]);
  const thumb = await page.locator("#TrackBar1 .thumb").boundingBox();
  await page.mouse.move(thumb.x + thumb.width / 2, thumb.y + 5);
  await page.mouse.down();
  await page.mouse.move(box.x + box.width / 2, thumb.y + 5, { steps: 5 });
  await page.mouse.up();
  assert.deepEqual(await texts(page), rows[100]);
  await page.close();
});

// As the desktop's: a click beside the thumb steps towards the position
// nearest the click, so with few positions a click just beside the thumb
// (nearest its own position) leaves it where it is and reports nothing.
test("with ten divisions a click just beside the thumb leaves it; a click farther steps two", async () => {
  const rows = desktopRows(["n_div=10"]);
  const page = await open("?supervisor");
  await page.getByRole("tab", { name: "Supervisor" }).click();
  await page.locator(`#${layout.paramRows.find((r) => r.field === "n_div").edit}`).fill("10");
  await page.locator("#BitBtn1").click();
  await page.getByRole("tab", { name: "Chart" }).click();
  const slider = page.locator("#TrackBar1");
  assert.equal(await slider.getAttribute("aria-valuenow"), "0");
  const before = await texts(page);
  const announcedBefore = await announced(page);
  const thumb = await page.locator("#TrackBar1 .thumb").boundingBox();
  const step = ((await slider.boundingBox()).width - layout.thumbLength) / 10;
  await page.mouse.click(thumb.x + thumb.width + 3, thumb.y + 5);  // 3 pixels past the thumb: nearest its own position
  assert.equal(await slider.getAttribute("aria-valuenow"), "0");
  assert.deepEqual(await texts(page), before);
  assert.equal(await announced(page), announcedBefore);
  await page.mouse.click(thumb.x + thumb.width / 2 + 0.7 * step, thumb.y + 5);  // nearest position 1
  assert.equal(await slider.getAttribute("aria-valuenow"), "2");
  assert.deepEqual(await texts(page), rows[2]);
  await page.close();
});

test("focus follows the window's tab order, and Enter animates to the end and says so", async () => {
  const rows = desktopRows();
  const page = await open();
  const order = [];
  for (let i = 0; i < 5; ++i) {
    await page.keyboard.press("Tab");
    order.push(await page.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(order, ["TrackBar1", "Edit16", "Edit17", "Edit18", "BitBtn2"]);
  await page.locator("#TrackBar1").focus();
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.getElementById("TrackBar1").getAttribute("aria-valuenow") === "200",
                             null, { timeout: 20000 });
  assert.deepEqual(await texts(page), rows[200]);
  assert.equal(await announced(page), `Animation ended: ${moment(rows[200])}.`);
  await page.close();
});

test("without ?supervisor the Supervisor page is not there for keys, clicks or assistive technology", async () => {
  const page = await open();
  assert.equal(await page.locator("#TabSheet3").count(), 0);
  assert.deepEqual(await page.getByRole("tab").allTextContents(), ["Chart"]);
  const tree = JSON.stringify(await page.accessibility.snapshot({ interestingOnly: false }));
  assert.ok(!tree.includes("Supervisor"), "the accessibility tree names the Supervisor page");
  for (let i = 0; i < 12; ++i) await page.keyboard.press("Tab");
  assert.ok(!(await page.evaluate(() => document.activeElement.closest("#TabSheet3"))));
  await page.close();
});

test("supervisor mode adds what the layout marks as the mode's, each on its parent, and nothing without it", async () => {
  const marked = layout.components.filter((c) => c.table === "supervisorMode");
  assert.ok(marked.length > 0);
  const parents = (page) => page.evaluate((names) => names.map((n) => document.getElementById(n)?.parentElement?.id ?? null),
                                          marked.map((c) => c.name));
  const plain = await open();
  assert.deepEqual(await parents(plain), marked.map(() => null));
  await plain.close();
  const page = await open("?supervisor");
  assert.deepEqual(await parents(page), marked.map((c) => c.parent));
  await page.close();
});

for (const ratio of [1, 2]) {
  test(`controls are where the desktop has them, at device pixel ratio ${ratio}`, async () => {
    const page = await open("?supervisor", { deviceScaleFactor: ratio });
    // (What the page does not have yet is not there, and not measured.)
    const shown = layout.components.filter((c) => !c.name.startsWith("TabSheet") && c.name !== "PageControl1");
    for (const tab of ["Chart", "Supervisor"]) {
      await page.getByRole("tab", { name: tab }).click();
      for (const c of shown) {
        const rect = await page.evaluate((id) => {
          const e = document.getElementById(id);
          if (!e || !e.offsetParent) return null;
          const r = e.getBoundingClientRect(), f = document.getElementById("form").getBoundingClientRect();
          return { x: r.x - f.x, y: r.y - f.y, width: r.width, height: r.height };
        }, c.name);
        if (!rect) continue;
        for (const key of ["x", "y", "width", "height"]) {
          assert.ok(Math.abs(rect[key] - c[key]) <= 1, `${c.name} ${key}: ${rect[key]} against ${c[key]}`);
        }
      }
    }
    await page.close();
  });
}

test("an axis refuses a range with the desktop's text, and any range of doubles is drawn", async () => {
  // The texts the desktop's error box shows (tests/window/supervisor_page_test.cpp).
  const cases = [
    [["tetax_min", "20"]], "Axis Minimum Value must be <= Maximum.",
    [["tetay_Max", "-6"]], "Axis Maximum Value must be >= Minimum.",
  ];
  for (let i = 0; i < cases.length; i += 2) {
    const page = await open("?supervisor");
    await page.getByRole("tab", { name: "Supervisor" }).click();
    for (const [field, text] of cases[i]) await page.locator(`#${layout.paramRows.find((r) => r.field === field).edit}`).fill(text);
    await page.locator("#BitBtn1").click();
    await page.locator("#error-box").waitFor({ state: "visible" });
    assert.equal(await page.locator("#error-text").textContent(), cases[i + 1]);
    await page.keyboard.press("Enter");
    await page.locator("#error-box").waitFor({ state: "hidden" });
    await page.close();
  }
  // The widest ranges: the chart is drawn with them and the page answers.
  const page = await open("?supervisor");
  await page.getByRole("tab", { name: "Supervisor" }).click();
  for (const [field, text] of [["tetax_min", "-1.7976931348623157e308"], ["tetax_Max", "1.7976931348623157e308"],
                               ["tetay_min", "-1e308"], ["tetay_Max", "1e308"]]) {
    await page.locator(`#${layout.paramRows.find((r) => r.field === field).edit}`).fill(text);
  }
  await page.locator("#BitBtn1").click();
  await page.getByRole("tab", { name: "Chart" }).click();
  assert.equal(await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done(1)))), 1);
  assert.ok(await page.locator("#error-box").isHidden());
  await page.close();
});

test("Change gives the desktop's error texts; a good Change takes effect", async () => {
  const cases = [["n_div", "2.5"], ["r1", "1e400"], ["tetax_min", "x"], ["t_min", ""], ["n_div", "99999999999"]];
  for (const [field, text] of cases) {
    const page = await open("?supervisor");
    await page.getByRole("tab", { name: "Supervisor" }).click();
    const row = layout.paramRows.find((r) => r.field === field);
    await page.locator(`#${row.edit}`).fill(text);
    await page.locator("#BitBtn1").click();
    const box = page.locator("#error-box");
    await box.waitFor({ state: "visible" });
    assert.equal(await page.locator("#error-text").textContent(), desktopError(field, text), `${field}=${text}`);
    await page.keyboard.press("Enter");
    await box.waitFor({ state: "hidden" });
    await page.close();
  }
  // A good Change takes effect: 1000 divisions, the desktop's texts at 500.
  const rows = desktopRows(["n_div=1000"]);
  const page = await open("?supervisor");
  await page.getByRole("tab", { name: "Supervisor" }).click();
  await page.locator(`#${layout.paramRows.find((r) => r.field === "n_div").edit}`).fill("1000");
  await page.locator("#BitBtn1").click();
  await page.getByRole("tab", { name: "Chart" }).click();
  await page.locator("#TrackBar1").focus();
  for (let i = 0; i < 250; ++i) await page.keyboard.press("PageUp");
  assert.deepEqual(await texts(page), rows[500]);
  // Fewer divisions than the slider's place: it moves to the new end and shows it.
  await page.getByRole("tab", { name: "Supervisor" }).click();
  await page.locator(`#${layout.paramRows.find((r) => r.field === "n_div").edit}`).fill("300");
  await page.locator("#BitBtn1").click();
  assert.deepEqual(await texts(page), desktopRows(["n_div=300"])[300]);
  // An axis changed while the chart is out of sight: the chart shows it,
  // drawn whole, when its page comes back.
  const chart = () => chartPixels(page);
  await page.getByRole("tab", { name: "Chart" }).click();
  const before = await chart();
  await page.getByRole("tab", { name: "Supervisor" }).click();
  await page.locator(`#${layout.paramRows.find((r) => r.apply === "horizontalMaximum").edit}`).fill("28");
  await page.locator("#BitBtn1").click();
  await page.getByRole("tab", { name: "Chart" }).click();
  await page.waitForFunction((b) => document.getElementById("Chart1").toDataURL() !== b, before);
  assert.ok((await colourAt(page, "Chart1", [255, 255, 255])).n > 20000, "the plot is drawn");
  assert.ok((await colourAt(page, "Chart1", [255, 0, 0])).n > 10, "with the bubble");
  await page.close();
});

test("each planet preset, applied with Change, gives the desktop's texts for its parameters", async () => {
  const page = await open("?supervisor");
  const names = await page.locator("#ComboBox1 option").allTextContents();
  assert.ok(names.includes("Mars") && names.length > 1, names.join());
  for (const name of names) {
    await page.getByRole("tab", { name: "Supervisor" }).click();
    await page.locator("#ComboBox1").selectOption(name);
    const sets = [];
    for (const row of layout.paramRows.filter((r) => !r.derived)) {
      sets.push(`${row.field}=${await page.locator(`#${row.edit}`).inputValue()}`);
    }
    await page.locator("#BitBtn1").click();
    const rows = desktopRows(sets);
    await page.getByRole("tab", { name: "Chart" }).click();
    await page.locator("#TrackBar1").focus();
    await page.keyboard.press("Home");
    assert.deepEqual(await texts(page), rows[0], `${name} at 0`);
    await page.keyboard.press("End");
    assert.deepEqual(await texts(page), rows[rows.length - 1], `${name} at the end`);
    // The captions name the planet, each clear of its field; Mars has the designed ones.
    for (const [label, field] of [["Label35", "Edit18"], ["Label3", "Edit2"], ["Label9", "Edit5"]]) {
      const caption = layout.planetCaptions.find((c) => c.component === label).text.replace("%1", name);
      const designed = layout.components.find((c) => c.name === label).caption;
      await page.getByRole("tab", { name: label === "Label35" ? "Chart" : "Supervisor" }).click();
      assert.equal(await page.locator(`#${label}`).textContent(), name === "Mars" ? designed : caption);
      const right = await page.locator(`#${label}`).evaluate((e) => e.getBoundingClientRect().right);
      const left = await page.locator(`#${field}`).evaluate((e) => e.getBoundingClientRect().left);
      assert.ok(right < left, `${label} for ${name} runs into ${field}: ${right} against ${left}`);
    }
  }
  await page.close();
});

test("every position of every preset, and of a table of parameter sets typed in, shows the desktop's texts", async () => {
  const page = await open("?supervisor");
  const edit = (field) => page.locator(`#${layout.paramRows.find((r) => r.field === field).edit}`);
  // Each set: the texts it leaves in the edits, read back, are what the
  // desktop is given.
  const typed = [["tetax_0=5.5", "n_div=80"], ["t_min=-300", "t_Max=300", "n_div=150"], ["r1=100000", "r2=300000", "w1=1.5"],
                 ["d2=10000", "tetax_0=-3", "n_div=7"], ["t_0=20", "n_div=333"]];
  const presets = await page.locator("#ComboBox1 option").allTextContents();
  for (const set of [...presets, ...typed]) {
    await page.getByRole("tab", { name: "Supervisor" }).click();
    await page.locator("#ComboBox1").selectOption(typeof set === "string" ? set : "Mars");
    for (const assignment of typeof set === "string" ? [] : set) {
      const [field, text] = assignment.split("=");
      await edit(field).fill(text);
    }
    const sets = [];
    for (const row of layout.paramRows.filter((r) => !r.derived)) sets.push(`${row.field}=${await edit(row.field).inputValue()}`);
    await page.locator("#BitBtn1").click();
    const rows = desktopRows(sets);
    await page.getByRole("tab", { name: "Chart" }).click();
    await page.locator("#TrackBar1").focus();
    await page.keyboard.press("End");
    await page.keyboard.press("Home");
    assert.deepEqual(await texts(page), rows[0], `${set} at 0`);
    for (let position = 1; position < rows.length; ++position) {
      await page.keyboard.press("ArrowRight");
      assert.deepEqual(await texts(page), rows[position], `${set} at ${position}`);
    }
  }
  await page.close();
});

test("Export downloads the series as the desktop writes it", async () => {
  const page = await open("?supervisor");
  await page.getByRole("tab", { name: "Supervisor" }).click();
  await page.locator(`#${layout.paramRows.find((r) => r.field === "n_div").edit}`).fill("50");
  await page.locator("#BitBtn1").click();
  const [download] = await Promise.all([page.waitForEvent("download"), page.locator("#BitBtn3").click()]);
  assert.equal(download.suggestedFilename(), "mars-series.csv");
  const saved = readFileSync(await download.path(), "utf8");
  assert.equal(saved, execFileSync(program, ["--table", "--set", "n_div=50"], { env, encoding: "utf8" }));
  await page.close();
});

// Every edit's text (the parameters and the Chart page's three), the page's
// title and whether the orbit window is open: what a lesson sets.
const lessonShown = (page) => page.evaluate(() => ({
  edits: Array.from({ length: 18 }, (_, i) => document.getElementById(`Edit${i + 1}`)?.value ?? null),
  title: document.title, orbitWindow: document.getElementById("orbit-window").open,
}));

// Supervisor mode opens the lesson opened or saved last, as the desktop
// does; the plain mode, and a first visit, start as designed.
test("supervisor mode starts with the lesson opened last; the plain page and a first visit do not", async () => {
  const rows = desktopRows();
  const context = await browser.newContext();
  const start = async (query) => {
    const page = await context.newPage();
    await page.goto(base + query);
    await page.waitForSelector("body[data-ready]");
    if (query.includes("supervisor")) await page.locator("#lesson-file").waitFor({ state: "attached" });
    return page;
  };
  let page = await start("?supervisor");
  assert.equal(await page.evaluate(() => localStorage.getItem("mars.lastLesson")), null, "nothing before a lesson");
  const [chooser] = await Promise.all([page.waitForEvent("filechooser"), page.keyboard.press("Control+Shift+O")]);
  await chooser.setFiles(new URL("../../lessons/inner-planet.mars", import.meta.url).pathname);
  await page.waitForFunction(() => document.getElementById("Edit2").value === "108200");
  const opened = await lessonShown(page);
  await page.close();
  page = await start("?supervisor");
  await page.waitForFunction(() => document.getElementById("Edit2").value === "108200", null, { timeout: 10000 });
  assert.deepEqual(await lessonShown(page), opened);
  assert.equal(await page.locator("#ComboBox1").inputValue(), "Venus");
  await page.close();
  // The plain page keeps the designed start.
  page = await start("");
  await page.locator("#TrackBar1").focus();
  await page.keyboard.press("End");
  assert.deepEqual(await texts(page), rows[200]);
  await page.close();
  await context.close();
});

test("a lesson saved on the page opens by keys, by a drop and by its link with the same digits; a bad one changes nothing", async () => {
  const dir = mkdtempSync(`${tmpdir()}/mars-lesson-`);
  try {
    // Typed as a teacher would, and saved with Ctrl+S.
    let page = await open("?supervisor");
    await page.getByRole("tab", { name: "Supervisor" }).click();
    await page.locator("#ComboBox1").selectOption("Venus");
    await page.locator(`#${layout.paramRows.find((r) => r.field === "tetax_0").edit}`).fill(" 2.5");
    await page.locator("#BitBtn1").click();
    await page.getByRole("tab", { name: "Chart" }).click();
    await page.locator("#OrbitView1").dblclick();
    await page.locator("#orbit-window").waitFor({ state: "visible" });
    const typed = await lessonShown(page);
    // (The lesson keys are the sky module's, bound once it has loaded.)
    await page.locator("#lesson-file").waitFor({ state: "attached" });
    const [download] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Control+s")]);
    assert.equal(download.suggestedFilename(), "lesson.mars");
    const path = `${dir}/venus.mars`;
    cpSync(await download.path(), path);
    const saved = readFileSync(path, "utf8");
    for (const line of ["mars-lesson 1", "preset = Venus", "r2 = 108200", "tetax_0 = \\s2.5", "orbit_window = open"]) {
      assert.ok(saved.split("\n").includes(line), `${line} in\n${saved}`);
    }
    const link = new URL(page.url()).hash;
    assert.ok(link.startsWith("#lesson="), link);
    await page.close();

    // Opened with Ctrl+Shift+O and the file chooser, on a fresh page.
    page = await open("?supervisor");
    await page.locator("#lesson-file").waitFor({ state: "attached" });
    const [chooser] = await Promise.all([page.waitForEvent("filechooser"), page.keyboard.press("Control+Shift+O")]);
    await chooser.setFiles(path);
    await page.waitForFunction(() => document.getElementById("Edit2").value === "108200");
    assert.deepEqual(await lessonShown(page), typed);
    assert.equal(await page.locator("#ComboBox1").inputValue(), "Venus");

    // Bad files dropped on the page: the desktop's one error, nothing changed.
    const before = await lessonShown(page);
    const bad = [["version.mars", saved.replace("mars-lesson 1", "mars-lesson 2")],
                 ["value.mars", saved.replace("r2 = 108200", "r2 = 108,200")],
                 ["missing.mars", saved.replace(/^delay = .*\n/m, "")],
                 ["binary.mars", "\u0000\u0001PNG"]];
    for (const [name, text] of bad) {
      writeFileSync(`${dir}/${name}`, text);
      const desktop = spawnSync(program, [`${dir}/${name}`], { env, encoding: "utf8" });
      assert.equal(desktop.status, 2, name);
      await page.evaluate(([name, text]) => {
        const data = new DataTransfer();
        data.items.add(new File([text], name));
        document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
      }, [name, text]);
      const box = page.locator("#error-box");
      await box.waitFor({ state: "visible" });
      assert.equal(await page.locator("#error-text").textContent(), desktop.stderr.trim().replace(/^Mars: /, ""), name);
      await page.keyboard.press("Enter");
      await box.waitFor({ state: "hidden" });
      assert.deepEqual(await lessonShown(page), before, name);
    }
    await page.close();

    // The link, in supervisor mode and without it (the page still hidden),
    // and the same lesson percent-encoded.
    for (const query of ["?supervisor", ""]) {
      for (const fragment of [link, `#lesson=${encodeURIComponent(saved)}`]) {
        page = await open(query + fragment);
        const shown = await lessonShown(page);
        // Without supervisor mode the Chart page's three, the Supervisor page not there.
        const expected = query ? typed : { ...typed, edits: [...typed.edits.slice(0, 15).fill(null), ...typed.edits.slice(15)] };
        assert.deepEqual(shown, expected, `${query} ${fragment.slice(0, 20)}`);
        if (!query) assert.equal(await page.getByRole("tab", { name: "Supervisor" }).count(), 0);
        await page.close();
      }
    }
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

test("the help's links open the lessons that come with the program", async () => {
  const page = await open("?supervisor");
  const follow = async (name) => {
    await page.keyboard.press("F1");
    await page.locator("#help").waitFor({ state: "visible" });
    await page.locator("#help a", { hasText: name }).click();
    await page.locator("#help").waitFor({ state: "hidden" });
  };
  // (The lesson is read and applied once its code has loaded.)
  const applied = async (selector, value) => {
    for (let i = 0; i < 100 && (await page.locator(selector).inputValue()) !== value; ++i) await page.waitForTimeout(50);
    assert.equal(await page.locator(selector).inputValue(), value, selector);
  };
  await follow("an inner planet, Venus");
  await applied("#Edit2", "108200");
  assert.equal(await page.locator("#ComboBox1").inputValue(), "Venus");
  assert.equal(await page.title(), "Mars - An inner planet: Venus");
  await page.locator("#orbit-window button").click();
  await follow("two real oppositions");
  // (Its date is also the one the list of oppositions picks by itself
  // while it fills, today being before it: Mars's radius, which the
  // Venus lesson changed, tells that the lesson is there.)
  await applied("#Edit2", "227939.1");
  assert.equal(await page.locator("#Edit19").inputValue(), "2027-02-19");
  await page.locator("#orbit-window canvas.sky").waitFor({ state: "visible" });
  await page.close();
});

// A lesson with another planet's real sky: it is that planet's, shown once
// its theory is loaded, and the orbit window then as the lesson has it.
test("a lesson with Venus's real sky shows Venus's, the orbit window open or closed as the lesson says", async () => {
  const lesson = readFileSync(new URL("../../lessons/inner-planet.mars", import.meta.url), "utf8")
    .replace("real_sky_date =", "real_sky_date = 2025-03-23").replace("real_sky = hidden", "real_sky = shown");
  for (const window of ["closed", "open"]) {
    const page = await open(`?supervisor#lesson=${encodeURIComponent(lesson.replace("orbit_window = open",
                                                                                   `orbit_window = ${window}`))}`);
    await page.waitForFunction(() => document.querySelector("#orbit-window canvas.sky")
      ?.getAttribute("aria-description")?.startsWith("The real path of Venus "), null, { timeout: 30000 });
    await page.locator("#ComboBox2:not([aria-busy])").waitFor({ state: "attached", timeout: 60000 });
    assert.equal(await page.locator("#orbit-window").evaluate((d) => d.open), window === "open", window);
    await page.close();
  }
});

// Touch screens: a tablet and a phone, as a browser test emulates them.
const touchScreens = [
  { name: "a tablet (1024 x 768)", options: { viewport: { width: 1024, height: 768 }, hasTouch: true } },
  { name: "a phone (390 x 844)", options: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true } },
];
// Fingers, through the browser's own input (its gestures included): each
// point [x, y] in the viewport, one finger each. The browser hands moves to
// the page with its next frame: each event is followed by two.
async function fingers(page) {
  const cdp = await page.context().newCDPSession(page);
  return async (type, points) => {
    await cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  };
}
// Where the slider's position `position` is, in the viewport, the page
// scrolled first to have it in view. (The thumb's length is in the form's
// pixels; where the form is zoomed, it is that many times longer here.)
async function sliderPoint(page, position) {
  return page.evaluate(({ position, thumbLength }) => {
    const slider = document.getElementById("TrackBar1");
    const thumb = thumbLength * slider.currentCSSZoom;
    const min = Number(slider.getAttribute("aria-valuemin")), max = Number(slider.getAttribute("aria-valuemax"));
    let r = slider.getBoundingClientRect();
    const x = (r) => r.left + thumb / 2 + ((position - min) / (max - min)) * (r.width - thumb);
    scrollTo(Math.max(0, scrollX + x(r) - innerWidth / 2), Math.max(0, scrollY + r.top + r.height / 2 - innerHeight / 2));
    r = slider.getBoundingClientRect();
    return { x: x(r), y: r.top + r.height / 2, step: (r.width - thumb) / (max - min) };
  }, { position, thumbLength: layout.thumbLength });
}

for (const screen of touchScreens) {
  test(`on ${screen.name} the thumb goes where a finger lands and follows it; a mouse still steps two`, async () => {
    const rows = desktopRows();
    const page = await open("", screen.options);
    // A tap: the position nearest the finger, also a little beside a
    // position's own place, in either direction.
    for (const [position, off] of [[150, 0], [3, 0.4], [0, -0.3], [100, -0.45], [200, 0.2], [1, 0], [37, 0.3]]) {
      const at = await sliderPoint(page, position);
      await page.touchscreen.tap(at.x + off * at.step, at.y);
      assert.deepEqual(await texts(page), rows[position], `a tap at position ${position} ${off >= 0 ? "+" : ""}${off}`);
    }
    // A drag: the thumb follows the finger at every move, from where the
    // finger went down, and stays where it is lifted.
    const touch = await fingers(page);
    const from = await sliderPoint(page, 80);
    await touch("touchStart", [[from.x, from.y]]);
    assert.deepEqual(await texts(page), rows[80]);
    for (const position of [84, 90, 77, 60]) {
      await touch("touchMove", [[from.x + (position - 80) * from.step, from.y + 3]]);
      assert.deepEqual(await texts(page), rows[position], `dragged to ${position}`);
    }
    await touch("touchEnd", []);
    assert.deepEqual(await texts(page), rows[60]);
    // The mouse on the same screen keeps the desktop's rule: two steps
    // towards a click beside the thumb.
    const beside = await sliderPoint(page, 150);
    await page.mouse.click(beside.x, beside.y);
    assert.deepEqual(await texts(page), rows[62]);
    await page.close();
  });
}

// The area that takes a tap for the control `selector`, measured as the
// browser finds it: from the middle of the control's drawn box (`inner`: of
// that part of it), pixel by pixel outwards while a tap would still reach
// the control, each way; then the corners of a square of side `side` (or
// less, as far as it reaches) in it round the middle. The page is scrolled
// to have the control in the middle.
async function tapArea(page, selector, inner = selector, side = 44) {
  return page.evaluate(({ selector, inner, most }) => {
    const control = document.querySelector(selector);
    control.scrollIntoView({ block: "center", inline: "center" });
    const reaches = (x, y) => {
      const hit = document.elementFromPoint(x, y);
      return !!hit && (control.contains(hit) || hit.closest("[data-for]")?.dataset.for === control.id);
    };
    const box = document.querySelector(inner).getBoundingClientRect();
    const cx = Math.floor(box.left + box.width / 2) + 0.5, cy = Math.floor(box.top + box.height / 2) + 0.5;
    const reach = (dx, dy) => {
      let n = 0;
      while (n < 200 && reaches(cx + dx * (n + 1), cy + dy * (n + 1))) ++n;
      return n;
    };
    const [left, right, up, down] = [reach(-1, 0), reach(1, 0), reach(0, -1), reach(0, 1)];
    const side = Math.min(left + right + 1, up + down + 1, most);
    const x0 = Math.min(Math.max(cx - side / 2 + 0.5, cx - left), cx + right - side + 1);
    const y0 = Math.min(Math.max(cy - side / 2 + 0.5, cy - up), cy + down - side + 1);
    const corners = [[x0, y0], [x0 + side - 1, y0], [x0, y0 + side - 1], [x0 + side - 1, y0 + side - 1]].every(([x, y]) => reaches(x, y));
    return { width: left + right + 1, height: up + down + 1, corners, top: [cx, cy - up + 2], bottom: [cx, cy + down - 2] };
  }, { selector, inner: inner ?? selector, most: side });
}

for (const screen of touchScreens) {
  test(`on ${screen.name} every control a finger uses takes a tap over at least 44 x 44 pixels`, async () => {
    const page = await open("?supervisor", screen.options);
    const measure = async (name, selector, inner, least = 44) => {
      const area = await tapArea(page, selector, inner, least);
      // (In a share, neighbours' areas may take its corners: only its width
      // and height through the middle are its own.)
      assert.ok(area.width >= 44 && area.height >= least && (area.corners || least < 44),
                `${name}: ${JSON.stringify(area)}, at least ${least}`);
    };
    // How far the rows next to a control are from its own, middle to middle:
    // rows closer than 44 pixels leave each a share of the room between
    // them (as the desktop's arrangement of the Supervisor page has them,
    // 27 to 40 pixels apart), the drawn boxes always their own control's.
    const rowRoom = (id) => page.evaluate((id) => {
      const box = (e) => e.getBoundingClientRect();
      const own = box(document.getElementById(id));
      const others = [...document.querySelectorAll("#form input.control, #form select.control, #form .button")]
        .filter((e) => e.id !== id && e.offsetParent).map(box)
        .filter((r) => r.left < own.right && r.right > own.left && Math.abs(r.top - own.top) > 1);
      return Math.min(...others.map((r) => Math.abs(r.top + r.height / 2 - own.top - own.height / 2)));
    }, id);
    // The Chart page, the thumb in the middle of the slider.
    const middle = await sliderPoint(page, 100);
    await page.touchscreen.tap(middle.x, middle.y);
    await measure("the Chart tab", ".tab:nth-child(1)");
    for (const id of ["BitBtn2", "Chart1", "OrbitView1"]) await measure(id, `#${id}`);
    await measure("the slider's thumb", "#TrackBar1", "#TrackBar1 .thumb");
    await measure("the slider's track", "#TrackBar1", "#TrackBar1 .groove");
    // The Supervisor page.
    await page.getByRole("tab", { name: "Supervisor" }).tap();
    await measure("the Supervisor tab", ".tab:nth-child(2)");
    const edits = layout.paramRows.filter((r) => !r.derived).map((r) => r.edit);
    for (const id of ["BitBtn1", "BitBtn3", "BitBtn4", "ComboBox1", "ComboBox2", "Edit19"]) await measure(id, `#${id}`);
    for (const id of edits) await measure(id, `#${id}`, undefined, Math.min(44, Math.floor(await rowRoom(id))));
    // A tap near the edges of an edit's or a list's area (2 pixels in),
    // where they are beyond its drawn box too, gives it the focus (a list
    // also opens: Escape closes it).
    for (const id of ["ComboBox1", "Edit19", ...edits]) {
      for (const end of ["top", "bottom"]) {
        await page.locator("#BitBtn1").focus();
        const [x, y] = (await tapArea(page, `#${id}`))[end];
        await page.touchscreen.tap(x, y);
        assert.equal(await page.evaluate(() => document.activeElement.id), id, `a tap near the ${end} of ${id}'s area`);
        if (id.startsWith("ComboBox")) await page.keyboard.press("Escape");
      }
    }
    // The boxes and windows over the form.
    await edit(page, "n_div").fill("x");
    await page.locator("#BitBtn1").tap();
    await page.locator("#error-box").waitFor();
    await measure("the error box's OK", "#error-ok");
    await page.locator("#error-ok").tap();
    await page.keyboard.press("Control+o");
    await page.locator("#orbit-window").waitFor();
    await measure("the orbit window's Close", "#orbit-window > button");
    await page.locator("#orbit-window > button").tap();
    await page.keyboard.press("F1");
    await page.locator("#help").waitFor();
    await measure("the help's Close", "#help button");
    await page.locator("#help button").tap();
    await page.evaluate(() => document.getElementById("export-box").showModal());
    await measure("the export's Cancel", "#export-cancel");
    await page.close();
  });
}

for (const screen of touchScreens) {
  test(`on ${screen.name} the chart zooms and scrolls under a finger, and neither it nor the slider moves or zooms the page, which stays a finger's elsewhere`, async () => {
    const page = await open("", screen.options);
    const touch = await fingers(page);
    const view = () => page.evaluate(() => ({ x: scrollX, y: scrollY, scale: visualViewport.scale }));
    const still = { x: 0, y: 0, scale: 1 };
    const stroke = async (paths) => {
      await touch("touchStart", paths.map((p) => p[0]));
      for (let i = 1; i < paths[0].length; ++i) await touch("touchMove", paths.map((p) => p[i]));
      await touch("touchEnd", []);
    };
    const line = ([x, y], [dx, dy]) => Array.from({ length: 6 }, (_, i) => [x + dx * i, y + dy * i]);
    const slider = await page.locator("#TrackBar1").boundingBox();
    const chart = await page.locator("#Chart1").boundingBox();
    const pixels = () => chartPixels(page);
    // Each stroke, and whether the chart changes under it (a zoom or a
    // scroll; two fingers apart keep their midpoint, and scroll by nothing;
    // the slider moves the bubble).
    const cases = [
      ["one finger along the slider, and across it", [line([300, slider.y + 20], [-30, 8])], true],
      ["one finger on the chart, a zoom", [line([100, chart.y + 30], [30, 15])], true],
      ["two fingers on the chart, apart", [line([150, chart.y + 60], [-15, 0]), line([250, chart.y + 60], [15, 0])], false],
      ["two fingers on the chart, together sideways, a scroll", [line([150, chart.y + 60], [-25, 0]), line([250, chart.y + 60], [-25, 0])], true],
      ["one finger on the chart back to the left, the first ranges again", [line([300, chart.y + 100], [-30, -15])], true],
    ];
    for (const [name, paths, changes] of cases) {
      const before = await pixels();
      await stroke(paths);
      assert.deepEqual(await view(), still, name);
      assert.equal((await pixels()) !== before, changes, `${name}: the chart ${changes ? "changes" : "stays"}`);
    }
    // Elsewhere a finger still scrolls the page (where it is wider than
    // the screen), and two zoom it: below the form where it ends above
    // 600 px, else (the form in one column, as tall as the page) on the
    // row of Animate, clear of the chart and the slider.
    const form = await page.locator("#form").boundingBox();
    const animate = await page.locator("#BitBtn2").boundingBox();
    const elsewhere = form.y + form.height < 600 ? 600 : animate.y + animate.height / 2;
    if (await page.evaluate(() => document.documentElement.scrollWidth > innerWidth)) {
      await stroke([line([300, elsewhere], [-30, 0])]);
      assert.ok((await view()).x > 0, "one finger elsewhere scrolls the page");
      await page.evaluate(() => scrollTo(0, 0));
    }
    await stroke([line([150, elsewhere], [-20, 0]), line([250, elsewhere], [20, 0])]);
    assert.ok((await view()).scale > 1, "two fingers elsewhere zoom the page");
    await page.close();
  });
}

test("once opened, the page works offline", async () => {
  const rows = desktopRows();
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(base);
  await page.waitForSelector("body[data-offline]", { timeout: 20000 });
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector("body[data-ready]");
  await page.locator("#TrackBar1").focus();
  await page.keyboard.press("End");
  assert.deepEqual(await texts(page), rows[200]);
  await context.close();
});

// Where a canvas has pixels of a colour (within 8 in each channel), in CSS
// pixels: their mean place and how many, those beyond `beyond` pixels from
// `centre` only when given. (Read once the page has painted every change:
// the canvases show a step of the slider just after it.)
async function colourAt(page, id, [r, g, b], centre = null, beyond = 0) {
  return page.evaluate(async ({ id, r, g, b, centre, beyond }) => {
    await window.marsPainted();
    const canvas = document.getElementById(id) ?? document.querySelector(id);
    const ratio = canvas.width / canvas.clientWidth;
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let n = 0, sx = 0, sy = 0;
    for (let y = 0; y < canvas.height; ++y) {
      for (let x = 0; x < canvas.width; ++x) {
        const i = 4 * (y * canvas.width + x);
        if (Math.abs(data[i] - r) > 8 || Math.abs(data[i + 1] - g) > 8 || Math.abs(data[i + 2] - b) > 8) continue;
        if (centre && Math.hypot(x / ratio - centre.x, y / ratio - centre.y) < beyond) continue;
        ++n, sx += x / ratio, sy += y / ratio;
      }
    }
    return { n, x: sx / n, y: sy / n };
  }, { id, r, g, b, centre, beyond });
}
// The chart's pixels, once the page has painted every change.
function chartPixels(page) {
  return page.evaluate(async () => {
    await window.marsPainted();
    return document.getElementById("Chart1").toDataURL();
  });
}
const rgb = (css) => css.match(/\d+/g).slice(0, 3).map(Number);

test("the orbit view's mark among the stars turns back when the chart's bubble does, and says where it points", async () => {
  const rows = desktopRows();
  const page = await open();
  const o = layout.orbitView;
  const ring = 0.88 * Math.min(o.width, o.height) / 2;
  const centre = { x: o.width / 2, y: o.height / 2 };
  const words = o.words;
  await page.locator("#TrackBar1").focus();
  const description = () => page.locator("#OrbitView1").getAttribute("aria-description");
  assert.equal(await description(), `${words.seenSun}${words.nothingYet.replace("%1", "Mars")} ${words.notToScale}`);
  const marks = {};
  for (let position = 1; position <= 200; ++position) {
    await page.keyboard.press("ArrowRight");
    if ([1, 64, 100, 136, 200].includes(position)) {
      // Mars's mark: its colour on the ring (the planet's disc is inside it).
      marks[position] = (await colourAt(page, "OrbitView1", rgb(o.style.mars), centre, 0.9 * ring)).x;
      assert.equal(await description(),
                   `${words.seenSun}${words.sight.replace("%1", rows[position][1]).replace("%2", position).replace("%3", "Mars")} ${words.notToScale}`);
    }
  }
  // Direct motion to the right, as on the chart, up to the first station;
  // back to the left up to the second; then on to the right.
  assert.ok(marks[1] < marks[100] && marks[100] < marks[64], JSON.stringify(marks));
  assert.ok(marks[136] < marks[100] && marks[136] < marks[200], JSON.stringify(marks));
  assert.ok(Math.abs(marks[100] - centre.x) < 1, "at opposition the mark is straight below the centre");
  // A click (once no second click follows) or Ctrl+T: seen from Earth, and back.
  await page.locator("#OrbitView1").click();
  await page.waitForFunction((t) => document.getElementById("OrbitView1").getAttribute("aria-description").startsWith(t),
                             words.seenEarth);
  await page.keyboard.press("Control+t");
  assert.ok((await page.locator("#OrbitView1").getAttribute("aria-description")).startsWith(words.seenSun));
  await page.close();
});

// A step of the slider shows in its three fields at once, in its handler;
// the chart and the orbit view draw it right after, once for all the steps
// of one task; Change draws the chart once for all its axes.
test("the canvases draw the slider's steps after them, once for several, and Change's axes once", async () => {
  const rows = desktopRows();
  const page = await open("?supervisor");
  const drawn = await page.evaluate(async () => {
    let draws = 0;
    const drawImage = CanvasRenderingContext2D.prototype.drawImage;
    CanvasRenderingContext2D.prototype.drawImage = function (...args) {
      ++draws;
      return drawImage.apply(this, args);
    };
    await window.marsPainted();
    const slider = document.getElementById("TrackBar1");
    draws = 0;
    for (let i = 0; i < 5; ++i) slider.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowRight", bubbles: true }));
    const field = document.getElementById("Edit16").value, inSteps = draws;
    await window.marsPainted();
    const afterSteps = draws;
    draws = 0;
    document.getElementById("BitBtn1").click();
    const inChange = draws;
    await window.marsPainted();
    const afterChange = draws;
    CanvasRenderingContext2D.prototype.drawImage = drawImage;
    return { field, inSteps, afterSteps, inChange, afterChange };
  });
  // (Each canvas draws its background layer once a paint: the chart and the
  // inset; after Change the chart draws its title, the inset its new start.)
  assert.deepEqual(drawn, { field: rows[5][0], inSteps: 0, afterSteps: 2, inChange: 1, afterChange: 3 });
  await page.close();
});

test("the orbit view opens in a window of its own with the legend; F1 opens the help", async () => {
  const page = await open();
  const o = layout.orbitView;
  await page.locator("#OrbitView1").dblclick();
  const window = page.getByRole("dialog", { name: "Mars: the orbits" });
  await window.waitFor();
  const legend = async () => (await window.getByRole("listitem").allTextContents());
  assert.deepEqual(await legend(), [...o.legendSun.map((e) => e.text), o.words.notToScale]);
  await window.locator("canvas").first().click();
  await page.waitForFunction(() => document.querySelector("#orbit-window li")?.textContent === "the Sun" &&
                                   [...document.querySelectorAll("#orbit-window li")].some((li) => li.textContent === "Mars's loop round Earth"));
  assert.deepEqual(await legend(), [...o.legendEarth.map((e) => e.text), o.words.notToScale]);
  await page.keyboard.press("Escape");
  await window.waitFor({ state: "hidden" });
  await page.keyboard.press("Control+o");
  await window.waitFor();
  await page.keyboard.press("Escape");

  await page.locator("#TrackBar1").focus();
  await page.keyboard.press("F1");
  const help = page.getByRole("dialog", { name: "Mars: help" });
  await help.waitFor();
  assert.deepEqual(await help.getByRole("heading").allTextContents(),
                   ["What you see", "Why Mars turns back: the loop", "The numbers", "What the model leaves out", "Using the program"]);
  // Its two drawings, made by the orbit view: the sky's colour fills them.
  const pictures = await help.locator("img").evaluateAll((images) => images.map((i) => [i.alt.length > 20, i.naturalWidth > 100]));
  assert.deepEqual(pictures, [[true, true], [true, true]]);
  await page.keyboard.press("Escape");
  await help.waitFor({ state: "hidden" });
  assert.equal(await page.evaluate(() => document.activeElement.id), "TrackBar1", "the focus goes back where it was");
  await page.close();
});

test("the chart zooms and scrolls as the desktop's: mouse and touch", async () => {
  const page = await open("", { hasTouch: true });
  const canvas = page.locator("#Chart1");
  const box = await canvas.boundingBox();
  const red = [255, 0, 0];
  await page.locator("#TrackBar1").focus();
  await page.keyboard.press("End");
  const bubble = () => colourAt(page, "Chart1", red);
  const pixels = () => chartPixels(page);
  const start = await bubble();
  const before = await pixels();
  const drag = async (from, to, button = "left") => {
    await page.mouse.move(box.x + from[0], box.y + from[1]);
    await page.mouse.down({ button });
    await page.mouse.move(box.x + to[0], box.y + to[1], { steps: 4 });
    await page.mouse.up({ button });
  };
  // Shorter than 16 pixels one way: nothing changes.
  await drag([start.x - 40, start.y - 10], [start.x + 40, start.y + 5]);
  assert.equal(await pixels(), before);
  // To the right: the rectangle round the bubble fills the plot.
  await drag([start.x - 40, start.y - 20], [start.x + 40, start.y + 20]);
  const zoomed = await bubble();
  assert.ok(zoomed.n > 4 * start.n, `the bubble grows (${start.n} -> ${zoomed.n} pixels)`);
  // The right button scrolls: the bubble follows the pointer.
  await drag([200, 60], [230, 60], "right");
  const scrolled = await bubble();
  assert.ok(Math.abs(scrolled.x - zoomed.x - 30) < 1.5, `${zoomed.x} -> ${scrolled.x}`);
  // To the left: the ranges of before the first zoom come back.
  await drag([300, 100], [200, 40]);
  assert.equal(await pixels(), before);

  // Touch: one finger drags the zoom rectangle, two scroll.
  const cdp = await page.context().newCDPSession(page);
  const touch = async (type, points) => cdp.send("Input.dispatchTouchEvent",
    { type, touchPoints: points.map(([x, y], id) => ({ x: box.x + x, y: box.y + y, id })) });
  await touch("touchStart", [[start.x - 40, start.y - 20]]);
  for (let i = 1; i <= 4; ++i) await touch("touchMove", [[start.x - 40 + 20 * i, start.y - 20 + 10 * i]]);
  await touch("touchEnd", []);
  const touched = await bubble();
  assert.ok(touched.n > 4 * start.n, `one finger zooms (${start.n} -> ${touched.n} pixels)`);
  await touch("touchStart", [[200, 60], [260, 60]]);
  for (let i = 1; i <= 4; ++i) await touch("touchMove", [[200 - 5 * i, 60], [260 - 5 * i, 60]]);
  await touch("touchEnd", []);
  const swiped = await bubble();
  assert.ok(Math.abs(swiped.x - touched.x + 20) < 1.5, `two fingers scroll: ${touched.x} -> ${swiped.x}`);
  await page.close();
});

test("what a screen reader meets: roles, names, descriptions and announcements", async () => {
  const rows = desktopRows();
  const page = await open();
  const name = (component) => layout.accessible.find((a) => a.component === component).name;
  const nodes = [];
  const walk = (node) => {
    nodes.push(node);
    for (const child of node.children ?? []) walk(child);
  };
  walk(await page.accessibility.snapshot());
  const roleOf = (label) => nodes.find((n) => n.name === label)?.role;
  for (const [component, role] of [["TrackBar1", "slider"], ["Edit16", "textbox"], ["Edit17", "textbox"],
                                   ["Edit18", "textbox"], ["BitBtn2", "button"]]) {
    assert.equal(roleOf(name(component)), role, component);
  }
  // (Chromium calls the role img "image".)
  assert.equal(roleOf("Mars position Degree"), "image");
  assert.equal(roleOf(layout.orbitView.name), "image");
  assert.equal(roleOf("Chart"), "tab");
  await page.locator("#TrackBar1").focus();
  await page.keyboard.press("PageDown");
  const slider = nodes.find((n) => n.role === "slider");
  assert.equal(slider.valuemin ?? 0, 0);
  const chart = page.locator("#Chart1");
  const at = Number(await page.locator("#TrackBar1").getAttribute("aria-valuenow"));
  assert.equal(await chart.getAttribute("aria-description"), layout.chartWords.at.replace("%1", rows[at][1]).replace("%2", "Mars"));
  assert.equal(await page.getByRole("slider").getAttribute("aria-valuetext"), moment(rows[at]));
  assert.equal(await page.getByRole("status").textContent(), `${moment(rows[at])}.`);
  await page.getByRole("button", { name: name("BitBtn2") }).press("Enter");
  assert.equal(await page.getByRole("status").textContent(), "Animation started.");
  await page.close();
});

test("supervisor mode's real sky: the oppositions, the dates it refuses, and the paths on the sky", async () => {
  const summary = (date) => spawnSync(program, ["--real", date, "--summary"], { env, encoding: "utf8" });
  const page = await open("?supervisor");
  await page.getByRole("tab", { name: "Supervisor" }).click();
  const list = page.getByRole("combobox", { name: "opposition" });
  await page.waitForFunction(() => document.getElementById("ComboBox2").length >= 94, null, { timeout: 60000 });
  const dates = await list.locator("option").allTextContents();
  assert.equal(dates.length, 94, "every opposition from 1900 to 2100");
  assert.ok(dates[0].startsWith("1901-") && dates.at(-1).startsWith("2099-"), `${dates[0]} ... ${dates.at(-1)}`);
  // Each is the day of the opposition the program finds there; the next
  // one from today is chosen to begin with.
  for (const date of [dates[0], "2022-12-08", "2025-01-16", "2027-02-19", dates.at(-1)]) {
    assert.ok(dates.includes(date), date);
    assert.match(summary(date).stdout, new RegExp(`^Opposition of Mars: ${date} `), date);
  }
  const next = summary("next").stdout.match(/^Opposition of Mars: (\S+)/)[1];
  assert.equal(await page.locator("#Edit19").inputValue(), next);
  await list.selectOption("2022-12-08");
  assert.equal(await page.locator("#Edit19").inputValue(), "2022-12-08");

  // A date it cannot take: the program's own message, in the error box.
  for (const text of ["2027-02-30", "16.1.2025", "0999-01-01", ""]) {
    // (Typed once the last box has closed for good: the field holds it.)
    await page.waitForFunction(() => !document.getElementById("error-box").open);
    await page.locator("#Edit19").fill(text);
    assert.equal(await page.locator("#Edit19").inputValue(), text);
    await page.getByRole("button", { name: "Show" }).click();
    await page.locator("#error-box").waitFor({ state: "visible" });
    assert.equal(`Mars: ${await page.locator("#error-text").textContent()}`, summary(text).stderr.trim(), text);
    await page.keyboard.press("Enter");
    await page.locator("#error-box").waitFor({ state: "hidden" });
  }

  // Shown: both paths, a point per slider position, and the real path's
  // stations on the days the program's figures give them.
  await page.locator("#Edit19").fill("2027-02-19");
  await page.getByRole("button", { name: "Show" }).click();
  const view = page.getByRole("img", { name: layout.skyWords.name });
  await view.waitFor();
  const description = await view.getAttribute("aria-description");
  assert.ok(description.startsWith(layout.skyWords.description.split("%1")[0]), description);
  assert.ok(description.includes("201 real and 201 model positions"), description);
  const marked = [...description.matchAll(/station (\d{4}-\d\d-\d\d)/g)].map((m) => m[1]);
  const figures = [...summary("2027-02-19").stdout.matchAll(/station\s+(\d{4}-\d\d-\d\d)/g)].map((m) => m[1]);
  assert.equal(marked.length, 2);
  assert.deepEqual(marked, figures, description);
  // The real path is drawn in the trail's colour; after a Change of the
  // divisions the model's path follows.
  assert.ok((await colourAt(page, "#orbit-window canvas.sky", rgb(layout.orbitView.style.trail))).n > 200);
  await page.keyboard.press("Escape");
  await page.locator(`#${layout.paramRows.find((r) => r.field === "n_div").edit}`).fill("50");
  await page.locator("#BitBtn1").click();
  // (The window is closed: the view is out of the accessibility tree.)
  const closed = page.locator("#orbit-window canvas.sky");
  assert.ok((await closed.getAttribute("aria-description")).includes("51 real and 51 model positions"));
  await page.close();
});

// Each preset planet has its real sky: after the Jupiter or the Venus preset
// and Change the list holds that planet's events (its oppositions, or an
// inner planet's inferior conjunctions, as the list's name says), each on
// the day the desktop program finds it, the next one from today picked, and
// the sky view shows the planet's path with its stations on the days the
// program's figures give them; Mars's again after the Mars preset.
test("after the Jupiter or the Venus preset the list and the real sky are that planet's, as the desktop's", { timeout: 180000 }, async () => {
  const summary = (date, planet) =>
    spawnSync(program, ["--real", date, "--summary", "--planet", planet], { env, encoding: "utf8" }).stdout;
  const page = await open("?supervisor");
  const list = page.locator("#ComboBox2");
  const complete = () => page.locator("#ComboBox2:not([aria-busy])").waitFor({ state: "attached", timeout: 90000 });
  await page.getByRole("tab", { name: "Supervisor" }).click();
  await complete();
  const marsDates = await list.locator("option").allTextContents();
  let typed = null;  // the date the user typed last
  let before = marsDates[0];  // the first date of the list before (its planet's theory comes a moment after Change)
  for (const { planet, event, name, month } of [
    { planet: "Jupiter", event: "Opposition", name: "opposition", month: "2026-01" },
    { planet: "Venus", event: "Inferior conjunction", name: "inferior conjunction", month: "2025-03" },
  ]) {
    await page.locator("#ComboBox1").selectOption(planet);
    await page.locator("#BitBtn1").click();
    await page.waitForFunction((first) => document.getElementById("ComboBox2").options[0]?.value !== first,
                               before, { timeout: 30000 });
    await complete();
    before = await list.locator("option").first().getAttribute("value");
    assert.equal(await list.getAttribute("aria-label"), name, planet);
    const dates = await list.locator("option").allTextContents();
    assert.deepEqual(dates, [...new Set(dates)].sort(), planet);
    assert.ok(dates[0].startsWith("1900-") || dates[0].startsWith("1901-"), `${planet}: ${dates[0]}`);
    assert.ok(dates.at(-1).startsWith("2099-") || dates.at(-1).startsWith("2100-"), `${planet}: ${dates.at(-1)}`);
    // Each is the day of the event the program finds there (every tenth,
    // and the last).
    const shown = dates.find((d) => d.startsWith(month));
    assert.ok(shown, `${planet}: ${month}`);
    for (const date of [...dates.filter((_, i) => i % 10 === 0), dates.at(-1), shown]) {
      assert.match(summary(date, planet), new RegExp(`^${event} of ${planet}: ${date} `), `${planet}: ${date}`);
    }
    // The list picked the planet's next event from today where the date
    // field held the Mars list's pick; a date the user typed stays.
    const next = summary("next", planet).match(new RegExp(`^${event} of ${planet}: (\\S+)`))[1];
    assert.equal(await page.locator("#Edit19").inputValue(), typed ?? next, planet);
    assert.equal(await list.inputValue(), typed === null ? next : dates[0], planet);
    // Its real sky: the planet's path, its stations as the program's.
    await page.locator("#Edit19").fill(shown);
    typed = shown;
    await page.getByRole("button", { name: "Show" }).click();
    const view = page.locator("#orbit-window canvas.sky");
    await page.waitForFunction((planet) => document.querySelector("#orbit-window canvas.sky")
      ?.getAttribute("aria-description")?.startsWith(`The real path of ${planet} `), planet, { timeout: 30000 });
    const description = await view.getAttribute("aria-description");
    assert.ok(!description.includes("Mars"), description);
    const marked = [...description.matchAll(/station (\d{4}-\d\d-\d\d)/g)].map((m) => m[1]);
    const figures = [...summary(shown, planet).matchAll(/station\s+(\d{4}-\d\d-\d\d)/g)].map((m) => m[1]);
    assert.equal(marked.length, 2, description);
    assert.deepEqual(marked, figures, description);
    await page.keyboard.press("Escape");
  }
  await page.locator("#ComboBox1").selectOption("Mars");
  await page.locator("#BitBtn1").click();
  await page.waitForFunction((first) => document.getElementById("ComboBox2").options[0]?.value === first,
                             marsDates[0], { timeout: 30000 });
  await complete();
  assert.deepEqual(await list.locator("option").allTextContents(), marsDates);
  assert.equal(await list.getAttribute("aria-label"), "opposition");
  await page.close();
});

// The list shows each event's apparent diameter and distance at closest
// approach and marks the closest of each cycle (for Mars the perihelic
// oppositions), and a screen reader hears them, in the desktop list's words.
test("the list shows and says each event's diameter and distance, and marks the closest of each cycle", { timeout: 90000 }, async () => {
  const page = await open("?supervisor");
  await page.getByRole("tab", { name: "Supervisor" }).click();
  await page.locator("#ComboBox2:not([aria-busy])").waitFor({ state: "attached", timeout: 60000 });
  const list = page.locator("#ComboBox2");
  assert.equal(await list.getAttribute("aria-description"), "date · diameter · distance · closest");
  const option = (date) => list.locator(`option[value="${date}"]`);
  for (const [date, diameter, distance, closest] of [
    ["2003-08-28", "25.1", "0.3727", true], ["2027-02-19", "13.8", "0.6779", false],
    ["2035-09-15", "24.6", "0.3804", true]]) {
    const figures = [date, `${diameter}″`, `${distance} AU`, ...(closest ? ["closest of its cycle"] : [])];
    assert.equal(await option(date).getAttribute("label"), figures.join(" · "), date);
    assert.equal(await option(date).textContent(), date);
    assert.equal(await option(date).getAttribute("aria-label"),
      `${date}: ${diameter} arc seconds, ${distance} AU at closest approach${closest ? "; the closest of its cycle" : ""}`);
  }
  // The perihelic oppositions, 15 or 17 years apart.
  const labels = await list.locator("option").evaluateAll((options) => options.map((o) => o.label));
  const marked = labels.filter((l) => l.endsWith("closest of its cycle")).map((l) => Number(l.slice(0, 4)));
  assert.ok(marked.length >= 12, labels.join("\n"));
  for (let i = 1; i < marked.length; ++i) assert.ok([15, 17].includes(marked[i] - marked[i - 1]), marked.join(" "));

  // In another language, the desktop list's translated texts: in a page
  // opened in it, and once the page's choice of language turns to it.
  const { parseCatalog } = await import("../catalogs.mjs");
  const { entries } = parseCatalog(readFileSync(new URL("../../i18n/mars_de.ts", import.meta.url), "utf8"));
  const german = (source) => entries.find(([context, text]) => context === "mars::TForm1" && text === source)?.[3][0];
  const [spoken, closest, mark, headers] = ["%1: %2 arc seconds, %3 AU at closest approach",
    "%1; the closest of its cycle", "closest of its cycle", ["date", "diameter", "distance", "closest"]]
    .map((t) => (Array.isArray(t) ? t.map(german) : german(t)));
  assert.ok(spoken && closest && mark && headers.every(Boolean), "the German catalog has the list's texts");
  await page.locator("#language").selectOption("de");
  await page.waitForFunction(() => document.documentElement.lang === "de");
  for (const de of [page, await open("?supervisor&lang=de")]) {
    await de.locator("#ComboBox2:not([aria-busy])").waitFor({ state: "attached", timeout: 60000 });
    const perihelic = de.locator('#ComboBox2 option[value="2003-08-28"]');
    assert.equal(await perihelic.getAttribute("aria-label"),
      closest.replace("%1", spoken.replace("%1", "2003-08-28").replace("%2", "25.1").replace("%3", "0.3727")));
    assert.ok((await perihelic.getAttribute("label")).endsWith(` · ${mark}`));
    assert.equal(await de.locator("#ComboBox2").getAttribute("aria-description"), headers.join(" · "));
    await de.close();
  }
});

// The real sky's modules: the plain mode loads none; supervisor mode the
// sky module and Mars's theory; another planet's theory only once its
// preset is applied. Each planet's real sky (the sky module and its theory,
// compressed) stays within 450 kB.
test("the real sky's modules load only in supervisor mode, each planet's theory only when its preset is applied", { timeout: 90000 }, async () => {
  const modules = (page) => {
    const loaded = new Set();
    page.on("request", (r) => {
      const m = /(mars_(?:sky|theory_\w+?)_web)-[\w-]+\.wasm$/.exec(r.url());
      if (m) loaded.add(m[1]);
    });
    return loaded;
  };
  const plain = await browser.newPage();
  const plainLoaded = modules(plain);
  await plain.goto(base);
  await plain.waitForSelector("body[data-ready]");
  assert.deepEqual([...plainLoaded], []);
  await plain.close();

  const page = await browser.newPage();
  const loaded = modules(page);
  await page.goto(base + "?supervisor");
  await page.waitForSelector("body[data-ready]");
  await page.locator("#ComboBox2:not([aria-busy])").waitFor({ state: "attached", timeout: 60000 });
  assert.deepEqual([...loaded].sort(), ["mars_sky_web", "mars_theory_mars_web"]);
  await page.getByRole("tab", { name: "Supervisor" }).click();
  await page.locator("#ComboBox1").selectOption("Saturn");
  assert.ok(!loaded.has("mars_theory_saturn_web"), "loaded before Change");
  await page.locator("#BitBtn1").click();
  await page.waitForFunction(() => !document.getElementById("ComboBox2").options[0]?.value.startsWith("1901-"), null,
                             { timeout: 30000 });
  assert.deepEqual([...loaded].sort(), ["mars_sky_web", "mars_theory_mars_web", "mars_theory_saturn_web"]);
  await page.close();

  const assets = readdirSync(`${distFolder}/assets`);
  const gzipped = (stem) => assets.filter((f) => new RegExp(`^${stem}-[\\w-]+\\.(wasm|js)\\.gz$`).test(f))
    .reduce((total, f) => total + statSync(`${distFolder}/assets/${f}`).size, 0);
  const sky = gzipped("mars_sky_web");
  for (const planet of ["mercury", "venus", "mars", "jupiter", "saturn", "uranus", "neptune"]) {
    const theory = gzipped(`mars_theory_${planet}_web`);
    assert.ok(theory > 0 && sky > 0, planet);
    assert.ok(sky + theory <= 450_000, `${planet}: ${sky} + ${theory} bytes compressed`);
  }
});

// The real sky of 2027's opposition: Mars in Leo among the stars, as the
// desktop's view says it; its context menu turns it as seen outdoors, each
// view said, the chart's title saying the chart stays a map, and the map
// again as it was.
test("the real sky's stars, its constellation and its views as seen outdoors", async () => {
  const page = await open("?supervisor");
  await page.getByRole("tab", { name: "Supervisor" }).click();
  await page.locator("#Edit19").fill("2027-02-19");
  await page.getByRole("button", { name: "Show" }).click();
  const canvas = page.locator("#orbit-window canvas.sky");
  await canvas.waitFor();
  await page.keyboard.press("Escape");
  await page.getByRole("tab", { name: "Chart" }).click();
  await page.locator("#TrackBar1").focus();
  await page.keyboard.press("End");
  await page.keyboard.press("Home");
  const title = await page.locator("#Chart1").getAttribute("aria-label");
  const map = await canvas.getAttribute("aria-description");
  assert.ok(map.includes(" Mars is in "), map);
  assert.ok(map.includes("; the stars to magnitude 5 are drawn behind the paths."), map);
  assert.ok(!map.includes("facing"), map);
  await page.getByRole("tab", { name: "Supervisor" }).click();
  await page.getByRole("button", { name: "Show" }).click();
  await canvas.waitFor();
  const picture = () => canvas.evaluate((c) => c.toDataURL());
  const mapPicture = await picture();
  const choose = async (name) => {
    await canvas.click({ button: "right", position: { x: 40, y: 40 } });
    const items = page.getByRole("menuitemradio");
    const texts = await items.allTextContents();
    await page.getByRole("menuitemradio", { name }).click();
    return texts;
  };
  assert.deepEqual(await choose("Facing south, northern hemisphere: east on the left"), [
    "As a map: east on the right", "Facing south, northern hemisphere: east on the left",
    "Facing north, southern hemisphere: east on the right, north down"]);
  const south = await canvas.getAttribute("aria-description");
  assert.ok(south.includes(" Drawn as seen facing south from the northern hemisphere: east on the left, north up."), south);
  assert.equal(await page.locator("#Chart1").getAttribute("aria-label"), `${title} (as a map: east on the right)`);
  assert.notEqual(await picture(), mapPicture);
  await choose("Facing north, southern hemisphere: east on the right, north down");
  assert.ok((await canvas.getAttribute("aria-description")).includes("east on the right, north down."));
  // The keyboard's menu keys open the same menu, its view's entry focused.
  await page.keyboard.press("Shift+F10");
  assert.equal(await page.getByRole("menuitemradio", { checked: true }).evaluate((e) => e === document.activeElement),
               true);
  await page.getByRole("menuitemradio", { name: "As a map: east on the right" }).press("Enter");
  assert.equal(await canvas.getAttribute("aria-description"), map);
  assert.equal(await page.locator("#Chart1").getAttribute("aria-label"), title);
  assert.equal(await picture(), mapPicture);
  await page.close();
});

// After a preset's Change every text that names the planet names it, from
// the window's own planet texts: what a reader hears of the fields, Animate,
// w2, the chart and the orbit view, and the orbit window's legend. The real
// sky covers Mars only: its path stays Mars's and says so. Mars gives the
// designed texts back.
test("after a preset every text that names the planet names it, and the real sky is the planet's", async () => {
  const page = await open("?supervisor");
  const attribute = (id, name) => page.locator(`#${id}`).getAttribute(name);
  const spoken = async () => [
    await attribute("Edit17", "aria-description"), await attribute("Edit18", "aria-description"),
    await attribute("BitBtn2", "aria-description"), await attribute("Edit4", "aria-label"),
    await attribute("Chart1", "aria-description"), await attribute("OrbitView1", "aria-description"),
    await attribute("OrbitView1", "title")];
  const legend = async () => {
    await page.keyboard.press("Control+o");
    const items = await page.locator("#orbit-window li").allTextContents();
    await page.keyboard.press("Escape");
    return items;
  };
  const apply = async (planet) => {
    await page.getByRole("tab", { name: "Supervisor" }).click();
    await page.locator("#ComboBox1").selectOption(planet);
    await page.locator("#BitBtn1").click();
    await page.getByRole("tab", { name: "Chart" }).click();
    await page.locator("#TrackBar1").focus();
    await page.keyboard.press("End");
    await page.keyboard.press("Home");
    await page.keyboard.press("ArrowRight");
  };
  const showRealSky = async () => {
    await page.getByRole("tab", { name: "Supervisor" }).click();
    await page.locator("#Edit19").fill("2025-01-16");
    await page.getByRole("button", { name: "Show" }).click();
    const description = await page.locator("#orbit-window canvas.sky").getAttribute("aria-description");
    await page.keyboard.press("Escape");
    return description;
  };
  await apply("Mars");
  const designed = await spoken();
  assert.equal(designed[6], layout.orbitView.toolTip);
  const designedLegend = await legend();
  assert.ok(designedLegend.includes("Mars") && designedLegend.includes("Mars among the stars"), designedLegend.join("|"));
  assert.ok(!(await showRealSky()).includes("Mars only"));

  await apply("Venus");
  // (Its real sky's theory is loaded once its list is Venus's.)
  await page.locator('#ComboBox2[aria-label="inferior conjunction"]').waitFor({ state: "attached" });
  for (const text of await spoken()) assert.ok(!text.includes("Mars") && text.includes("Venus"), text);
  const venusLegend = await legend();
  for (const entry of ["Venus", "Venus's orbit", "line of sight, from Earth through Venus", "Venus among the stars"]) {
    assert.ok(venusLegend.includes(entry), venusLegend.join("|"));
  }
  assert.ok(venusLegend.every((item) => !item.includes("Mars")), venusLegend.join("|"));
  const sky = await showRealSky();
  assert.ok(sky.startsWith("The real path of Venus"), sky);
  assert.ok(!sky.includes("Mars"), sky);

  await apply("Mars");
  const again = await spoken();
  assert.deepEqual(again.slice(0, 5), designed.slice(0, 5));
  assert.equal(again[6], designed[6]);
  assert.deepEqual(await legend(), designedLegend);
  assert.ok(!(await showRealSky()).includes("Mars only"));
  await page.close();
});

// The help is the desktop's own file: the words to remember in bold there too.
test("the help's words to remember are bold", async () => {
  const page = await open();
  await page.locator("#TrackBar1").focus();
  await page.keyboard.press("F1");
  const help = page.getByRole("dialog", { name: "Mars: help" });
  await help.waitFor();
  const bold = await help.locator("b").allTextContents();
  for (const word of ["angle", "direction", "distance", "retrograde motion"]) assert.ok(bold.includes(word), bold.join("|"));
  const text = await help.textContent();
  assert.ok(text.includes("for about ten weeks") && !text.includes("grows and shrinks"), text);
  await page.close();
});

// The page remembers the orbit window's frame in localStorage, as the
// desktop its settings: only once the user changed it.
test("the orbit window's frame is remembered once the user changes it, and nothing before", async () => {
  const page = await open();
  await page.keyboard.press("Control+o");
  const window = page.getByRole("dialog", { name: "Mars: the orbits" });
  await window.waitFor();
  await page.keyboard.press("Escape");
  await page.locator("#OrbitView1").click();  // the inset's frame is not the window's
  assert.deepEqual(await page.evaluate(() => Object.keys(localStorage)), [], "a visit that changes nothing writes nothing");
  await page.keyboard.press("Control+o");
  await window.locator("canvas").first().click();
  await page.waitForFunction(() => localStorage.getItem("mars.orbitFrame") === "earth");
  await page.reload();
  await page.waitForSelector("body[data-ready]");
  await page.keyboard.press("Control+o");
  await window.waitFor();
  await page.waitForFunction(() => [...document.querySelectorAll("#orbit-window li")].some((li) => li.textContent === "Mars's loop round Earth"));
  await page.evaluate(() => localStorage.setItem("mars.orbitFrame", "\u0000junk"));
  await page.reload();
  await page.waitForSelector("body[data-ready]");
  await page.keyboard.press("Control+o");
  await window.waitFor();
  await page.waitForFunction(() => document.querySelector("#orbit-window li")?.textContent === "the Sun");
  await page.close();
});

// In supervisor mode (where the page has the real sky) the help ends with
// the desktop's activities, their numbers the model's for the parameters
// applied; a lesson's link does nothing yet.
test("the help's activities quote the model's numbers and follow Change", async () => {
  const page = await open("?supervisor");
  const help = page.getByRole("dialog", { name: "Mars: help" });
  await page.keyboard.press("F1");
  await help.waitFor();
  const headings = await help.getByRole("heading").allTextContents();
  assert.deepEqual(headings.slice(0, 5),
                   ["What you see", "Why Mars turns back: the loop", "The numbers", "What the model leaves out", "Using the program"]);
  assert.deepEqual(headings.slice(5), ["Activities", "1. Step to the first station: what is Earth doing now?",
    "2. Compare the retrograde arc of the model with the real sky of 2027 and 2035",
    "3. Find the synodic period from two loops"]);
  const text = async () => (await help.locator("section.activities").textContent()).replace(/\s+/g, " ");
  const first = await text();
  for (const part of ["time= shows about 63.6", "position 64 of the slider", "goes back 15.9 degrees in 72.7 days",
                      "opposition of 2027-02-19", "set t_Max to 1000", "= 779.9 days"]) {
    assert.ok(first.includes(part), `${part}: ${first}`);
  }
  assert.ok(!first.includes("%"), first);
  const url = page.url();
  await help.getByRole("link").first().click();
  assert.equal(page.url(), url, "a lesson's link goes nowhere yet");
  await page.keyboard.press("Escape");
  await help.waitFor({ state: "hidden" });

  await page.getByRole("tab", { name: "Supervisor" }).click();
  await page.locator(`#${layout.paramRows.find((r) => r.field === "t_0").edit}`).fill("50");
  await page.locator("#BitBtn1").click();
  await page.keyboard.press("F1");
  await help.waitFor();
  const changed = await text();
  assert.ok(changed.includes("time= shows about 13.6") && changed.includes("position 14 of the slider"), changed);
  assert.equal(await help.locator("section.activities").count(), 1, "shown once, anew");
  await page.close();
});

// Texts of any size and with any character reach the model whole: they go
// to it on its heap with their length, not on its stack.
test("a pasted text of two million characters gets the desktop's error box, and the model works after it", async () => {
  const page = await open("?supervisor", { viewport: { width: 800, height: 600 } });
  await page.getByRole("tab", { name: "Supervisor" }).click();
  const edit = (field) => page.locator(`#${layout.paramRows.find((r) => r.field === field).edit}`);
  const r1 = await edit("r1").inputValue();
  const long = `${"7".repeat(1_999_999)}x`;
  await edit("r1").fill(long);
  await page.locator("#BitBtn1").click();
  const box = page.locator("#error-box");
  await box.waitFor({ state: "visible" });
  // The desktop's message for such a text (its command line takes no text
  // that long: the same message for a shorter one, the text put in).
  const short = `${"7".repeat(149)}x`;
  assert.equal(await page.locator("#error-text").textContent(), desktopError("r1", short).replace(short, long));
  // The box wraps it inside the viewport and scrolls it; OK stays in view.
  const inside = await page.evaluate(() => {
    const rect = (id) => document.getElementById(id).getBoundingClientRect();
    const text = document.getElementById("error-text");
    return { box: rect("error-box").toJSON(), ok: rect("error-ok").toJSON(), width: innerWidth, height: innerHeight,
             scrolls: text.scrollHeight > text.clientHeight, wide: text.scrollWidth > text.clientWidth };
  });
  assert.ok(inside.box.left >= 0 && inside.box.right <= inside.width, JSON.stringify(inside));
  assert.ok(inside.box.top >= 0 && inside.box.bottom <= inside.height, JSON.stringify(inside));
  assert.ok(inside.ok.bottom <= inside.height && inside.scrolls && !inside.wide, JSON.stringify(inside));
  await page.keyboard.press("Enter");
  await box.waitFor({ state: "hidden" });

  // Then a good Change takes effect, and Export downloads the desktop's table.
  await edit("r1").fill(r1);
  await edit("n_div").fill("50");
  await page.locator("#BitBtn1").click();
  assert.equal(await box.isVisible(), false);
  const [download] = await Promise.all([page.waitForEvent("download"), page.locator("#BitBtn3").click()]);
  assert.equal(readFileSync(await download.path(), "utf8"),
               execFileSync(program, ["--table", "--set", "n_div=50"], { env, encoding: "utf8" }));
  const rows = desktopRows(["n_div=50"]);
  await page.getByRole("tab", { name: "Chart" }).click();
  await page.locator("#TrackBar1").focus();
  await page.keyboard.press("End");
  assert.deepEqual(await texts(page), rows[50]);
  await page.close();
});

test("a NUL in a pasted text does not cut the text the model reads", async () => {
  for (const [field, text] of [["r1", "\u00001"], ["n_div", "1\u00002"]]) {
    const page = await open("?supervisor");
    await page.getByRole("tab", { name: "Supervisor" }).click();
    await page.locator(`#${layout.paramRows.find((r) => r.field === field).edit}`).fill(text);
    await page.locator("#BitBtn1").click();
    await page.locator("#error-box").waitFor({ state: "visible" });
    // The desktop's message for the text with a letter in the NUL's place,
    // the NUL put back: the whole text, as the model reads it.
    const shown = await page.locator("#error-text").textContent();
    const letter = text.replace("\u0000", "x");
    assert.equal(shown, desktopError(field, letter).replace(letter, text), JSON.stringify(shown));
    await page.keyboard.press("Enter");
    await page.locator("#error-box").waitFor({ state: "hidden" });
    await page.close();
  }
});

// The export of a long series: made in a worker, the page answering all the
// while, with a progress bar and Cancel; a file only when the series is whole.
const nDivEdit = () => `#${layout.paramRows.find((r) => r.field === "n_div").edit}`;
async function exportPage(nDiv) {
  const page = await open("?supervisor");
  await page.getByRole("tab", { name: "Supervisor" }).click();
  await page.locator(nDivEdit()).fill(String(nDiv));
  await page.locator("#BitBtn1").click();
  const downloads = [];
  page.on("download", (d) => downloads.push(d));
  return { page, downloads };
}
const desktopTable = (nDiv) => execFileSync(program, ["--table", "--set", `n_div=${nDiv}`],
                                            { env, encoding: "utf8", maxBuffer: 1 << 30 });

test("a long export goes on beside the page, and Cancel or Escape saves nothing", async (t) => {
  const { page, downloads } = await exportPage(3000000);
  // Every stretch the page's thread is busy for 50 ms or more.
  await page.evaluate(() => {
    window.longTasks = [];
    new PerformanceObserver((list) => window.longTasks.push(...list.getEntries().map((e) => e.duration)))
      .observe({ type: "longtask" });
  });
  const box = page.locator("#export-box");
  const progress = () => page.evaluate(() => {
    const bar = document.getElementById("export-progress");
    return { value: bar.value, max: bar.max };
  });
  for (const stop of ["Cancel", "Escape"]) {
    await page.locator("#BitBtn3").click();
    await box.waitFor({ state: "visible" });
    assert.equal(await page.evaluate(() => document.activeElement.id), "export-cancel");
    // The page hears the worker part after part while the series is made.
    await page.waitForFunction(() => document.getElementById("export-progress").value > 0);
    const first = await progress();
    await page.waitForFunction((v) => document.getElementById("export-progress").value > v, first.value);
    const later = await progress();
    assert.equal(later.max, 3000001);
    assert.ok(later.value < later.max, `${later.value} of ${later.max}: still under way`);
    if (stop === "Cancel") await page.locator("#export-cancel").click();
    else await page.keyboard.press("Escape");
    await box.waitFor({ state: "hidden" });
    assert.equal(await page.evaluate(() => document.activeElement.id), "BitBtn3", stop);
  }
  // How long the page was busy at a stretch, told, not tested (it depends on
  // the machine's load); that the page heard the worker and Cancel while the
  // series was made is what the steps above check.
  const longest = Math.max(0, ...await page.evaluate(() => window.longTasks));
  t.diagnostic(`the page's longest task during the exports: ${longest} ms`);

  // The one file saved is the next export's.
  await page.locator(nDivEdit()).fill("20");
  await page.locator("#BitBtn1").click();
  const [download] = await Promise.all([page.waitForEvent("download"), page.locator("#BitBtn3").click()]);
  assert.equal(readFileSync(await download.path(), "utf8"), desktopTable(20));
  assert.equal(downloads.length, 1);
  await page.close();
});

test("a long series exports whole, as the desktop writes it", async () => {
  const { page } = await exportPage(100000);
  const [download] = await Promise.all([page.waitForEvent("download", { timeout: 120000 }),
                                        page.locator("#BitBtn3").click()]);
  const saved = readFileSync(await download.path(), "utf8");
  const expected = desktopTable(100000);
  assert.equal(saved.length, expected.length);
  assert.ok(saved === expected, "the desktop's table");
  await page.locator("#export-box").waitFor({ state: "hidden" });
  await page.close();
});

test("a series too long to save gets an error box saying why, and no file", async () => {
  const { page, downloads } = await exportPage(2147483647);
  await page.locator("#BitBtn3").click();
  await page.locator("#error-box").waitFor({ state: "visible" });
  assert.match(await page.locator("#error-text").textContent(),
               /^The series is too long to export here: its file would take about \d+ GB, more than the 4 GB the page can save\.$/);
  assert.ok(!(await page.locator("#export-box").isVisible()));
  await page.keyboard.press("Enter");
  await page.locator("#error-box").waitFor({ state: "hidden" });
  assert.equal(await page.evaluate(() => document.activeElement.id), "BitBtn3");
  assert.equal(downloads.length, 0);
  await page.close();
});

// ---- The chart's axes at the doubles' ends, the real sky's list, the animation's timer, offline ----
// (The tick rule itself is the core's: tests/core/chart_axis_test.cpp, natively and under Node.js.)

const edit = (page, field) => page.locator(`#${layout.paramRows.find((r) => r.field === field).edit}`);
async function change(page, sets) {
  await page.getByRole("tab", { name: "Supervisor" }).click();
  for (const [field, text] of Object.entries(sets)) await edit(page, field).fill(text);
  await page.locator("#BitBtn1").click();
}

test("an axis from -1e308 to 1e308 is drawn; the axes' errors read as the desktop's error box says them", { timeout: 60000 }, async () => {
  const page = await open("?supervisor");
  await change(page, { tetax_min: "-1e308", tetax_Max: "1e308", tetay_min: "-1e308", tetay_Max: "1e308" });
  assert.equal(await page.locator("#error-box").isVisible(), false);
  await page.getByRole("tab", { name: "Chart" }).click();
  await page.waitForFunction(() => document.getElementById("Chart1").clientWidth > 0);
  assert.ok((await colourAt(page, "Chart1", [255, 255, 255])).n > 20000, "the plot is drawn");
  await page.close();
  for (const [sets, message] of [[{ tetax_min: "20" }, "Axis Minimum Value must be <= Maximum."],
                                 [{ tetax_Max: "-20" }, "Axis Maximum Value must be >= Minimum."],
                                 [{ tetay_min: "6" }, "Axis Minimum Value must be <= Maximum."],
                                 [{ tetay_Max: "-6" }, "Axis Maximum Value must be >= Minimum."]]) {
    const page = await open("?supervisor");
    await change(page, sets);
    await page.locator("#error-box").waitFor({ state: "visible" });
    assert.equal(await page.locator("#error-text").textContent(), message, JSON.stringify(sets));
    await page.close();
  }
});

test("the list of oppositions completes also when the Supervisor page is opened at once", async () => {
  const next = spawnSync(program, ["--real", "next", "--summary"], { env, encoding: "utf8" }).stdout
    .match(/^Opposition of Mars: (\S+)/)[1];
  for (let run = 0; run < 3; ++run) {
    const page = await open("?supervisor");
    await page.getByRole("tab", { name: "Supervisor" }).click();
    // (Polled by timeouts: the page makes no frames meanwhile.)
    await page.waitForFunction(() => document.getElementById("ComboBox2").length >= 94, null,
                               { polling: 250, timeout: 30000 });
    assert.equal(await page.locator("#ComboBox2 option").count(), 94);
    assert.equal(await page.locator("#Edit19").inputValue(), next);
    assert.equal(await page.locator("#ComboBox2").inputValue(), next);
    await page.close();
  }
});

// The page's own model's searches for the list's events, counted: the
// model's calls in the page (not in a worker) go through the instance this
// wraps. (Its name among the model's exports is the one its script binds.)
function countSkySearches() {
  const script = readdirSync(`${distFolder}/assets`).find((f) => /^mars_sky_web-.*\.js$/.test(f));
  const bound = readFileSync(`${distFolder}/assets/${script}`, "utf8")
    .match(/_mars_sky_events_step=[\w$]+\.asm(?:\.([\w$]+)|\["([\w$]+)"\])/);
  assert.ok(bound, "the sky module's script binds its search");
  return [(name) => {
    window.skySearches = 0;
    const wrap = (result) => {
      const exports = { ...result.instance.exports };
      const search = exports[name];
      exports[name] = (...args) => (++window.skySearches, search(...args));
      return { module: result.module, instance: { exports } };
    };
    for (const method of ["instantiate", "instantiateStreaming"]) {
      const original = WebAssembly[method];
      WebAssembly[method] = (...args) => original(...args).then(wrap);
    }
  }, bound[1] ?? bound[2]];
}

// The oppositions are found in a worker: the page's own model never
// searches for them, and the page goes on answering meanwhile. Without a
// worker, or when it fails, at once or part way, the page's model finds
// them (after the ones the worker sent); either way the list is whole, in
// order, and the next one from today is chosen.
test("the list of oppositions is found beside the page, by the page itself only without a worker", { timeout: 90000 }, async () => {
  const next = spawnSync(program, ["--real", "next", "--summary"], { env, encoding: "utf8" }).stdout
    .match(/^Opposition of Mars: (\S+)/)[1];
  const cases = [
    ["a worker", null, (searches) => searches === 0],
    ["no worker", () => delete window.Worker, (searches) => searches > 94],
    ["a worker that does not start", () => {
      const Started = window.Worker;
      window.Worker = class extends Started {
        constructor(_url, options) { super(new URL("no-such-worker.js", location.href), options); }
      };
    }, (searches) => searches > 94],
    ["a worker failing after ten", () => {
      const Started = window.Worker;
      window.Worker = class extends Started {
        set onmessage(f) {
          let n = 0;
          super.onmessage = (e) => (++n <= 10 ? f(e) : n === 11 && this.onerror(new ErrorEvent("error")));
        }
      };
    }, (searches) => searches > 94],
  ];
  for (const [name, breakWorker, searched] of cases) {
    const context = await browser.newContext();
    await context.addInitScript(...countSkySearches());
    if (breakWorker) await context.addInitScript(breakWorker);
    const page = await context.newPage();
    await page.goto(base + "?supervisor");
    await page.waitForSelector("body[data-ready]");
    await page.waitForFunction(() => document.getElementById("ComboBox2").length >= 94, null,
                               { polling: 250, timeout: 30000 });
    const dates = await page.locator("#ComboBox2 option").allTextContents();
    assert.equal(dates.length, 94, name);
    assert.deepEqual(dates, [...new Set(dates)].sort(), name);
    assert.ok(dates[0].startsWith("1901-") && dates.at(-1).startsWith("2099-"), name);
    assert.equal(await page.locator("#Edit19").inputValue(), next, name);
    assert.equal(await page.locator("#ComboBox2").inputValue(), next, name);
    const searches = await page.evaluate(() => window.skySearches);
    assert.ok(searched(searches), `${name}: the page's model searched ${searches} times`);
    await context.close();
  }
});

// A browser that is never idle calls the page's idle work at its timeout:
// each such call adds one opposition (the page answers between them), and
// one with idle time enough for all of them all at once; the list completes.
// (The test plays the browser's idle callbacks, one at a time, in a page
// without workers, which fills the list in idle time.)
test("the list of oppositions fills one at a time while the browser is never idle, and completes", { timeout: 60000 }, async () => {
  for (const idle of [false, true]) {
    const context = await browser.newContext();
    await context.addInitScript(() => {
      delete window.Worker;
      window.idleQueue = [];
      window.requestIdleCallback = (f) => window.idleQueue.push(f);
    });
    const page = await context.newPage();
    await page.goto(base + "?supervisor");
    await page.waitForSelector("body[data-ready]");
    const added = await page.evaluate((idle) => {
      const list = document.getElementById("ComboBox2"), added = [];
      for (let calls = 0; window.idleQueue.length > 0 && calls < 1000; ++calls) {
        const before = list.length;
        window.idleQueue.shift()(idle ? { didTimeout: false, timeRemaining: () => 1e9 } : { didTimeout: true, timeRemaining: () => 0 });
        if (list.length > before) added.push(list.length - before);
      }
      return added;
    }, idle);
    assert.equal(added.reduce((a, b) => a + b, 0), 94);
    assert.deepEqual(idle ? added : [...new Set(added)], idle ? [94] : [1]);
    await context.close();
  }
});

// While the user is in the empty date field the list does not put its
// pick there: a date typed next would otherwise land after it.
test("the list of oppositions leaves the date field to a user in it", async () => {
  const page = await open("?supervisor");
  await page.getByRole("tab", { name: "Supervisor" }).click();
  await page.locator("#Edit19").focus();
  assert.equal(await page.locator("#Edit19").inputValue(), "", "the list got there before the test");
  await page.waitForFunction(() => document.getElementById("ComboBox2").length >= 94, null,
                             { polling: 250, timeout: 30000 });
  assert.equal(await page.locator("#Edit19").inputValue(), "");
  assert.equal(await page.locator("#ComboBox2").evaluate((list) => list.selectedIndex), 0);
  await page.keyboard.type("2025-01-16");
  await page.getByRole("button", { name: "Show" }).click();
  assert.ok((await page.locator("#orbit-window canvas.sky").getAttribute("aria-description")).includes("station 2024-12-0"));
  await page.close();
});

test("the animation's timer steps at the desktop's period for every delay the edit takes", async () => {
  const longest = 2 ** 31 - 1;  // the longest a system timer waits; longer delays run at it
  // The delay typed, the period (0: no steps at all).
  const cases = [["20", 20], ["1", 1], ["2147483647", longest], ["-1", longest], ["-2147483648", longest], ["0", 0]];
  const page = await browser.newPage();
  await page.clock.install();
  await page.goto(base + "?supervisor");
  await page.waitForSelector("body[data-ready]");
  await page.clock.pauseAt(Date.now() + 10000);
  const position = async () => Number(await page.locator("#TrackBar1").getAttribute("aria-valuenow"));
  for (const [text, period] of cases) {
    await change(page, { delay: text });
    await page.getByRole("tab", { name: "Chart" }).click();
    await page.locator("#BitBtn2").click();
    assert.equal(await position(), 0, text);
    if (period === 0) {
      for (let i = 0; i < 2; ++i) await page.clock.fastForward(longest);  // (the clock jumps at most that far)
      assert.equal(await position(), 0, `${text}: no step`);
      continue;
    }
    await page.clock.fastForward(period - 1);
    assert.equal(await position(), 0, `${text}: before the period`);
    await page.clock.fastForward(1);
    assert.equal(await position(), 1, `${text}: after the period`);
    await page.clock.fastForward(period);
    assert.equal(await position(), 2, `${text}: after two periods`);
  }
  await page.close();
});

// A server of the test's own, to stop and start again on the same port
// (the same origin): the build in `folder`.
async function serve(folder, port = 0) {
  const server = await serveFolder(folder, { port });
  return { server, url: address(server), port: server.address().port };
}
async function stop({ server }) {
  const closed = new Promise((resolve) => server.close(resolve));
  server.closeAllConnections();
  await closed;
}
// What the build tells its offline worker: its files, each with its revision.
const buildFiles = (folder) => JSON.parse(readFileSync(`${folder}/sw.js`, "utf8").match(/\[\{"revision".*?\}\]/)?.[0] ?? "[]");
const cacheState = (page) => page.evaluate(async () =>
  Promise.all((await caches.keys()).map(async (name) => [name, (await (await caches.open(name)).keys()).length])));

for (const [first, second] of [["", "?supervisor"], ["?supervisor", ""]]) {
  test(`opened ${first || "plain"} once, both modes start with the server stopped`, async () => {
    const rows = desktopRows();
    const served = await serve(distFolder);
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(served.url + first);
    await page.waitForSelector("body[data-offline]", { timeout: 20000 });
    await stop(served);
    for (const query of [second, first]) {
      const offline = await context.newPage();
      await offline.goto(served.url + query);
      await offline.waitForSelector("body[data-ready]", { timeout: 20000 });
      await offline.locator("#TrackBar1").focus();
      await offline.keyboard.press("End");
      assert.deepEqual(await texts(offline), rows[200], query);
      if (query === "?supervisor") {
        await offline.waitForFunction(() => document.getElementById("ComboBox2").length >= 94, null, { timeout: 60000 });
      }
      await offline.close();
    }
    await context.close();
  });
}

test("offline, a planet's theory is there once its preset was applied online; only Mars's is in the build's list", { timeout: 120000 }, async () => {
  const theories = buildFiles(distFolder).map((f) => /mars_theory_(\w+?)_web-[\w-]+\.(wasm|js)$/.exec(f.url)).filter(Boolean);
  assert.deepEqual([...new Set(theories.map((m) => m[1]))], ["mars"]);
  assert.deepEqual(theories.map((m) => m[2]).sort(), ["js", "wasm"]);
  const served = await serve(distFolder);
  const context = await browser.newContext();
  const jupiter = async (page) => {
    await page.getByRole("tab", { name: "Supervisor" }).click();
    await page.locator("#ComboBox1").selectOption("Jupiter");
    await page.locator("#BitBtn1").click();
    // (Mars's list begins with 1901-02-22: Jupiter's, once it stands, not.)
    await page.waitForFunction(() => {
      const list = document.getElementById("ComboBox2");
      return !list.hasAttribute("aria-busy") && list.options.length > 0 && list.options[0].value !== "1901-02-22";
    }, null, { timeout: 60000 });
    return page.locator("#ComboBox2").evaluate((list) => [list.length, ...[...list.options].slice(0, 3).map((o) => o.value)]);
  };
  const page = await context.newPage();
  await page.goto(served.url + "?supervisor");
  await page.waitForSelector("body[data-offline]", { timeout: 20000 });
  const online = await jupiter(page);
  await stop(served);
  // (The browser's own cache would serve it too: only the worker's may.)
  await (await context.newCDPSession(page)).send("Network.clearBrowserCache");
  const offline = await context.newPage();
  await offline.goto(served.url + "?supervisor");
  await offline.waitForSelector("body[data-ready]", { timeout: 20000 });
  assert.deepEqual(await jupiter(offline), online);
  await context.close();
});

test("a new build takes over the offline cache: its files only, the old cache removed", async () => {
  // Build B: build A with another page and another name.
  const folderB = mkdtempSync(`${tmpdir()}/mars-build-b-`);
  cpSync(distFolder, folderB, { recursive: true });
  writeFileSync(`${folderB}/index.html`, readFileSync(`${folderB}/index.html`, "utf8").replace("<head>", '<head><meta name="build" content="B">'));
  for (const twin of [".br", ".gz"]) rmSync(`${folderB}/index.html${twin}`, { force: true });
  const entry = buildFiles(distFolder).find((f) => f.url === "index.html");
  writeFileSync(`${folderB}/sw.js`, readFileSync(`${folderB}/sw.js`, "utf8").replace(
    JSON.stringify(entry), JSON.stringify({ ...entry, revision: "b".repeat(32) })));
  for (const twin of [".br", ".gz"]) rmSync(`${folderB}/sw.js${twin}`, { force: true });
  assert.notDeepEqual(buildFiles(folderB), buildFiles(distFolder));
  const context = await browser.newContext();
  const page = await context.newPage();
  let served = await serve(distFolder);
  await page.goto(served.url);
  await page.waitForSelector("body[data-offline]", { timeout: 20000 });
  // Every file of the build, once: query strings name no files of their own.
  for (const query of ["?a=1", "?supervisor&b=2", "?c", "index.html?d"]) {
    await page.goto(served.url + query);
    await page.waitForSelector("body[data-ready]");
  }
  const before = await cacheState(page);
  assert.deepEqual(before.map(([name, files]) => [name.startsWith("mars-"), files]), [[true, buildFiles(distFolder).length]]);
  // (And one that a worker of an older kind left, named "mars-" and its build's name: it goes too.)
  await page.evaluate(async () => (await caches.open("mars-0123456789abcdef")).put("index.html", new Response("old")));
  await stop(served);
  served = await serve(folderB, served.port);
  await page.goto(served.url);
  // (Polled from here: a condition of the page's that waits for a promise is always true at once.)
  const taken = async () => {
    const names = (await cacheState(page)).map(([name]) => name);
    return names.length > 0 && !names.includes(before[0][0]);
  };
  for (let tries = 0; !(await taken()); ++tries) {
    assert.ok(tries < 200, JSON.stringify(await cacheState(page)));
    await page.waitForTimeout(100);
  }
  const after = await cacheState(page);
  assert.deepEqual(after.map(([name, files]) => [name.startsWith("mars-"), files]), [[true, buildFiles(folderB).length]]);
  await stop(served);
  await page.goto(served.url + "?supervisor");
  await page.waitForSelector("body[data-ready]", { timeout: 20000 });
  assert.equal(await page.locator('meta[name="build"]').getAttribute("content"), "B");
  await context.close();
  rmSync(folderB, { recursive: true });
});

// ---- On the network: compressed files, the page's policy, the manifest ----

// A request's status, headers and body as they come, not decoded.
const fetchRaw = (url, headers = {}) => new Promise((resolve, reject) => {
  get(url, { headers }, (response) => {
    const chunks = [];
    response.on("data", (chunk) => chunks.push(chunk));
    response.on("end", () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
  }).on("error", reject);
});

test("the build's text and model files come brotli- or gzip-compressed as the browser accepts, each with its type", async () => {
  const built = readdirSync(distFolder, { recursive: true }).map((f) => f.split("\\").join("/"));
  const types = { wasm: "application/wasm", js: "text/javascript", css: "text/css", html: "text/html",
                  webmanifest: "application/manifest+json" };
  const files = built.filter((f) => Object.keys(types).includes(f.split(".").pop()));
  assert.deepEqual(new Set(files.map((f) => f.split(".").pop())), new Set(Object.keys(types)));
  const decode = { br: brotliDecompressSync, gzip: gunzipSync, identity: (body) => body };
  const cases = [
    ["gzip, deflate, br, zstd", "br"], ["br;q=0.5, gzip", "br"], ["gzip, br;q=0", "gzip"], ["x-gzip", "gzip"],
    ["*", "br"], ["br;q=0, *", "gzip"], ["deflate", "identity"], ["", "identity"], ["gzip;q=0, br;q=0, *", "identity"],
  ];
  for (const file of files) {
    const original = readFileSync(`${distFolder}/${file}`);
    for (const [accept, encoding] of cases) {
      const r = await fetchRaw(base + file, { "Accept-Encoding": accept });
      const what = `${file} for "${accept}"`;
      assert.equal(r.status, 200, what);
      assert.equal(r.headers["content-type"].split(";")[0], types[file.split(".").pop()], what);
      assert.equal(r.headers.vary, "Accept-Encoding", what);
      assert.equal(r.headers["content-encoding"] ?? "identity", encoding, what);
      assert.deepEqual(decode[encoding](r.body), original, what);
      if (encoding !== "identity") assert.ok(r.body.length < original.length, what);
    }
  }
  // Nothing outside the build, and nothing the build does not have.
  for (const path of ["../package.json", "%2e%2e/package.json", "assets/..%2f..%2fpackage.json", "nothing.js", "%"]) {
    assert.ok([400, 404].includes((await fetchRaw(base + path)).status), path);
  }
});

test("the page's policy lets scripts come only from the page's own files, and everything it does runs within it", { timeout: 60000 }, async () => {
  const context = await browser.newContext({ bypassCSP: false });
  // Every breach of the policy the browser reports, from the page's first script on.
  await context.addInitScript(() => {
    window.breaches = [];
    document.addEventListener("securitypolicyviolation", (e) => window.breaches.push(`${e.effectiveDirective} ${e.blockedURI}`));
  });
  const page = await context.newPage();
  await page.goto(base + "?supervisor");
  await page.waitForSelector("body[data-ready]");
  const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute("content");
  const directives = Object.fromEntries(policy.split(";").map((d) => d.trim().split(/\s+/)).map(([name, ...values]) => [name, values]));
  assert.deepEqual(directives["script-src"], ["'self'", "'wasm-unsafe-eval'"]);
  assert.deepEqual(directives["object-src"], ["'none'"]);
  assert.deepEqual(directives["base-uri"], ["'none'"]);
  // The model, its worker, the real sky, the orbit window, the help, the offline worker.
  await page.getByRole("tab", { name: "Supervisor" }).click();
  await page.locator(`#${layout.paramRows.find((r) => r.field === "n_div").edit}`).fill("20");
  await page.locator("#BitBtn1").click();
  await Promise.all([page.waitForEvent("download"), page.locator("#BitBtn3").click()]);
  await page.locator("#ComboBox2 option").nth(93).waitFor({ state: "attached", timeout: 60000 });
  await page.locator("#Edit19").fill("2025-01-16");
  await page.getByRole("button", { name: "Show" }).click();
  await page.locator("#orbit-window canvas.sky").waitFor();
  await page.keyboard.press("Escape");
  await page.getByRole("tab", { name: "Chart" }).click();
  await page.locator("#TrackBar1").focus();
  await page.keyboard.press("F1");
  await page.getByRole("dialog", { name: "Mars: help" }).locator("img").first().waitFor();
  await page.waitForSelector("body[data-offline]", { timeout: 20000 });
  assert.deepEqual(await page.evaluate(() => window.breaches), []);
  // A script written into the page does not run, and the breach is heard.
  await page.evaluate(() => new Promise((resolve) => {
    document.addEventListener("securitypolicyviolation", resolve, { once: true });
    const script = document.createElement("script");
    script.textContent = "window.ran = true";
    document.body.append(script);
  }));
  assert.deepEqual(await page.evaluate(() => [window.ran, window.breaches]), [undefined, ["script-src-elem inline"]]);
  await context.close();
});

test("the page installs: its manifest's icons are 192 and 512 px as they say, one of them drawn to its edges to be cut to shape", async () => {
  // (A browser of its own with a profile on disk: a browser installs nothing from a passing profile.)
  const profile = mkdtempSync(`${tmpdir()}/mars-profile-`);
  const context = await chromium.launchPersistentContext(profile, { executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
                                                                   args: ["--no-sandbox"], bypassCSP: true });
  const page = await context.newPage();
  await page.goto(base);
  await page.waitForSelector("body[data-offline]", { timeout: 20000 });
  const cdp = await context.newCDPSession(page);
  assert.deepEqual((await cdp.send("Page.getInstallabilityErrors")).installabilityErrors, []);
  const icons = await page.evaluate(async () => {
    const manifest = await (await fetch(document.querySelector('link[rel="manifest"]').href)).json();
    return Promise.all(manifest.icons.map(async (icon) => {
      const bitmap = await createImageBitmap(await (await fetch(icon.src)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext("2d");
      context.drawImage(bitmap, 0, 0);
      const corners = [[0, 0], [bitmap.width - 1, 0], [0, bitmap.height - 1], [bitmap.width - 1, bitmap.height - 1]];
      return { sizes: icon.sizes, drawn: `${bitmap.width}x${bitmap.height}`, purpose: icon.purpose ?? "any",
               opaqueCorners: corners.every(([x, y]) => context.getImageData(x, y, 1, 1).data[3] === 255) };
    }));
  });
  for (const icon of icons) assert.equal(icon.drawn, icon.sizes, JSON.stringify(icon));
  for (const sizes of ["192x192", "512x512"]) {
    assert.ok(icons.some((i) => i.sizes === sizes && i.purpose.split(" ").includes("any")), `${sizes}: ${JSON.stringify(icons)}`);
  }
  assert.ok(icons.some((i) => i.sizes === "512x512" && i.purpose.split(" ").includes("maskable") && i.opaqueCorners),
            JSON.stringify(icons));
  await context.close();
  rmSync(profile, { recursive: true });
});

test("the plain page is ready after at most 110 kB on the wire, its model compressed", async () => {
  const { bytes, files } = await bytesUntilReady(browser, base);
  assert.ok(bytes <= 110_000, `${bytes} bytes: ${JSON.stringify(files)}`);
  assert.ok(files.some(([name]) => /^mars_model_web-.*\.wasm \((br|gzip)\)$/.test(name)), JSON.stringify(files));
});

// A PNG's pixels counted by kind in the browser (from column `from` on):
// the chart's bubble red, the views' dark sky, light text; and its size.
const pixelKinds = (page, png, from = 0) => page.evaluate(async ([b64, from]) => {
  const image = new Image();
  image.src = `data:image/png;base64,${b64}`;
  await image.decode();
  const c = document.createElement("canvas");
  [c.width, c.height] = [image.width, image.height];
  const g = c.getContext("2d");
  g.drawImage(image, 0, 0);
  const data = g.getImageData(from, 0, c.width - from, c.height).data;
  let red = 0, dark = 0, light = 0;
  for (let i = 0; i < data.length; i += 4) {
    if (data[i] > 200 && data[i + 1] < 60 && data[i + 2] < 60) ++red;
    if (data[i] < 40 && data[i + 1] < 40 && data[i + 2] < 60) ++dark;
    if (data[i] > 180 && data[i + 1] > 180 && data[i + 2] > 180) ++light;
  }
  return { red, dark, light, pixels: data.length / 4, width: c.width, height: c.height };
}, [png.toString("base64"), from]);

test("a view's menu saves its picture as PNG and as SVG; the print media page has the views", async () => {
  const page = await open("?supervisor");
  await page.locator("#TrackBar1").focus();
  for (let i = 0; i < 30; ++i) await page.keyboard.press("ArrowRight");
  const png = (bytes) => bytes.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]));
  const size = (bytes) => [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
  const save = async (canvas, item, right) => {
    const box = await canvas.boundingBox();
    const at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    await page.mouse.move(at.x, at.y);
    await page.mouse.down({ button: "right" });
    await page.mouse.up({ button: "right" });
    const [download] = await Promise.all([page.waitForEvent("download"),
                                          page.getByRole("menuitem", { name: item }).click()]);
    return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()), box };
  };
  const views = [["#Chart1", "mars-chart"], ["#OrbitView1", "mars-orbits"]];
  for (const [selector, name] of views) {
    const canvas = page.locator(selector);
    const ratio = await page.evaluate(() => devicePixelRatio);
    const p = await save(canvas, "Save picture (PNG)");
    assert.equal(p.name, `${name}.png`);
    assert.ok(png(p.bytes), `${name}: a PNG`);
    // (The orbits' picture has their legend beside the view, at least as tall.)
    const legend = name === "mars-orbits" ? Math.ceil(15 * (layout.font.pixelSize + 2)) : 0;
    const [width, height] = size(p.bytes);
    assert.equal(width, Math.round((p.box.width + legend) * ratio), name);
    if (legend === 0) assert.equal(height, Math.round(p.box.height * ratio), name);
    else assert.ok(height >= Math.round(p.box.height * ratio), name);
    const s = await save(canvas, "Save picture (SVG)");
    assert.equal(s.name, `${name}.svg`);
    const svg = s.bytes.toString("utf8");
    // Parsed by the browser as SVG: no error, the view's size, shapes and texts.
    const parsed = await page.evaluate((text) => {
      const d = new DOMParser().parseFromString(text, "image/svg+xml");
      const root = d.documentElement;
      return { error: d.querySelector("parsererror") !== null, root: root.localName,
               width: Number(root.getAttribute("width")), height: Number(root.getAttribute("height")),
               shapes: d.querySelectorAll("path, rect").length, texts: [...d.querySelectorAll("text")].map((t) => t.textContent),
               images: d.querySelectorAll("image").length };
    }, svg);
    assert.equal(parsed.error, false, name);
    assert.equal(parsed.root, "svg");
    assert.deepEqual([parsed.width * ratio, parsed.height * ratio], [width, height], name);
    assert.equal(parsed.width, Math.round(p.box.width) + legend, name);
    assert.ok(parsed.shapes > 5, `${name}: ${parsed.shapes} shapes`);
    assert.equal(parsed.images, 0, `${name}: drawn, not a picture of the screen`);
    assert.ok(parsed.texts.includes(name === "mars-chart" ? "Mars position Degree" : "east"), `${name}: ${parsed.texts}`);
  }
  // A right drag on the chart scrolls and opens no menu.
  const chart = await page.locator("#Chart1").boundingBox();
  await page.mouse.move(chart.x + chart.width / 2, chart.y + chart.height / 2);
  await page.mouse.down({ button: "right" });
  await page.mouse.move(chart.x + chart.width / 2 + 40, chart.y + chart.height / 2, { steps: 4 });
  await page.mouse.up({ button: "right" });
  await page.waitForTimeout(100);
  assert.equal(await page.locator(".picture-menu").count(), 0, "a drag opens no menu");
  // Supervisor mode's menu prints the worksheet; the print media page has the views drawn on it.
  await page.mouse.down({ button: "right" });
  await page.mouse.up({ button: "right" });
  await page.getByRole("menuitem", { name: "Print worksheet\u2026" }).waitFor();
  await page.keyboard.press("Escape");
  await page.emulateMedia({ media: "print" });
  assert.equal(await page.locator(".picture-menu").count(), 0);
  const pdf = await page.pdf({ format: "A4" });
  assert.equal(pdf.subarray(0, 5).toString(), "%PDF-");
  const folder = mkdtempSync(`${tmpdir()}/mars-print-`);
  writeFileSync(`${folder}/sheet.pdf`, pdf);
  const info = execFileSync("pdfinfo", [`${folder}/sheet.pdf`], { encoding: "utf8" });
  assert.match(info, /Page size:\s+59\d(\.\d+)? x 84\d(\.\d+)? pts \(A4\)/);
  assert.match(info, /Pages:\s+1\n/);
  const text = execFileSync("pdftotext", [`${folder}/sheet.pdf`, "-"], { encoding: "utf8" });
  assert.match(text, /The retrograde loop/, "the worksheet, in place of the page");
  // The views are drawn on the sheet: the chart's red bubble and the inset's dark sky.
  execFileSync("pdftoppm", ["-r", "40", "-png", "-f", "1", "-singlefile", `${folder}/sheet.pdf`, `${folder}/page`]);
  const rendered = readFileSync(`${folder}/page.png`);
  assert.ok(png(rendered));
  const colours = await pixelKinds(page, rendered);
  rmSync(folder, { recursive: true, force: true });
  assert.ok(colours.red > 3 && colours.dark > 50, JSON.stringify(colours));
  await page.close();
});

// The page's languages (src/generated/languages.ts) and each one's texts
// (src/generated/i18n/<code>.ts), as catalogs.mjs wrote them from the
// program's catalogs; the pseudo-language en_XA is always among them.
const generated = async (path) => import(`data:text/javascript;base64,${Buffer.from(ts.transpileModule(
  readFileSync(new URL(`../src/generated/${path}`, import.meta.url), "utf8").replace(/^import type .*$/m, ""),
  { compilerOptions: { module: ts.ModuleKind.ES2022, target: ts.ScriptTarget.ES2022 } }).outputText).toString("base64")}`);
const { languages } = await generated("languages.ts");
const languageData = async (code) => (await generated(`i18n/${code}.ts`)).language;

// In another language the activities are the desktop's in that language,
// the model's numbers filled in as in English.
test("in German the help's activities are the catalog's, with the model's numbers", async () => {
  const page = await open("?supervisor&lang=de");
  await page.keyboard.press("F1");
  const section = page.locator("#help section.activities");
  await section.waitFor();
  const german = (await languageData("de")).activities;
  assert.ok(german, "the exporter writes the activities in German");
  const headings = [...german.matchAll(/<h[23]>([^<]*)<\/h[23]>/g)].map((m) => m[1]);
  assert.equal(headings.length, 4);
  assert.deepEqual(await section.locator("h2, h3").allTextContents(), headings);
  assert.notEqual(headings[0], "Activities");
  const text = (await section.textContent()).replace(/\s+/g, " ");
  assert.ok(text.includes("63,6") || text.includes("63.6"), text);
  assert.ok(text.includes("2027-02-19") && !/%[0-9]/.test(text), text);
  await page.close();
});

// Every text of the form and of the page around it that a user reads or
// hears, by where it stands.
const pageTexts = (page) => page.evaluate(() => {
  const out = {};
  const add = (where, text) => {
    if (text) out[where] = text;
  };
  for (const e of document.querySelectorAll("#form [id], #form .tab, dialog, dialog [aria-label], dialog button, #export-text")) {
    const where = e.id || `${e.tagName}:${[...e.parentElement.children].indexOf(e)}:${e.className}`;
    const own = e.matches(".label, .button, .tab, button, #export-text") ? e.textContent
      : e.matches(".group") ? e.querySelector(":scope > .caption").textContent : "";
    add(`${where} text`, own);
    for (const attribute of ["aria-label", "aria-description", "title"]) add(`${where} ${attribute}`, e.getAttribute(attribute));
  }
  add("description", document.querySelector('meta[name="description"]').content);
  return out;
});
// Names and numbers, which stay as they are in every language: the
// parameters' symbols (t_0=, w1=), digits and signs.
const namesAndNumbers = (text) => !/[A-Za-z]/.test(text.replace(/\b(?:[A-Za-z]+_[A-Za-z0-9]+|[a-z][0-9])=?|\bMars\b/g, ""));

test("?lang= for each of the page's languages: its texts from its catalog, <html lang dir> set, no English left but names and numbers, the same digits", async () => {
  assert.ok(languages.some((l) => l.code === "en_XA"), JSON.stringify(languages));
  const englishPage = await open();
  const langDir = (page) => page.evaluate(() => [document.documentElement.lang, document.documentElement.dir || "ltr"]);
  assert.deepEqual(await langDir(englishPage), ["en", "ltr"]);
  const english = await pageTexts(englishPage);
  await englishPage.keyboard.press("Tab");
  for (let i = 0; i < 64; ++i) await englishPage.keyboard.press("ArrowRight");
  const englishFields = await texts(englishPage);
  await englishPage.close();
  for (const { code, tag, dir } of languages) {
    const data = await languageData(code);
    const page = await open(`?lang=${code}`);
    assert.deepEqual(await langDir(page), [tag, dir], code);
    const shown = await pageTexts(page);
    // From the catalog: the window's layout in the language, and the page's own texts.
    if (data.layout) {
      for (const c of data.layout.components.filter((c) => c.table === "window" && c.caption && ["TLabel", "TBitBtn"].includes(c.class))) {
        if (shown[`${c.name} text`] !== undefined) assert.equal(shown[`${c.name} text`], c.caption, `${code}: ${c.name}`);
      }
    }
    const page1 = (source) => data.entries.find((e) => e[0] === "Page" && e[1] === source)?.[3][0];
    if (page1("Cancel")) assert.equal(shown["export-cancel text"], page1("Cancel"), code);
    if (page1("Help text")) assert.equal(shown["help aria-label"], page1("Mars: help"), code);
    if (data.layout) {
      // (A text the catalog translates as it is, "OK" in French, is the catalog's.)
      const same = new Set(data.entries.filter((e) => e[3].includes(e[1])).map((e) => e[1]));
      const left = Object.entries(english).filter(([where, text]) => shown[where] === text && !namesAndNumbers(text) &&
                                                                   !same.has(text));
      assert.deepEqual(left, [], `${code}: English left`);
      // Each caption in its room, as the desktop fits it, on both pages.
      const rooms = Object.fromEntries(data.layout.components.filter((c) => c.class === "TLabel" && c.room > 0).map((c) => [c.name, c.room]));
      const supervisorPage = await open(`?supervisor&lang=${code}`);
      const wider = [];
      for (const tab of [0, 1]) {
        await supervisorPage.locator("#form .tab").nth(tab).click();
        wider.push(...await supervisorPage.evaluate((rooms) => Object.entries(rooms).flatMap(([name, room]) => {
          const label = document.getElementById(name);
          if (!label?.offsetParent) return [];
          const range = document.createRange();
          range.selectNodeContents(label);
          const width = range.getBoundingClientRect().width;  // the text's, as drawn
          return width > room ? [`${name}: ${width} > ${room}`] : [];
        }), rooms));
      }
      await supervisorPage.close();
      assert.deepEqual(wider, [], `${code}: captions wider than their room`);
    } else {
      console.log(`# ${code}: the desktop program writes no layout in ${code} yet: its form's texts not checked`);
    }
    // The digits are the model's, whatever the language.
    await page.keyboard.press("Tab");
    for (let i = 0; i < 64; ++i) await page.keyboard.press("ArrowRight");
    const digits = (fields) => fields.map((f) => f.replace(/[^0-9]/g, ""));
    assert.deepEqual(digits(await texts(page)), digits(englishFields), code);
    await page.close();
  }
});

test("the choice of language below the form switches every text at once without a reload, by keys or by pointer, the help too, and is remembered once chosen; English loads no language", async () => {
  const context = await browser.newContext();
  const requested = [];
  context.on("request", (r) => requested.push(new URL(r.url()).pathname));
  const englishPage = await context.newPage();
  await englishPage.goto(base);
  await englishPage.waitForSelector("body[data-ready]");
  const english = await pageTexts(englishPage);
  assert.deepEqual(requested.filter((p) => /en_XA|\/i18n\//.test(p)), [], "English loads no language");
  // The choice comes after the first frame, and every catalog's language is in it.
  const catalogs = readdirSync(new URL("../../i18n/", import.meta.url)).map((f) => /^mars_(.+)\.ts$/.exec(f)?.[1]).filter(Boolean);
  await englishPage.waitForSelector("#language");
  const offered = await englishPage.evaluate(() => [...document.getElementById("language").options].map((o) => o.value));
  assert.equal(offered[0], "en");
  assert.deepEqual(offered.slice(1).sort(), [...catalogs].sort(), "every catalog's language, the pseudo-language only once asked for");
  await englishPage.close();

  const data = await languageData("en_XA");
  const page = await context.newPage();
  await page.goto(`${base}?lang=en_XA`);
  await page.waitForSelector("body[data-ready]");
  const pseudo = await pageTexts(page);
  assert.equal(await page.evaluate(() => localStorage.getItem("mars-language")), null, "not chosen, not remembered");
  const select = page.locator("#language");
  assert.deepEqual(await page.evaluate(() => {
    const s = document.getElementById("language");
    return [s.closest("#form") === null, s.labels[0].textContent, [...s.options].map((o) => o.value), s.value];
  }), [true, data.entries.find((e) => e[0] === "Page" && e[1] === "Language")[3][0],
        ["en", ...[...catalogs, "en_XA"].sort()], "en_XA"]);
  await page.evaluate(() => (window.notReloaded = true));

  const chosen = async (lang) => page.waitForFunction((l) => document.documentElement.lang === l, lang);
  await select.focus();
  await page.keyboard.press("Home");
  await chosen("en");
  assert.deepEqual(await pageTexts(page), english, "every text English again");
  assert.equal(await page.evaluate(() => [window.notReloaded, localStorage.getItem("mars-language")].join()), "true,en");
  await select.selectOption("en_XA");
  await chosen("en-XA");
  assert.deepEqual(await pageTexts(page), pseudo, "every text in the language again");
  await page.keyboard.press("F1");
  assert.equal(await page.locator("#help article h1").first().textContent(), data.help.match(/<h1>([^<]*)<\/h1>/)[1]);
  await page.keyboard.press("Escape");

  // Remembered: the page opens in it without ?lang=.
  await page.goto(base);
  await page.waitForSelector("body[data-ready]");
  assert.equal(await page.evaluate(() => document.documentElement.lang), "en-XA");
  await context.close();

  // On a touch screen the choice is a finger's size.
  const touch = await browser.newContext({ hasTouch: true, isMobile: true, viewport: { width: 390, height: 844 } });
  const phone = await touch.newPage();
  await phone.goto(`${base}?lang=en_XA`);
  await phone.waitForSelector("body[data-ready]");
  const box = await phone.locator("#language").boundingBox();
  assert.ok(box.height >= 44 && box.width >= 44, JSON.stringify(box));
  await touch.close();
});

test("in plain mode the core's texts come in the chosen language from its catalog, from a module loaded only then; English again byte for byte", async () => {
  // The spoken moment as the core writes it (core/moment_words.cpp), from a catalog's entries.
  const spoken = (entries, [time, angle, diameter]) => {
    const t = (source) => entries.find((e) => e[0] === "MomentWords" && e[1] === source && e[2] === "")?.[3][0] ?? source;
    return [t("day %1").replace("%1", time), t("angle %1 degrees").replace("%1", angle),
      t("angular diameter %1 degrees").replace("%1", diameter)].join(t(", "));
  };
  const context = await browser.newContext();
  const requested = [];
  context.on("request", (r) => requested.push(new URL(r.url()).pathname));
  const page = await context.newPage();
  const slider = page.locator("#TrackBar1");
  const step = async () => {
    await slider.focus();
    await page.keyboard.press("ArrowRight");
    return [await slider.getAttribute("aria-valuetext"), await announced(page), await texts(page)];
  };
  await page.goto(base);
  await page.waitForSelector("body[data-ready]");
  const english = [await step(), await step()];
  assert.deepEqual(english[0].slice(0, 2), [spoken([], english[0][2]), `${spoken([], english[0][2])}.`]);
  assert.deepEqual(requested.filter((p) => /catalog|core-texts/.test(p)), [], "English loads no catalog");

  // At the start from ?lang=, and later from the choice below the form.
  const chosen = async (code, tag) => {
    await page.locator("#language").selectOption(code);
    await page.waitForFunction((l) => document.documentElement.lang === l, tag);
  };
  await page.goto(`${base}?lang=de`);
  await page.waitForSelector("body[data-ready]");
  const german = (await languageData("de")).entries;
  const [valueText, heard, fields] = await step();
  assert.notEqual(spoken(german, fields), spoken([], fields), "the catalog has the moment's words");
  assert.deepEqual([valueText, heard], [spoken(german, fields), `${spoken(german, fields)}.`], "German");
  assert.equal(requested.filter((p) => /mars_catalog_web-.*\.wasm$/.test(p)).length, 1, "the catalog's module, once");
  // Back to English: the slider's moment at once, then the next step's, as an English page says them.
  await chosen("en", "en");
  assert.equal(await slider.getAttribute("aria-valuetext"), english[0][0]);
  assert.deepEqual(await step(), english[1]);
  // Another language, into the same catalog's module.
  await chosen("fr", "fr");
  const french = (await languageData("fr")).entries;
  assert.equal(await slider.getAttribute("aria-valuetext"), spoken(french, english[1][2]), "French at once");
  const [frenchText, , frenchFields] = await step();
  assert.equal(frenchText, spoken(french, frenchFields), "French");
  assert.equal(requested.filter((p) => /mars_catalog_web-.*\.wasm$/.test(p)).length, 1, "no second load");
  await context.close();
});

// The teacher's lesson of the tests below: the program's default lesson,
// shorter and faster, with the trace on (or as `edits` say).
const teacherLesson = (edits = {}) => {
  let text = readFileSync(new URL("../../lessons/default-opposition.mars", import.meta.url), "utf8")
    .replace(/^n_div = .*$/m, "n_div = 100").replace(/^delay = .*$/m, "delay = 1");
  for (const [key, value] of Object.entries({ chart_trace: "on", ...edits })) {
    const line = new RegExp(`^${key} =.*$`, "m");
    text = line.test(text) ? text.replace(line, `${key} = ${value}`) : `${text}${key} = ${value}\n`;
  }
  return `#lesson=${Buffer.from(text).toString("base64url")}`;
};
// Animate, to the slider's end.
async function animate(page) {
  const max = await page.locator("#TrackBar1").getAttribute("aria-valuemax");
  await page.evaluate(() => document.getElementById("BitBtn2").click());
  await page.waitForFunction((m) => document.getElementById("TrackBar1").getAttribute("aria-valuenow") === m
    && !document.getElementById("announcer").textContent.startsWith("Animation started"), max, { timeout: 20000 });
  await page.evaluate(() => window.marsPainted());
}
// The chart's pixels of the trace's faded red (on the plot's white).
const fadedRed = (page) => page.locator("#Chart1").evaluate((c) => {
  const data = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
  let n = 0;
  for (let i = 0; i < data.length; i += 4) {
    if (data[i] > 245 && data[i + 1] > 100 && data[i + 1] < 235 && Math.abs(data[i + 1] - data[i + 2]) < 8) ++n;
  }
  return n;
});
// The chart's picture as SVG, from its menu.
async function chartSvg(page) {
  const box = await page.locator("#Chart1").boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down({ button: "right" });
  await page.mouse.up({ button: "right" });
  const [download] = await Promise.all([page.waitForEvent("download"),
                                        page.getByRole("menuitem", { name: "Save picture (SVG)" }).click()]);
  return readFileSync(await download.path(), "utf8");
}
// A circle's centre and radius from an SVG path the canvas writer wrote
// for an ellipse (it starts at angle 0).
const circleOf = (d) => {
  const [, x, y, r] = /^M([-\d.]+) ([-\d.]+)A([-\d.]+)/.exec(d).map(Number);
  return { x: x - r, y, r };
};

test("the chart keeps the trace of the animation where its menu or a lesson says so, its marks where the model's stations and opposition are", async () => {
  const rows = desktopRows(["n_div=100", "delay=1"]);
  const page = await open(`?supervisor${teacherLesson({ chart_trace: "off" })}`);
  // Off (as the lesson says, and by default): the single bubble, nothing kept.
  await animate(page);
  const single = await fadedRed(page);
  assert.doesNotMatch(await chartSvg(page), /station, |opposition, |rgba\(255,0,0,0\./);
  // On, from the chart's menu (a check item): the bubbles stay, fading.
  const box = await page.locator("#Chart1").boundingBox();
  await page.mouse.move(box.x + 30, box.y + 30);
  await page.mouse.down({ button: "right" });
  await page.mouse.up({ button: "right" });
  const item = page.getByRole("menuitemcheckbox", { name: "Keep the trace of the animation" });
  assert.equal(await item.getAttribute("aria-checked"), "false");
  await item.click();
  assert.equal(await fadedRed(page), single, "turned on, the trace begins with the next animation");
  await animate(page);
  const traced = await fadedRed(page);
  assert.ok(traced > 5 * single + 500, `${traced} faded red pixels with the trace, ${single} without`);
  const svg = await chartSvg(page);
  const parsed = await page.evaluate((text) => {
    const d = new DOMParser().parseFromString(text, "image/svg+xml");
    const paths = [...d.querySelectorAll("path")];
    return {
      bubbles: paths.filter((p) => /^rgba\(255,0,0,/.test(p.getAttribute("fill"))).map((p) => [p.getAttribute("d"), parseFloat(p.getAttribute("fill").split(",")[3])]),
      rings: paths.filter((p) => p.getAttribute("stroke") === "#000000" && p.getAttribute("d").includes("A")).map((p) => p.getAttribute("d")),
      labels: [...d.querySelectorAll("text")].filter((t) => /^(station|opposition), /.test(t.textContent))
        .map((t) => ({ text: t.textContent, x: Number(t.getAttribute("x")), y: Number(t.getAttribute("y")) })),
      bubble: paths.filter((p) => p.getAttribute("fill") === "#ff0000").map((p) => p.getAttribute("d")),
    };
  }, svg);
  // A bubble for each step, the oldest faintest, the newest strongest.
  assert.equal(parsed.bubbles.length, 101);
  assert.equal(parsed.bubbles[0][1], 0.12);
  assert.equal(parsed.bubbles.at(-1)[1], 0.5);
  const bubbles = parsed.bubbles.map(([d]) => circleOf(d));
  const shown = circleOf(parsed.bubble[0]);
  assert.deepEqual(bubbles.at(-1), shown, "the newest is the bubble shown");
  // The stations where the bubble turns, the opposition on day t_0, each
  // labelled with its day as the time field writes it (the desktop's texts).
  const angles = rows.map((r) => Number(r[1]));
  // (The positions where the angle's text is at its extreme before and after
  // opposition: the loop's ends.)
  const extreme = (from, to) => {
    const part = angles.slice(from, to + 1);
    const value = angles[from] < angles[Math.floor((from + to) / 2)] ? Math.max(...part) : Math.min(...part);
    return part.flatMap((a, i) => (a === value ? [from + i] : []));
  };
  const [first, second] = [extreme(0, 50), extreme(50, 100)];
  const labels = parsed.labels.map((l) => l.text);
  assert.equal(labels[1], `opposition, day ${rows[50][0]}`);
  const dayOf = (label) => rows.findIndex((r) => label.endsWith(`, day ${r[0]}`));
  const marks = [dayOf(labels[0]), 50, dayOf(labels[2])];
  assert.ok(labels[0].startsWith("station, ") && first.includes(marks[0]), `${labels[0]}: positions ${first}`);
  assert.ok(labels[2].startsWith("station, ") && second.includes(marks[2]), `${labels[2]}: positions ${second}`);
  assert.equal(parsed.rings.length, 3);
  const lineHeight = layout.font.pixelSize + 2;
  parsed.rings.forEach((d, i) => {
    const ring = circleOf(d);
    // Ringed 2 pixels outside the bubble shown there, centred on it.
    assert.deepEqual({ x: ring.x, y: ring.y }, { x: bubbles[marks[i]].x, y: bubbles[marks[i]].y }, `mark ${i}`);
    assert.ok(Math.abs(ring.r - (shown.r + 2)) < 0.02, `mark ${i}: ring ${ring.r}, bubble ${shown.r}`);
    // The label centred above the ring, its foot 2 pixels above the bubble.
    assert.ok(Math.abs(parsed.labels[i].x - ring.x) < 0.02, `label ${i}: ${parsed.labels[i].x} ${ring.x}`);
    assert.ok(Math.abs(parsed.labels[i].y - (ring.y - ring.r - lineHeight / 2)) < 0.02, `label ${i}: ${parsed.labels[i].y}`);
  });
  // The stations are where the trace turns: no bubble of the loop's half beyond them.
  for (const [at, from, to] of [[marks[0], 0, 50], [marks[2], 50, 100]]) {
    const xs = bubbles.slice(from, to + 1).map((b) => b.x);
    assert.ok([Math.min(...xs), Math.max(...xs)].includes(bubbles[at].x), `station at ${at}`);
  }
  // Change forgets the trace; turned off, the single bubble again.
  await page.getByRole("tab", { name: "Supervisor" }).click();
  await page.locator("#BitBtn1").click();
  await page.getByRole("tab", { name: "Chart" }).click();
  // (The chart, hidden behind the Supervisor page, is drawn once it shows again.)
  for (let i = 0; i < 50 && await fadedRed(page) !== single; ++i) await page.waitForTimeout(50);
  assert.equal(await fadedRed(page), single);
  await page.close();
});

test("a lesson with the trace turns it on, with the Supervisor page hidden or shown", async () => {
  // (In German the menu's item is the desktop's, from its catalog.)
  const items = { "": null, "?supervisor": "Keep the trace of the animation", "?supervisor&lang=de": "Spur der Animation behalten" };
  for (const [query, itemName] of Object.entries(items)) {
    const page = await open(`${query}${teacherLesson()}`);
    await animate(page);
    const svg = await chartSvg(page);
    assert.match(svg, /rgba\(255,0,0,0\.5\)/, query);
    // The two stations and the opposition ringed.
    assert.equal((svg.match(/<path d="M[^"]*A[^"]*" fill="none" stroke="#000000"/g) ?? []).length, 3, query);
    if (!query.includes("lang")) assert.equal((svg.match(/>(station|opposition), day /g) ?? []).length, 3, query);
    if (itemName) {
      const box = await page.locator("#Chart1").boundingBox();
      await page.mouse.move(box.x + 30, box.y + 30);
      await page.mouse.down({ button: "right" });
      await page.mouse.up({ button: "right" });
      assert.equal(await page.getByRole("menuitemcheckbox", { name: itemName }).getAttribute("aria-checked"), "true", query);
    }
    await page.close();
  }
});

test("the orbit view's picture has its legend beside it, in the PNG and in the SVG", async () => {
  const page = await open("?supervisor");
  const canvas = page.locator("#OrbitView1");
  const box = await canvas.boundingBox();
  const ratio = await page.evaluate(() => devicePixelRatio);
  const save = async (item) => {
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down({ button: "right" });
    await page.mouse.up({ button: "right" });
    const [download] = await Promise.all([page.waitForEvent("download"), page.getByRole("menuitem", { name: item }).click()]);
    return readFileSync(await download.path());
  };
  const legend = Math.ceil(15 * (layout.font.pixelSize + 2));
  const svg = (await save("Save picture (SVG)")).toString("utf8");
  const parsed = await page.evaluate((text) => {
    const root = new DOMParser().parseFromString(text, "image/svg+xml").documentElement;
    return { width: Number(root.getAttribute("width")), height: Number(root.getAttribute("height")),
             texts: [...root.querySelectorAll("text")].map((t) => ({ text: t.textContent, x: Number(t.getAttribute("x")) })) };
  }, svg);
  assert.equal(parsed.width, Math.round(box.width) + legend);
  assert.ok(parsed.height >= Math.round(box.height));
  const words = layout.orbitView.legendSun.map((e) => e.planetText.replace("%1", "Mars"));
  const beside = parsed.texts.filter((t) => t.x >= box.width).map((t) => t.text);
  for (const w of [...words, layout.orbitView.words.notToScale]) {
    assert.ok(beside.join(" ").includes(w.split(" ").slice(0, 3).join(" ")), `${w} in ${beside}`);
  }
  assert.ok(beside.includes("the Sun"), beside);
  // The PNG: the view's pixels, and the legend's area beside them (its dark
  // sky with light text).
  const png = await save("Save picture (PNG)");
  const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)];
  assert.equal(width, Math.round((box.width + legend) * ratio));
  assert.equal(height, Math.round(parsed.height * ratio));
  const kinds = await pixelKinds(page, png, Math.ceil(box.width * ratio));
  const area = { dark: kinds.dark / kinds.pixels, light: kinds.light };
  assert.ok(area.dark > 0.6 && area.light > 200, JSON.stringify(area));
  await page.close();
});

test("the worksheet prints on one portrait A4 or Letter sheet: title, task, views, parameters and the loop's table", async () => {
  const title = "Mars in 2027";
  const task = "Find the two stations.";
  const page = await open(`?supervisor${teacherLesson({ title, task, real_sky: "shown", real_sky_date: "2027-02-19", orbit_window: "open" })}`);
  await page.locator("#orbit-window").waitFor({ state: "visible" });
  await page.keyboard.press("Escape");
  await animate(page);
  await page.keyboard.press("Control+o");
  await page.locator("#orbit-window").waitFor({ state: "visible" });
  const shownMoment = await page.evaluate(() => ["Edit16", "Edit17", "Edit18"].map((id) => document.getElementById(id).value));
  await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
  await page.emulateMedia({ media: "print" });
  const folder = mkdtempSync(`${tmpdir()}/mars-worksheet-`);
  try {
    for (const [format, size] of [["A4", /59\d(\.\d+)? x 84\d(\.\d+)? pts \(A4\)/], ["Letter", /612 x 792 pts \(letter\)/]]) {
      const file = `${folder}/${format}.pdf`;
      writeFileSync(file, await page.pdf({ format }));
      const info = execFileSync("pdfinfo", [file], { encoding: "utf8" });
      assert.match(info, new RegExp(`Page size:\\s+${size.source}`), format);
      assert.match(info, /Pages:\s+1\n/, format);
      const text = execFileSync("pdftotext", ["-layout", file, "-"], { encoding: "utf8" }).replace(/[ \t]+/g, " ");
      for (const words of [title, task, "Moment shown: day", "Real sky from 2027-02-19", "Parameters", "r1 = 149598.261",
                           "n_div = 100", "The retrograde loop", "circular model real sky",
                           "first station (days from opposition)", "retrograde arc"]) {
        assert.ok(text.includes(words), `${format}: "${words}" in\n${text}`);
      }
      assert.ok(text.includes(`Moment shown: day ${shownMoment[0]}`), format);
      // The model's stations in days, the real sky's as dates of 2027.
      assert.match(text, /first station \(days from opposition\) -?\d+\.\d d 2027-\d\d-\d\d/, format);
      assert.match(text, /retrograde, days \d+\.\d d \d+\.\d d/, format);
      assert.doesNotMatch(text, /Animate/, `${format}: the worksheet, not the page`);
      // The views on the sheet: the chart's red, the orbits' and the sky's dark.
      execFileSync("pdftoppm", ["-r", "50", "-png", "-singlefile", file, `${folder}/${format}`]);
      const kinds = await pixelKinds(page, readFileSync(`${folder}/${format}.png`));
      const colours = { red: kinds.red, dark: kinds.dark, portrait: kinds.height > kinds.width };
      assert.ok(colours.red > 3 && colours.dark > 2000 && colours.portrait, `${format}: ${JSON.stringify(colours)}`);
    }
  } finally {
    if (!process.env.MARS_KEEP_WORKSHEET) rmSync(folder, { recursive: true, force: true });
    else console.log(`worksheets in ${folder}`);
  }
  await page.close();
});
