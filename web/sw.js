// Keeps the page's files by version, so that after one visit the game loads and plays offline.
// The build writes the version and the list of files in (web/pack.py).
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'miralux3-' + VERSION;

// The page has put the files it loaded in already; only the rest is fetched.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(FILES.map((f) => cache.match(f).then((kept) => kept || cache.add(f)))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('miralux3-') && k !== CACHE)
      .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The page's own files from the kept version (the address's ?seed= and the like aside); anything
// else, such as a recording to watch, from the network.
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
