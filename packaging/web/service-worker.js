// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps every file of the release, so that after one visit the program starts without a network,
// and takes a new release only whole. Each file is fetched past the browser's HTTP cache (a
// server that sends no Cache-Control lets it keep recent files as fresh) and checked against the
// release's list before anything is kept: the program's files by their SHA-256, the page by the
// release it names. A release met half uploaded, or a network gone halfway, leaves the install
// failed and the release kept before it in place, whole; the browser tries again on a later visit.
"use strict";
const release = "@RELEASE@";
const cacheName = "contafila-" + release;
// Each file with its SHA-256, or null for a page, which names its release instead.
const files = @FILES@;

function hex(digest) {
    return Array.from(new Uint8Array(digest), function (b) {
        return b.toString(16).padStart(2, "0");
    }).join("");
}

function fetchChecked(entry) {
    const path = entry[0];
    const sum = entry[1];
    return fetch(path, { cache: "reload" }).then(function (response) {
        if (!response.ok)
            throw new Error(path + ": " + response.status);
        return response.clone().arrayBuffer().then(function (body) {
            if (sum === null) {
                const mark = 'name="contafila-release" content="' + release + '"';
                return new TextDecoder().decode(body).includes(mark);
            }
            return crypto.subtle.digest("SHA-256", body).then(function (digest) {
                return hex(digest) === sum;
            });
        }).then(function (whole) {
            if (!whole)
                throw new Error(path + " is not of release " + release);
            return [path, response];
        });
    });
}

self.addEventListener("install", function (event) {
    event.waitUntil(Promise.all(files.map(fetchChecked)).then(function (fetched) {
        return caches.open(cacheName).then(function (cache) {
            return Promise.all(fetched.map(function (entry) {
                return cache.put(entry[0], entry[1]);
            }));
        });
    }).then(function () {
        return self.skipWaiting();
    }));
});

self.addEventListener("activate", function (event) {
    event.waitUntil(caches.keys().then(function (names) {
        return Promise.all(names.filter(function (name) {
            return name !== cacheName;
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
    // Matched by the cache's name, not opened: opening would make the cache anew, empty, when a
    // fetch comes to the worker of the release before as the next one's activation deletes it.
    event.respondWith(caches.match(event.request, { cacheName: cacheName, ignoreSearch: true })
        .then(function (kept) {
            return kept || fetch(event.request);
        }));
});
