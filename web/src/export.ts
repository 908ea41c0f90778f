// "Export…": the series is made in a worker (export-worker.ts), so the page
// goes on answering meanwhile. A progress bar with Cancel shows once it
// takes a moment; the file is saved only when whole, and a series that
// cannot be made gets an error box saying why, and no file.
import type { ExportReply, ExportRequest } from "./export-worker";
import { currentCatalog } from "./i18n";
import type { Model } from "./model";
import { errorBox } from "./page";

// The progress bar waits this long, so a short series does not flash it.
const SHOW_AFTER_MS = 300;

let cancel: (() => void) | null = null;  // the export under way

export function exportSeries(model: Model, fields: string[]): void {
  if (cancel !== null) return;
  const box = document.getElementById("export-box") as HTMLDialogElement;
  const bar = document.getElementById("export-progress") as HTMLProgressElement;
  const focused = document.activeElement as HTMLElement | null;
  const worker = new Worker(new URL("./export-worker.ts", import.meta.url), { type: "module" });
  bar.removeAttribute("value");
  const shown = window.setTimeout(() => {
    box.showModal();
    document.getElementById("export-cancel")!.focus();
  }, SHOW_AFTER_MS);
  const end = () => {
    window.clearTimeout(shown);
    worker.terminate();
    cancel = null;
    if (box.open) {
      box.close();
      focused?.focus();
    }
  };
  cancel = end;
  worker.onmessage = (e: MessageEvent<ExportReply>) => {
    const reply = e.data;
    if (reply.kind === "progress") {
      bar.max = Math.max(reply.total, 1);
      bar.value = reply.done;
      return;
    }
    end();
    if (reply.kind === "error") {
      errorBox(reply.message);
      return;
    }
    const link = document.createElement("a");
    link.href = URL.createObjectURL(reply.file);
    link.download = "mars-series.csv";
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  };
  worker.onerror = (e) => {
    e.preventDefault();
    end();
    errorBox(`The series cannot be made: ${e.message || "its worker did not start"}.`);
  };
  worker.postMessage({ params: model.paramValues(fields), catalog: currentCatalog() } satisfies ExportRequest);
}

// Cancel, and Escape on the progress bar's box: the export ends, nothing is
// saved.
export function setUpExport(): void {
  const box = document.getElementById("export-box") as HTMLDialogElement;
  document.getElementById("export-cancel")!.addEventListener("click", () => cancel?.());
  box.addEventListener("cancel", (e) => {
    e.preventDefault();
    cancel?.();
  });
}
