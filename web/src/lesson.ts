// Lessons on the page, as the desktop has them (core/lesson/, through the
// module): in supervisor mode "Open lesson…" (a file input, or a file
// dropped on the page) and "Save lesson…" (a download, and the page's
// address then carries the lesson); in either mode a link whose fragment is
// #lesson=<the file, base64url or percent-encoded> opens it as the page
// starts. A bad file gets one error box naming its line and field and
// changes nothing; a good one is applied as typing its texts and pressing
// Change would.
import aphelicAndPerihelic from "../../lessons/aphelic-and-perihelic.mars?raw";
import defaultOpposition from "../../lessons/default-opposition.mars?raw";
import innerPlanet from "../../lessons/inner-planet.mars?raw";
import { layout } from "./layout";
import { MARS_LESSON_MAX_BYTES, type Lesson, type Model, type WindowState } from "./model";
import type { ChartTrace } from "./chart-trace";
import type { OrbitWindows } from "./orbit-windows";
import { built, errorBox, supervisor } from "./page";
import type { PageState } from "./page-state";
import type { RealSky } from "./real-sky";
import { remember, remembered } from "./settings";

// The page's own texts of lessons (the catalogs take them from here).
const TEXTS = {
  open: "Open lesson\u2026",
  save: "Save lesson\u2026",
  // %1: the file's name, %2: what is wrong (with its line and field).
  fileError: "%1: %2",
  // The page's title with a lesson open: %1 the program's name, %2 the lesson's title.
  title: "%1 - %2",
  link: "the link",
  fileName: "lesson.mars",
};

// The lessons that come with the program (lessons/), by name, as the help
// links them ("lesson:NAME").
const SHIPPED: Record<string, string> = {
  "default-opposition": defaultOpposition, "aphelic-and-perihelic": aphelicAndPerihelic, "inner-planet": innerPlanet,
};
let openShipped: ((name: string) => void) | null = null;

// The title and task of the lesson opened last, which head the worksheet.
export const worksheetText = { title: "", task: "" };
export function openShippedLesson(name: string): void {
  if (openShipped) {
    openShipped(name);
  } else if (SHIPPED[name] !== undefined) {
    // The plain page's module has no lessons: the page opens again with the
    // lesson in its link.
    location.hash = `#lesson=${base64url(SHIPPED[name])}`;
    location.reload();
  }
}

export interface LessonPage {
  model: Model;
  state: PageState;
  orbits: OrbitWindows;
  realSky: RealSky | null;
  trace: ChartTrace | null;
  windowState: () => WindowState;
  checkLesson: (lesson: Lesson, state: WindowState) => string | null;
  changeTexts: (texts: Record<string, string>) => void;
}

const KEYS = { preset: "preset", date: "real_sky_date", sky: "real_sky", window: "orbit_window",
               frame: "orbit_frame", language: "language", title: "title", task: "task" };
// Optional in a file ("off" without it).
const TRACE_KEY = "chart_trace";

