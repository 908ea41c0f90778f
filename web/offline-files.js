// The offline worker (public/sw.js) learns, once the build is written, every
// file of it and the build's name: a hash of the files and their contents.
// So a new build is a new worker with a cache of its own. (Plain JavaScript:
// the page's type check knows no Node.js; offline-files.d.ts gives its type.)
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join, relative, resolve } from "node:path";

// Every file under `folder`, as paths relative to it with "/" between names.
function filesUnder(folder, root = folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    return entry.isDirectory() ? filesUnder(path, root) : [relative(root, path).split("\\").join("/")];
  });
}

export function offlineFiles() {
  let outDir = "";
  return {
    name: "mars-offline-files",
    apply: "build",
    configResolved(config) {
      outDir = resolve(config.root, config.build.outDir);
    },
    closeBundle() {
      const worker = join(outDir, "sw.js");
      const files = filesUnder(outDir).filter((f) => f !== "sw.js").sort();
      const source = readFileSync(worker, "utf8");
      const hash = createHash("sha256").update(source);
      for (const file of files) hash.update(file).update("\0").update(readFileSync(join(outDir, file)));
      const filled = source
        .replace(/^const BUILD = .*;$/m, `const BUILD = ${JSON.stringify(hash.digest("hex").slice(0, 16))};`)
        .replace(/^const FILES = .*;$/m, `const FILES = ${JSON.stringify(["./", ...files.map((f) => `./${f}`)])};`);
      if (!/^const BUILD = "[0-9a-f]{16}";$/m.test(filled) || !filled.includes(`"./index.html"`)) {
        throw new Error("sw.js: the lines naming the build and its files are missing");
      }
      writeFileSync(worker, filled);
    },
  };
}
