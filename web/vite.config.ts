import { defineConfig, type Plugin } from "vite";
import { VitePWA } from "vite-plugin-pwa";

// Static files only, with relative paths: the built folder (dist/) can be
// copied to any web server, at any path. The offline worker (src/sw.js) is
// told of every file of the build, but not of their compressed twins
// (compress.mjs, after the build): the browser keeps what it decoded. Nor
// of the planets' theories other than Mars's: each is a few hundred kB that
// only that planet's preset asks for; the worker keeps one once it has been
// asked for (src/sw.js).
// The plain mode's model is asked for as soon as the page is, beside the
// page's script (which would ask for it only once it runs).
const preloadModel = (): Plugin => ({
  name: "preload-model",
  transformIndexHtml: {
    order: "post",
    handler: (_html, { bundle }) => Object.keys(bundle ?? {}).filter((f) => /mars_model_web-[^/]*\.wasm$/.test(f)).map((f) => ({
      tag: "link", attrs: { rel: "preload", href: `./${f}`, as: "fetch", type: "application/wasm", crossorigin: "" }, injectTo: "head",
    })),
  },
});

export default defineConfig({
  base: "./",
  build: { target: "es2022", assetsInlineLimit: 0 },
  // The export's worker is a module of its own, which loads the model.
  worker: { format: "es" },
  plugins: [
    preloadModel(),
    VitePWA({
      strategies: "injectManifest",
      srcDir: "src",
      filename: "sw.js",
      injectRegister: false,  // main.ts registers it, once the page stands
      manifest: false,        // public/manifest.webmanifest
      injectManifest: {
        globPatterns: ["**/*"],
        globIgnores: ["**/*.br", "**/*.gz", "**/mars_theory_{mercury,venus,jupiter,saturn,uranus,neptune}_web-*"],
        maximumFileSizeToCacheInBytes: 16 * 1024 * 1024,
        rollupFormat: "iife",
      },
    }),
  ],
});
