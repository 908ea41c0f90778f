// Offline: every file of the build is kept in a cache named by the build,
// filled as the worker installs, whichever mode the page was opened in (both
// modes' model modules among them). A new build's worker fills a cache of
// its own and, once it takes over, removes the others: a build never mixes
// with another's files. The page itself is asked of the network first (a new
// build shows where there is one), every other file of the build is served
// from the cache; a query string (?supervisor) names no file of its own.
// The planets' theories but Mars's are not in that list (they are large, and
// most classes never ask for them): each is kept, in a cache named after the
// build's, the first time the page asks for it, and served from there after.
//
// The build lists its files and their revisions in place of
// self.__WB_MANIFEST (vite.config.ts); the build's name is a hash of that list.
import { cacheNames, clientsClaim, setCacheNameDetails } from "workbox-core";
import { cleanupOutdatedCaches, matchPrecache, precacheAndRoute } from "workbox-precaching";
import { NavigationRoute, registerRoute } from "workbox-routing";

const files = self.__WB_MANIFEST;

// FNV-1a, 64 bits, in hexadecimal: a name for the list of files.
function nameOf(text) {
  let hash = 0xcbf29ce484222325n;
  for (const byte of new TextEncoder().encode(text)) {
    hash = BigInt.asUintN(64, (hash ^ BigInt(byte)) * 0x100000001b3n);
  }
  return hash.toString(16).padStart(16, "0");
}
setCacheNameDetails({ prefix: `mars-${nameOf(JSON.stringify(files))}` });

const planets = `${cacheNames.precache}-planets`;

self.skipWaiting();
clientsClaim();
cleanupOutdatedCaches();
// (Caches of workers before this one were named "mars-" and their build's name.)
self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((keys) => Promise.all(
    keys.filter((k) => k.startsWith("mars-") && k !== cacheNames.precache && k !== planets).map((k) => caches.delete(k)))));
});

const page = async (request) => {
  try {
    const response = await fetch(request);
    return response.ok ? response : (await matchPrecache("index.html")) ?? response;
  } catch (error) {
    const cached = await matchPrecache("index.html");
    if (cached) return cached;
    throw error;
  }
};
registerRoute(new NavigationRoute(({ request }) => page(request), { allowlist: [/\/(index\.html)?(\?.*)?$/] }));
precacheAndRoute(files, { ignoreURLParametersMatching: [/.*/] });
// (After the list's own route, which serves Mars's.)
registerRoute(({ url }) => url.origin === self.location.origin && /\/mars_theory_\w+_web-[^/]+$/.test(url.pathname),
  async ({ request }) => {
    const cache = await caches.open(planets);
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    const response = await fetch(request);
    if (response.ok) await cache.put(request, response.clone());
    return response;
  });
