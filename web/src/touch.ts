// On a touch screen the edits and lists a finger fills in take a tap over
// more than their drawn box (touch.css): an edit or a list cannot have a
// box drawn round it of its own, so each gets a transparent one just before
// it, on its place and following it wherever the layout moves it, that hands
// a tap on to it. Outside a touch screen these boxes are not shown, nor in
// the one column, where the controls themselves grow.
export function addTouchTargets(root: HTMLElement): void {
  for (const control of root.querySelectorAll<HTMLInputElement | HTMLSelectElement>(
    "input.control:not([readonly]), select.control")) {
    const target = document.createElement("span");
    target.className = "touch-target";
    target.setAttribute("aria-hidden", "true");
    target.dataset.for = control.id;
    const follow = () => {
      for (const key of ["left", "top", "width", "height"] as const) target.style[key] = control.style[key];
    };
    follow();
    new MutationObserver(follow).observe(control, { attributes: true, attributeFilter: ["style"] });
    target.addEventListener("click", () => {
      control.focus();
      if (control instanceof HTMLSelectElement) {
        try {
          control.showPicker();
        } catch {
          // (a browser without showPicker: the list has the focus, and opens by its keys)
        }
      }
    });
    control.before(target);
  }
}
