import { defineConfig } from "vite";

// Static files only, with relative paths: the built folder (dist/) can be
// copied to any web server, at any path.
export default defineConfig({
  base: "./",
  build: { target: "es2022", assetsInlineLimit: 0 },
  // The export's worker is a module of its own, which loads the model.
  worker: { format: "es" },
});
