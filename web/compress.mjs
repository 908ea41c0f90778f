// Beside each text or model file of the build (dist/), its brotli (.br)
// and gzip (.gz) twins, at the best compression, for a server that sends
// them to browsers that accept them (serve.mjs does). A twin no smaller than
// its file is not written.
//
//   node compress.mjs [folder]
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const compressible = /\.(wasm|m?js|css|html|json|webmanifest|svg|txt)$/;
const twins = [
  [".br", (data) => brotliCompressSync(data, { params: {
    [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
    [constants.BROTLI_PARAM_SIZE_HINT]: data.length,
  } })],
  [".gz", (data) => gzipSync(data, { level: 9 })],
];

const filesUnder = (folder) => readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
  entry.isDirectory() ? filesUnder(join(folder, entry.name)) : [join(folder, entry.name)]);

const folder = process.argv[2] ?? new URL("dist", import.meta.url).pathname;
for (const file of filesUnder(folder).filter((f) => compressible.test(f))) {
  const data = readFileSync(file);
  for (const [suffix, compress] of twins) {
    const packed = compress(data);
    if (packed.length < data.length) writeFileSync(file + suffix, packed);
  }
}
