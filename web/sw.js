// The web player's service worker: it keeps a copy of the site, so that
// a reload without a network plays on (the player's files are in the
// browser's storage already). Every request goes to the network first,
// and what comes back replaces the copy; only when the network fails is
// the copy used. A page never mixes files of two builds: a visit online
// takes every file fresh.
const kCache = 'plove-site';
// The page, the interpreter and the demo, kept at once on the first visit
// (the build fills the list in).
const kSiteFiles = [@PLOVE_OFFLINE_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kSiteFiles))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

async function fromNetworkOrCopy(request) {
  const cache = await caches.open(kCache);
  try {
    const response = await fetch(request);
    if (response.ok) await cache.put(request, response.clone());
    return response;
  } catch (e) {
    const copy = await cache.match(request, { ignoreSearch: request.mode === 'navigate' });
    if (copy) return copy;
    throw e;
  }
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(fromNetworkOrCopy(request));
});
