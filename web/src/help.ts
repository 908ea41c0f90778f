// The help the desktop shows on F1: the same page (the desktop's own help
// text, or its text in the page's language), its two drawings made by the
// orbit view from the default parameters up to the second station, as the
// desktop makes them. Where the page has the real sky (supervisor mode), the
// desktop's guided activities follow, their numbers worked out for the
// parameters applied each time the help opens.
import activitiesHtml from "../../window/help/activities.html?raw";
import helpHtml from "../../window/help/help.html?raw";
import { activitiesPage, helpPage } from "./i18n";
import type { Model } from "./model";
import { OrbitState, OrbitView } from "./orbit";

function illustration(model: Model, frame: 0 | 1, size: number, font: string, fontHeight: number): string {
  const defaults = model.withDefaults();
  try {
    const state = new OrbitState(defaults);
    try {
      const r1 = defaults.paramValue("r1"), r2 = defaults.paramValue("r2"), tetax0 = defaults.paramValue("tetax_0");
      const last = defaults.helpLastPosition();
      for (let position = 0; position <= last; ++position) {
        const r = defaults.evaluate(position);
        if (typeof r !== "string") state.add(position, r.planets, r.angle, r1, r2, tetax0);
      }
      const canvas = document.createElement("canvas");
      const view = new OrbitView(canvas, state, defaults, font, fontHeight, { width: size, height: size });
      if (view.frame !== frame) view.toggleFrame();
      return canvas.toDataURL();
    } finally {
      state.dispose();
    }
  } finally {
    defaults.dispose();
  }
}

// The activities' page with its markers (%1 to %19, the highest first so
// %1 never takes the start of %10) filled in.
export function fillActivities(html: string, texts: string[]): string {
  let filled = html;
  for (let i = texts.length; i >= 1; --i) filled = filled.replaceAll(`%${i}`, texts[i - 1]);
  return filled;
}

// The links to the lessons that come with the program ("lesson:NAME") in
// `root` open them on the page; a link that acts on the page has no address
// of its own and is reached by Tab and Enter like any link.
function bindLessonLinks(root: ParentNode, box: HTMLDialogElement): void {
  for (const link of root.querySelectorAll<HTMLAnchorElement>('a[href^="lesson:"]')) {
    const name = link.getAttribute("href")!.slice("lesson:".length);
    link.removeAttribute("href");
    Object.assign(link, { tabIndex: 0 });
    link.setAttribute("role", "link");
    const openIt = () => {
      box.close();
      void import("./lesson").then((lessons) => lessons.openShippedLesson(name));
    };
    link.addEventListener("click", (e) => {
      e.preventDefault();
      openIt();
    });
    link.addEventListener("keydown", (e) => {
      if (e.key !== "Enter") return;
      e.preventDefault();
      openIt();
    });
  }
}

function showActivities(model: Model, article: Element): void {
  article.querySelector("section.activities")?.remove();
  const section = document.createElement("section");
  section.className = "activities";
  const page = new DOMParser().parseFromString(fillActivities(activitiesPage() ?? activitiesHtml, model.sky.activityTexts()), "text/html");
  section.append(...page.body.childNodes);
  bindLessonLinks(section, document.getElementById("help") as HTMLDialogElement);
  article.append(section);
}

export function openHelp(model: Model, font: string, fontHeight: number): void {
  const box = document.getElementById("help") as HTMLDialogElement;
  const article = box.querySelector("article")!;
  if (!article.hasChildNodes()) {
    const page = new DOMParser().parseFromString(helpPage() ?? helpHtml, "text/html");
    const size = 16 * fontHeight;
    const pictures: Record<string, string> = {
      "help:orbit-sun": illustration(model, 0, size, font, fontHeight),
      "help:orbit-earth": illustration(model, 1, size, font, fontHeight),
    };
    for (const img of page.querySelectorAll("img")) {
      img.src = pictures[img.getAttribute("src") ?? ""] ?? "";
      Object.assign(img, { width: size, height: size });
    }
    // A link to a lesson that comes with the program opens it on the page.
    bindLessonLinks(page.body, box);
    article.append(...page.body.childNodes);
  }
  if (model.hasSky) showActivities(model, article);
  if (!box.open) box.showModal();
  article.focus();
}

// The help's page is made anew when next opened (the page's language changed).
export function forgetHelp(): void {
  document.querySelector("#help article")!.replaceChildren();
}
