// Files the bundler brings in as text.
declare module "*?raw" {
  const text: string;
  export default text;
}

// The bundler's lazy imports of a folder's modules (each loaded when asked for).
interface ImportMeta {
  glob<T>(pattern: string): Record<string, () => Promise<T>>;
}
