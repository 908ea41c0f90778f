// The core's texts in the page's language for the plain mode's model
// module, which has no catalog of its own (its bytes until ready have no
// room for one): the catalog's own small module (capi/mars_catalog.h),
// loaded the first time a language other than English is chosen, holds the
// language's catalog, and from then on the plain module asks it for each of
// its texts through the page (capi/mars_text.h). English loads none of it.
import type { CatalogModule } from "./catalog-load";
import { bindMarsCatalogApi, bindMarsTextApi, type MarsRuntime, type MarsTextExports } from "./generated/mars_api";

export type TextModule = MarsRuntime & MarsTextExports;

// The catalog's module for `plain`, which asks it for its texts from now on
// (it answers each in English until a catalog is loaded into it).
export async function catalogFor(plain: TextModule): Promise<CatalogModule> {
  const catalog = await (await import("./generated/mars_catalog_web.mjs")).default();
  const api = bindMarsCatalogApi(catalog);
  const read = (at: number) => (at === 0 ? "" : plain.UTF8ToString(at));
  // A text of the plain module in the catalog's language, on its heap for
  // it to free; 0 for the English text itself.
  const marsText = (context: number, source: number, comment: number, n: number): number => {
    if (context === 0) return 0;
    const english = read(source);
    const text = api.mars_catalog_translate(read(context), english, read(comment), n);
    if (text === null || text === english) return 0;
    const size = plain.lengthBytesUTF8(text) + 1;
    const at = plain._malloc(size);
    if (at !== 0) plain.stringToUTF8(text, at, size);
    return at;
  };
  Object.assign(plain, { marsText });
  bindMarsTextApi(plain).mars_text_from_page(1);
  return catalog;
}
