// A static server for the built page (dist/): each file as it is, or its
// brotli (.br) or gzip (.gz) twin beside it when the browser accepts that
// encoding, with the original's type and "Vary: Accept-Encoding". Files
// whose names carry their content's hash (assets/) may be kept for good;
// the others are asked again each time (a new build shows at once).
//
//   node serve.mjs [folder] [--host 127.0.0.1] [--port 8417]
import { createReadStream, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".ico": "image/x-icon",
  ".txt": "text/plain; charset=utf-8",
};
// The compressed twins, the better first.
const encodings = [["br", ".br"], ["gzip", ".gz"]];

// The encodings an Accept-Encoding header allows (q=0 refuses one; "*" stands for the others).
export function accepted(header = "") {
  const weights = new Map();
  for (const part of header.split(",")) {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    if (!name) continue;
    const q = params.map((p) => p.trim()).find((p) => p.startsWith("q="));
    weights.set(name, q ? Number(q.slice(2)) : 1);
  }
  return encodings.map(([name]) => name)
    .filter((name) => (weights.get(name) ?? (name === "gzip" ? weights.get("x-gzip") : undefined) ?? weights.get("*") ?? 0) > 0);
}

const fileAt = (path) => {
  try {
    const stat = statSync(path);
    return stat.isFile() ? stat : null;
  } catch {
    return null;
  }
};

export function handler(folder) {
  const root = resolve(folder);
  return (request, response) => {
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    let pathname;
    try {
      pathname = decodeURIComponent(new URL(request.url, "http://host").pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (pathname.endsWith("/")) pathname += "index.html";
    const path = resolve(join(root, pathname));
    const type = types[extname(path)] ?? "application/octet-stream";
    const stat = path.startsWith(root + sep) ? fileAt(path) : null;
    if (!stat) {
      response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("Not found\n");
      return;
    }
    const headers = {
      "Content-Type": type,
      "Vary": "Accept-Encoding",
      "Cache-Control": pathname.startsWith("/assets/") ? "public, max-age=31536000, immutable" : "no-cache",
    };
    let file = path, size = stat.size;
    for (const name of accepted(request.headers["accept-encoding"])) {
      const twin = path + encodings.find(([n]) => n === name)[1], twinStat = fileAt(twin);
      if (twinStat) {
        [file, size] = [twin, twinStat.size];
        headers["Content-Encoding"] = name;
        break;
      }
    }
    const etag = `"${stat.size.toString(36)}-${stat.mtimeMs.toString(36)}-${headers["Content-Encoding"] ?? "identity"}"`;
    headers.ETag = etag;
    if (request.headers["if-none-match"] === etag) {
      response.writeHead(304, headers).end();
      return;
    }
    headers["Content-Length"] = size;
    response.writeHead(200, headers);
    if (request.method === "HEAD") response.end();
    else createReadStream(file).pipe(response);
  };
}

// Serves `folder` on host:port (port 0: any free one); resolves to the
// server, once it listens.
export function serve(folder, { host = "127.0.0.1", port = 0 } = {}) {
  const server = createServer(handler(folder));
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, host, () => done(server));
  });
}
export const address = (server) => `http://${server.address().address}:${server.address().port}/`;

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const at = args.indexOf(name);
    return at >= 0 ? args.splice(at, 2)[1] : fallback;
  };
  const host = option("--host", "127.0.0.1"), port = Number(option("--port", "8417"));
  const server = await serve(args[0] ?? fileURLToPath(new URL("dist", import.meta.url)), { host, port });
  console.log(`serving ${args[0] ?? "dist"} at ${address(server)}`);
}
