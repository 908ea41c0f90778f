// Files the bundler brings in as text.
declare module "*?raw" {
  const text: string;
  export default text;
}
