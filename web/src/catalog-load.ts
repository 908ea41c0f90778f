// A language's catalog into a model module (capi/mars_catalog.h): its
// core's texts in that language from then on (null: English). The page's
// modules and its workers' each get it.
import { bindMarsCatalogApi, type MarsCatalogExports, type MarsRuntime } from "./generated/mars_api";
import type { LanguageData } from "./i18n-types";

export type Catalog = Pick<LanguageData, "code" | "entries">;

export type CatalogModule = MarsRuntime & MarsCatalogExports;

export function loadCatalog(module: CatalogModule, catalog: Catalog | null): void {
  const api = bindMarsCatalogApi(module);
  api.mars_catalog_begin(catalog?.code ?? "");
  for (const [context, source, comment, forms] of catalog?.entries ?? []) {
    api.mars_catalog_add(context, source, comment, forms.map((f) => `${f}\0`).join(""));
  }
}