export function bindLessons(page: LessonPage): void {
  const { model, state, orbits, realSky } = page;
  const edit = (name: string) => built.get(name) as HTMLInputElement;
  const presets = built.get("ComboBox1") as HTMLSelectElement | undefined;
  const dateField = built.get("Edit19") as HTMLInputElement | undefined;
  // What the page keeps of the lesson opened last (the defaults' before one).
  const kept: Record<string, string> = { [KEYS.preset]: "Mars", [KEYS.date]: "", [KEYS.frame]: "sun",
                                         [KEYS.language]: "en", [KEYS.title]: "", [KEYS.task]: "" };
  const fill = (text: string, ...values: string[]) => values.reduce((t, v, i) => t.replace(`%${i + 1}`, v), text);

  const apply = (lesson: Lesson) => {
    for (const key of Object.values(KEYS)) kept[key] = lesson.get(key) ?? "";
    const read = layout.paramRows.filter((r) => !r.derived);
    if (built.has("BitBtn1")) {
      // Typed into the page's edits, and Change pressed.
      for (const row of read) edit(row.edit).value = lesson.get(row.field) ?? "";
      if (presets) presets.value = kept[KEYS.preset];
      if (dateField) dateField.value = kept[KEYS.date];
      built.get("BitBtn1")!.click();
    } else {
      page.changeTexts(Object.fromEntries(read.map((r) => [r.field, lesson.get(r.field) ?? ""])));
    }
    state.planet = kept[KEYS.preset];  // the captions and the views name it
    const open = lesson.get(KEYS.window) === "open";
    const sky = lesson.get(KEYS.sky) === "shown" && realSky !== null;
    if (open || sky) orbits.open();
    const frameAndWindow = () => {
      orbits.setWindowFrame(kept[KEYS.frame] === "earth" ? 1 : 0);
      if (!open && orbits.isOpen) orbits.close();
    };
    if (sky && realSky !== null) {
      built.get("BitBtn4")!.click();
      // (Another planet's real sky comes once its theory is loaded.)
      realSky.afterShow(frameAndWindow);
    } else {
      frameAndWindow();
    }
    if (kept[KEYS.title]) document.title = fill(TEXTS.title, "Mars", kept[KEYS.title]);
    page.trace?.set(lesson.get(TRACE_KEY) === "on");
    worksheetText.title = kept[KEYS.title];
    worksheetText.task = kept[KEYS.task];
  };

  // Reads, checks and applies a file's bytes; `name` names it in the error.
  // Whether it was applied.
  const openBytes = (bytes: Uint8Array, name: string): boolean => {
    const lesson = model.lesson();
    try {
      let error = lesson.read(bytes.subarray(0, MARS_LESSON_MAX_BYTES + 1));
      error ??= page.checkLesson(lesson, page.windowState());
      if (error === null && lesson.get(KEYS.sky) === "shown" && model.hasSky) {
        const day = model.sky.readDate(lesson.get(KEYS.date) ?? "", model.sky.today());
        if (typeof day === "string") error = lesson.fieldError(KEYS.date, day);
      }
      if (error !== null) {
        errorBox(fill(TEXTS.fileError, name, error));
        return false;
      }
      apply(lesson);
      return true;
    } finally {
      lesson.dispose();
    }
  };
  // In supervisor mode the lesson a teacher opens or saves is the one the
  // next start opens, as the desktop reopens its last file.
  const rememberLesson = (bytes: Uint8Array) => {
    if (supervisor) remember("lastLesson", new TextDecoder().decode(bytes));
  };
  const openFile = async (file: File) => {
    const bytes = new Uint8Array(await file.slice(0, MARS_LESSON_MAX_BYTES + 1).arrayBuffer());
    if (openBytes(bytes, file.name)) rememberLesson(bytes);
  };

  openShipped = (name) => {
    const text = SHIPPED[name];
    if (text !== undefined) openBytes(new TextEncoder().encode(text), `${name}.mars`);
  };

  // The link's lesson, as the page starts.
  const fragment = /^#lesson=(.*)$/s.exec(location.hash);
  const last = supervisor ? remembered("lastLesson") : null;
  if (fragment) openBytes(fragmentBytes(fragment[1]), TEXTS.link);
  else if (last !== null) openBytes(new TextEncoder().encode(last), TEXTS.fileName);

  if (!supervisor) return;
  const current = (): string => {
    const lesson = model.lesson();
    try {
      for (const row of layout.paramRows) {
        if (!row.derived) lesson.set(row.field, edit(row.edit).value);
      }
      lesson.set(KEYS.preset, presets?.value ?? kept[KEYS.preset]);
      lesson.set(KEYS.date, dateField?.value ?? kept[KEYS.date]);
      lesson.set(KEYS.sky, realSky?.shown ? "shown" : "hidden");
      lesson.set(KEYS.window, orbits.isOpen ? "open" : "closed");
      const frame = orbits.windowFrame;
      lesson.set(KEYS.frame, frame === null ? kept[KEYS.frame] : frame === 1 ? "earth" : "sun");
      for (const key of [KEYS.language, KEYS.title, KEYS.task]) lesson.set(key, kept[key]);
      lesson.set(TRACE_KEY, page.trace?.on ? "on" : "off");
      return lesson.write();
    } finally {
      lesson.dispose();
    }
  };
  const save = () => {
    const text = current();
    rememberLesson(new TextEncoder().encode(text));
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], { type: "application/x-mars-lesson" }));
    link.download = TEXTS.fileName;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
    // The page's address now carries the lesson: a teacher sends it as one link.
    history.replaceState(null, "", `${location.pathname}${location.search}#lesson=${base64url(text)}`);
  };

  const input = document.createElement("input");
  input.type = "file";
  input.accept = ".mars,application/x-mars-lesson";
  input.hidden = true;
  input.id = "lesson-file";
  document.body.append(input);
  input.addEventListener("change", () => {
    const file = input.files?.[0];
    input.value = "";
    if (file) void openFile(file);
  });
  const openButton = built.get("BitBtn5")!, saveButton = built.get("BitBtn6")!;
  openButton.textContent = TEXTS.open;
  saveButton.textContent = TEXTS.save;
  openButton.addEventListener("click", () => input.click());
  saveButton.addEventListener("click", save);
  document.addEventListener("keydown", (e) => {
    if (!e.ctrlKey || e.altKey || e.metaKey) return;
    if (e.key === "s" && !e.shiftKey) save();
    else if (e.key.toLowerCase() === "o" && e.shiftKey) input.click();
    else return;
    e.preventDefault();
  });
  // A file dropped anywhere on the page opens as a lesson.
  document.addEventListener("dragover", (e) => {
    if (!e.dataTransfer?.types.includes("Files")) return;
    e.preventDefault();
    e.dataTransfer.dropEffect = "copy";
  });
  document.addEventListener("drop", (e) => {
    const file = e.dataTransfer?.files[0];
    if (!file) return;
    e.preventDefault();
    void openFile(file);
  });
}

// The fragment's lesson: base64url (the page's own links), else
// percent-encoded text; the bytes as the reader is to see them.
function fragmentBytes(value: string): Uint8Array {
  try {
    if (/^[A-Za-z0-9_-]*$/.test(value)) {
      const binary = atob(value.replace(/-/g, "+").replace(/_/g, "/") + "=".repeat((4 - (value.length % 4)) % 4));
      return Uint8Array.from(binary, (c) => c.charCodeAt(0));
    }
    return new TextEncoder().encode(decodeURIComponent(value));
  } catch {
    // Not base64url after all, or a stray "%": the text as it stands.
  }
  try {
    return new TextEncoder().encode(decodeURIComponent(value));
  } catch {
    return new TextEncoder().encode(value);
  }
}

function base64url(text: string): string {
  let binary = "";
  for (const byte of new TextEncoder().encode(text)) binary += String.fromCharCode(byte);
  return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}
