import { defineConfig } from "vite";
import { VitePWA } from "vite-plugin-pwa";

// Static files only, with relative paths: the built folder (dist/) can be
// copied to any web server, at any path. The offline worker (src/sw.js) is
// told of every file of the build, but not of their compressed twins
// (compress.mjs, after the build): the browser keeps what it decoded.
export default defineConfig({
  base: "./",
  build: { target: "es2022", assetsInlineLimit: 0 },
  // The export's worker is a module of its own, which loads the model.
  worker: { format: "es" },
  plugins: [
    VitePWA({
      strategies: "injectManifest",
      srcDir: "src",
      filename: "sw.js",
      injectRegister: false,  // main.ts registers it, once the page stands
      manifest: false,        // public/manifest.webmanifest
      injectManifest: {
        globPatterns: ["**/*"],
        globIgnores: ["**/*.br", "**/*.gz"],
        maximumFileSizeToCacheInBytes: 16 * 1024 * 1024,
        rollupFormat: "iife",
      },
    }),
  ],
});
