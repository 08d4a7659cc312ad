// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps every file of the release, so that after one visit the program starts without a network.
// The cache's name carries the release's checksum: a new release replaces the old files at once.
"use strict";
const release = "contafila-@CHECKSUM@";
const files = [@FILES@];

self.addEventListener("install", function (event) {
    event.waitUntil(caches.open(release).then(function (cache) {
        return cache.addAll(files);
    }).then(function () {
        return self.skipWaiting();
    }));
});

self.addEventListener("activate", function (event) {
    event.waitUntil(caches.keys().then(function (names) {
        return Promise.all(names.filter(function (name) {
            return name !== release;
        }).map(function (name) {
            return caches.delete(name);
        }));
    }).then(function () {
        return self.clients.claim();
    }));
});

self.addEventListener("fetch", function (event) {
    if (event.request.method !== "GET")
        return;
    event.respondWith(caches.open(release).then(function (cache) {
        return cache.match(event.request, { ignoreSearch: true }).then(function (kept) {
            return kept || fetch(event.request);
        });
    }));
});
