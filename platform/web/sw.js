// Keeps the site's own files, so the page loads with the network gone. A new
// build is a new list and version, which replaces the kept copy.
"use strict";
importScripts("program.js");
var CACHE = "lumigram-@VERSION@";
var FILES = @FILES@;
var OWN = new Set(FILES.map(function (f) { return new URL(f, self.registration.scope).href; }));

// Only the build of the program this browser runs is kept, and each file is
// taken from the HTTP cache once the server says it is current: the page's
// first load has just fetched most of them, so none is downloaded twice.
self.addEventListener("install", function (event) {
    var kept = FILES.filter(function (f) { return !LumigramProgram.ofOtherBuild(f); });
    event.waitUntil(caches.open(CACHE)
        .then(function (cache) {
            return cache.addAll(kept.map(function (f) {
                return new Request(f, { cache: "no-cache" });
            }));
        })
        .then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
    event.waitUntil(caches.keys()
        .then(function (keys) {
            return Promise.all(keys.filter(function (k) {
                return k.indexOf("lumigram-") === 0 && k !== CACHE;
            }).map(function (k) { return caches.delete(k); }));
        })
        .then(function () { return self.clients.claim(); }));
});

// Only the site's files are answered from the copy; anything else is left to
// the browser.
self.addEventListener("fetch", function (event) {
    var url = new URL(event.request.url);
    url.hash = "";
    url.search = "";
    if (event.request.method !== "GET" || !OWN.has(url.href)) {
        return;
    }
    event.respondWith(caches.open(CACHE)
        .then(function (cache) { return cache.match(url.href); })
        .then(function (kept) { return kept || fetch(event.request); }));
});
