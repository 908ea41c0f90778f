// The series made off the page's thread: a model of its own, holding a copy
// of the page's parameters, writes the table a part at a time into a file
// (a Blob, which the browser may keep on disk), so neither the page nor the
// model's memory holds the whole text. It says how far it is after every
// part; the page ends it to cancel.
import { type Catalog, loadCatalog } from "./catalog-load";
import { catalogFor } from "./core-texts";
import { Model } from "./model";

export interface ExportRequest {
  params: Record<string, number>;  // every parameter's value, as the page's model holds it
  catalog: Catalog | null;  // the page's language, for the model's texts (null: English)
}
export type ExportReply =
  | { kind: "progress"; done: number; total: number }  // rows written, of all
  | { kind: "done"; file: Blob }
  | { kind: "error"; message: string };  // what the error box says; no file

const PART_ROWS = 5000;
// Parts are joined into the file once they hold this much text.
const JOIN_BYTES = 8 << 20;
// The largest file the page saves: the browser holds it until it is saved.
const MAX_BYTES = 4 * 2 ** 30;

function reply(message: ExportReply): void {
  self.postMessage(message);
}

// Sizes in the error box's words: GB or MB, rounded.
function size(bytes: number): string {
  return bytes >= 2 ** 30 ? `${Math.round(bytes / 2 ** 30)} GB` : `${Math.round(bytes / 2 ** 20)} MB`;
}

async function make(request: ExportRequest): Promise<ExportReply> {
  const model = await Model.load(false);
  if (model.catalogModule) loadCatalog(model.catalogModule, request.catalog);
  else if (model.textModule && request.catalog) {
    // (Where the catalog's module cannot be loaded, the model's texts are English.)
    const catalog = await catalogFor(model.textModule).catch(() => null);
    if (catalog) loadCatalog(catalog, request.catalog);
  }
  const refused = model.setParamValues(request.params);
  if (refused !== null) return { kind: "error", message: refused };
  const total = Math.max(0, request.params.n_div + 1);
  let file = new Blob([], { type: "text/csv" });
  let parts: string[] = [];
  let waiting = 0;
  let written = 0;
  let first = 0;
  do {
    const part = model.tableRows(first, PART_ROWS);
    if (part === null) return { kind: "error", message: "Out of memory: the series cannot be made." };
    first += PART_ROWS;
    const done = Math.min(first, total);
    written += part.length;  // bytes: the table is ASCII
    // After the first part, the file's size is known within a little: one
    // the page cannot hold is refused at once rather than when memory ends.
    const expected = done > 0 ? (written / done) * total : written;
    if (expected > MAX_BYTES) {
      return {
        kind: "error",
        message: `The series is too long to export here: its file would take about ${size(expected)}, ` +
          `more than the ${size(MAX_BYTES)} the page can save.`,
      };
    }
    parts.push(part);
    waiting += part.length;
    if (waiting >= JOIN_BYTES) {
      file = new Blob([file, ...parts], { type: "text/csv" });
      parts = [];
      waiting = 0;
    }
    reply({ kind: "progress", done, total });
  } while (first < total);
  return { kind: "done", file: new Blob([file, ...parts], { type: "text/csv" }) };
}

self.onmessage = (e: MessageEvent<ExportRequest>) => {
  make(e.data).then(reply, (error: unknown) =>
    reply({ kind: "error", message: `The series cannot be made: ${error instanceof Error ? error.message : error}.` }));
};
