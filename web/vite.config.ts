import { defineConfig } from "vite";
import { offlineFiles } from "./offline-files.js";

// Static files only, with relative paths: the built folder (dist/) can be
// copied to any web server, at any path; the offline worker told of them all.
export default defineConfig({
  base: "./",
  build: { target: "es2022", assetsInlineLimit: 0 },
  // The export's worker is a module of its own, which loads the model.
  worker: { format: "es" },
  plugins: [offlineFiles()],
});
