// Offline: every file of the build is kept in a cache named by the build,
// filled as the worker installs, whichever mode the page was opened in (both
// modes' model modules among them). A new build's worker fills a cache of
// its own and, once it takes over, removes the others: a build never mixes
// with another's files. The page itself is asked of the network first (a new
// build shows where there is one), every other file of the build is served
// from the cache; a query string (?supervisor) names no file of its own.
//
// Filled in by the build (offline-files.js): the build's name and its files.
const BUILD = "development";
const FILES = ["./"];
const CACHE = `mars-${BUILD}`;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" })))));
  self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys().then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  url.search = "";
  url.hash = "";
  const cached = caches.open(CACHE).then((cache) => cache.match(url.href));
  if (request.mode === "navigate") {
    event.respondWith(fetch(request).then((response) => response.ok ? response : cached.then((c) => c ?? response))
      .catch(async (error) => (await cached) ?? Promise.reject(error)));
  } else {
    event.respondWith(cached.then((c) => c ?? fetch(request)));
  }
});
