// The slider (track bar): one step with the arrow keys, two with Page Up and
// Page Down, to the ends with Home and End, two towards a mouse click beside
// the thumb, and wherever the thumb is dragged. A finger needs no aim: the
// thumb goes to the position nearest where it lands and follows it. Every
// user action reports, also when the position stays; a click beside the
// thumb that is nearest to the thumb's own position is none. Where a pixel
// is on the thumb's travel and back, and the click's step, are the core's
// (the desktop's track bar's rules).
import { MARS_SLIDER_LINE_STEP as LINE, MARS_SLIDER_PAGE_STEP as PAGE } from "./generated/mars_api";
import { controlRules } from "./model";
import { zoomOf } from "./screens";

export class Slider {
  min = 0;
  max = 10;
  position = 0;
  onChange: (byUser: boolean) => void = () => {};
  private readonly thumb: HTMLElement;
  private readonly ticks: HTMLElement;
  private dragging: number | null = null;  // the pointer that drags the thumb
  // The thumb's travel in the slider's own pixels, measured whenever the
  // slider's size changes (null until it is first laid out): a move of the
  // thumb reads no layout.
  private length: number | null = null;

  constructor(readonly element: HTMLElement, private readonly thumbLength: number) {
    element.setAttribute("role", "slider");
    element.tabIndex = 0;
    element.classList.add("slider");
    const groove = document.createElement("div");
    groove.className = "groove";
    this.thumb = document.createElement("div");
    this.thumb.className = "thumb";
    this.ticks = document.createElement("div");
    this.ticks.className = "ticks";
    element.append(groove, this.ticks, this.thumb);
    element.addEventListener("keydown", (e) => this.key(e));
    element.addEventListener("pointerdown", (e) => this.press(e));
    element.addEventListener("pointermove", (e) => this.drag(e));
    element.addEventListener("pointerup", (e) => this.release(e));
    element.addEventListener("pointercancel", (e) => this.release(e));
    // Laid out, or a new width: the thumb goes where it belongs (before
    // the page shows it).
    new ResizeObserver(() => {
      this.length = this.track().length;
      this.render();
    }).observe(element);
    this.render();
  }

  // A new range; a position outside it moves to its end, and reports so.
  setRange(min: number, max: number): void {
    const clamped = Math.min(Math.max(this.position, min), max);
    const moved = clamped !== this.position;
    this.min = min;
    this.max = max;
    this.position = clamped;
    this.render();
    if (moved) this.onChange(false);
  }

  // Moves the thumb; reports only a change, as the program's own moves do.
  setPosition(value: number): void {
    const clamped = Math.min(Math.max(value, this.min), this.max);
    const moved = clamped !== this.position;
    this.position = clamped;
    this.render();
    if (moved) this.onChange(false);
  }

  private userMove(value: number): void {
    this.position = Math.min(Math.max(value, this.min), this.max);
    this.render();
    this.onChange(true);
  }

  private key(e: KeyboardEvent): void {
    const steps: Record<string, number> = { ArrowRight: LINE, ArrowUp: LINE, ArrowLeft: -LINE, ArrowDown: -LINE, PageUp: PAGE, PageDown: -PAGE };
    if (e.key in steps) this.userMove(this.position + steps[e.key]);
    else if (e.key === "Home") this.userMove(this.min);
    else if (e.key === "End") this.userMove(this.max);
    else return;
    e.preventDefault();
  }

  // In the slider's own pixels (the page may be zoomed).
  private track(): { left: number; length: number } {
    const rect = this.element.getBoundingClientRect();
    const zoom = zoomOf(this.element);
    return { left: rect.left / zoom + this.thumbLength / 2, length: Math.max(1, rect.width / zoom - this.thumbLength) };
  }

  private valueAt(clientX: number): number {
    const { left, length } = this.track();
    return controlRules().sliderPositionAt(this.min, this.max, clientX / zoomOf(this.element) - left, length);
  }

  private press(e: PointerEvent): void {
    this.element.focus();
    const thumb = this.thumb.getBoundingClientRect();
    if (this.dragging !== null) {
      // A second finger while one drags: the first keeps the thumb.
    } else if (e.pointerType === "touch") {
      this.dragging = e.pointerId;
      this.element.setPointerCapture(e.pointerId);
      this.userMove(this.valueAt(e.clientX));
    } else if (e.clientX >= thumb.left && e.clientX <= thumb.right) {
      this.dragging = e.pointerId;
      this.element.setPointerCapture(e.pointerId);
    } else {
      const { left, length } = this.track();
      const to = controlRules().sliderPageStep(this.min, this.max, this.position,
                                                  e.clientX / zoomOf(this.element) - left, length);
      if (to !== this.position) this.userMove(to);
    }
    e.preventDefault();
  }

  private drag(e: PointerEvent): void {
    if (e.pointerId === this.dragging) this.userMove(this.valueAt(e.clientX));
  }

  private release(e: PointerEvent): void {
    if (e.pointerId === this.dragging) this.dragging = null;
  }

  private render(): void {
    const span = this.max - this.min;
    const length = this.length;
    if (length !== null) {
      const at = controlRules().sliderOffset(this.min, this.max, this.position, Math.round(length));
      this.thumb.style.left = `${at}px`;
      this.thumb.style.width = `${this.thumbLength}px`;
      this.ticks.style.left = `${this.thumbLength / 2}px`;
      this.ticks.style.right = `${this.thumbLength / 2}px`;
      const ticked = span > 0 && span <= 1000;
      this.ticks.style.backgroundSize = ticked ? `${length / span}px 100%` : "0 0";
    }
    this.element.setAttribute("aria-valuemin", String(this.min));
    this.element.setAttribute("aria-valuemax", String(this.max));
    this.element.setAttribute("aria-valuenow", String(this.position));
  }
}
