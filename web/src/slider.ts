// The slider (track bar): one step with the arrow keys, two with Page Up and
// Page Down, to the ends with Home and End, two towards a mouse click beside
// the thumb, and wherever the thumb is dragged. A finger needs no aim: the
// thumb goes to the position nearest where it lands and follows it. Every
// user action reports, also when the position stays.
import { zoomOf } from "./screens";

export class Slider {
  min = 0;
  max = 10;
  position = 0;
  onChange: (byUser: boolean) => void = () => {};
  private readonly thumb: HTMLElement;
  private readonly ticks: HTMLElement;
  private dragging: number | null = null;  // the pointer that drags the thumb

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
    new ResizeObserver(() => this.render()).observe(element);  // a new width moves the thumb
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
    const steps: Record<string, number> = { ArrowRight: 1, ArrowUp: 1, ArrowLeft: -1, ArrowDown: -1, PageUp: 2, PageDown: -2 };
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
    const span = this.max - this.min;
    return this.min + Math.round(((clientX / zoomOf(this.element) - left) / length) * span);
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
      this.userMove(this.position + (e.clientX < thumb.left ? -2 : 2));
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
    const { length } = this.track();
    const span = this.max - this.min;
    const at = span > 0 ? ((this.position - this.min) / span) * length : 0;
    this.thumb.style.left = `${at}px`;
    this.thumb.style.width = `${this.thumbLength}px`;
    this.ticks.style.left = `${this.thumbLength / 2}px`;
    this.ticks.style.right = `${this.thumbLength / 2}px`;
    const ticked = span > 0 && span <= 1000;
    this.ticks.style.backgroundSize = ticked ? `${length / span}px 100%` : "0 0";
    this.element.setAttribute("aria-valuemin", String(this.min));
    this.element.setAttribute("aria-valuemax", String(this.max));
    this.element.setAttribute("aria-valuenow", String(this.position));
  }
}
