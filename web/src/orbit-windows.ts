// The views of the orbits, as the desktop has them: the inset beside the
// chart, and on a double click or Ctrl+O a window of its own, larger, with
// the legend and, once a date is given, the real sky below. All show the
// same state: the positions the slider showed since the last "Animate" or
// Change.
import { ORBIT, type Evaluation, type Model, type SkyPaths } from "./model";
import { fillLegend, OrbitState, OrbitView } from "./orbit";
import { paintSoon } from "./frames";
import { layout } from "./layout";
import { onClickOrDouble, printWorksheet } from "./page";
import { OrbitPicture } from "./orbit-picture";
import { bindPictureMenu, openPictureMenuAt } from "./picture-menu";
import { remember, remembered } from "./settings";
import { SkyView } from "./sky";

export class OrbitWindows {
  readonly state: OrbitState;
  readonly inset: OrbitView;
  private readonly window = document.getElementById("orbit-window") as HTMLDialogElement;
  private windowView: OrbitView | null = null;
  private sky: SkyView | null = null;
  private readonly insetPicture: OrbitPicture;
  private windowPicture: OrbitPicture | null = null;
  // Told the words the chart's title adds while the sky is turned outdoors.
  onChartNote: ((note: string) => void) | null = null;
  // The parameters the positions are evaluated with (read again after each Change).
  private params = { r1: 0, r2: 0, tetax0: 0 };

  constructor(private readonly model: Model, inset: HTMLCanvasElement, private readonly font: string,
              private readonly fontHeight: number) {
    this.state = new OrbitState(model);
    this.parametersChanged();
    this.inset = new OrbitView(inset, this.state, model, font, fontHeight);
    inset.title = layout.orbitView.toolTip;
    onClickOrDouble(inset, () => this.inset.toggleFrame(), () => this.open());
    this.insetPicture = new OrbitPicture(this.inset, () => this.state.planet, font, fontHeight);
    bindPictureMenu(() => this.insetPicture, inset, "mars-orbits", printWorksheet);
    this.window.querySelector("button")!.addEventListener("click", () => this.window.close());
  }

  parametersChanged(): void {
    const m = this.model;
    this.params = { r1: m.paramValue("r1"), r2: m.paramValue("r2"), tetax0: m.paramValue("tetax_0") };
  }

  // The slider showed position `position`.
  show(r: Evaluation, position: number): void {
    const p = this.params;
    this.state.add(position, r.planets, r.angle, p.r1, p.r2, p.tetax0);
    if (this.sky?.paths) {
      this.sky.realNow = this.model.sky.realAt(r.timeValue);
      this.sky.modelNow = { x: r.angleValue, y: 0 };
      this.sky.setConstellation(r.timeValue);
      paintSoon(this.sky);
    }
  }

  // The page's language changed: the views' names and the inset's tip
  // (their words and the legend come with the planet's texts).
  retext(): void {
    this.inset.canvas.title = layout.orbitView.toolTip;
    for (const view of [this.inset, this.windowView]) view?.canvas.setAttribute("aria-label", layout.orbitView.name);
    this.sky?.canvas.setAttribute("aria-label", layout.skyWords.name);
    this.sky?.paint();
  }

  restart(): void {
    this.state.restart();
  }

  // The parameters were applied for `planet`: the legend and the views'
  // words name it, and the real sky says its path is Mars's.
  namePlanet(planet: string): void {
    this.state.planet = planet;
    this.state.changed();
    this.windowView?.onFrameChange();
    if (this.sky) this.sky.planet = planet;
    if (this.sky?.paths) this.sky.setPaths(this.sky.paths);
  }

  open(): void {
    if (!this.windowView) {
      const view = new OrbitView(this.window.querySelector("canvas")!, this.state, this.model, this.font, this.fontHeight);
      const legend = this.window.querySelector("ul")!;
      view.onFrameChange = () => fillLegend(legend, view.frame, this.fontHeight, this.state.planet);
      // In the frame the user left it in last time.
      if (remembered("orbitFrame") === "earth") view.toggleFrame();
      view.onFrameChange();
      onClickOrDouble(view.canvas, () => {
        view.toggleFrame();
        remember("orbitFrame", view.frame === ORBIT.FRAME_EARTH ? "earth" : "sun");
      }, () => {});
      const picture = new OrbitPicture(view, () => this.state.planet, this.font, this.fontHeight);
      this.windowPicture = picture;
      bindPictureMenu(() => picture, view.canvas, "mars-orbits", printWorksheet);
      this.windowView = view;
    }
    if (!this.window.open) this.window.showModal();
    this.windowView.paint();
  }

  // The orbits' picture the worksheet prints: the window's view with its
  // legend while the window is open, else the inset's; and the real sky's
  // view where it is shown.
  worksheetPicture(): OrbitPicture {
    return this.isOpen && this.windowView ? this.windowPicture! : this.insetPicture;
  }
  get skyCanvas(): HTMLCanvasElement | null {
    return this.isOpen && this.sky?.paths ? this.sky.canvas : null;
  }

  // Whether the window is open, and its view's frame (null before it was
  // ever opened), for a lesson.
  get isOpen(): boolean {
    return this.window.open;
  }
  get windowFrame(): 0 | 1 | null {
    return this.windowView?.frame ?? null;
  }
  setWindowFrame(frame: 0 | 1): void {
    if (!this.windowView || this.windowView.frame === frame) return;
    this.windowView.toggleFrame();
  }
  close(): void {
    this.window.close();
  }

  // The real sky below the orbits in the window, which opens.
  showRealSky(paths: SkyPaths): void {
    this.open();
    if (!this.sky) {
      const canvas = this.window.querySelector("canvas.sky") as HTMLCanvasElement;
      canvas.hidden = false;
      this.sky = new SkyView(canvas, this.model, this.font, this.fontHeight);
      this.sky.onFacing = (facing) => this.onChartNote?.(this.model.sky.chartFacingNote(facing));
      this.sky.onPictureMenu = (x, y) => openPictureMenuAt(() => this.sky, "mars-sky", printWorksheet, x, y);
    }
    this.sky.planet = this.state.planet;
    this.sky.setPaths(paths);
  }

  // New paths for the real sky, where it is shown (the window stays as it is).
  updateRealSky(paths: () => SkyPaths): void {
    if (this.sky?.paths) this.sky.setPaths(paths());
  }
}
