// The page's own texts (page-texts.mjs), by key.
export declare const pageTexts: {
  readonly language: string; readonly ok: string; readonly exporting: string; readonly cancel: string;
  readonly close: string; readonly orbitWindow: string; readonly orbitView: string; readonly legend: string;
  readonly helpWindow: string; readonly helpText: string; readonly description: string; readonly appName: string;
};
