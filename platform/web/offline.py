#!/usr/bin/env python3
"""Writes the site's service worker: the template with the list of the site's
files and a version that changes whenever any of them does.

Usage: offline.py TEMPLATE SITE_DIR
"""
import hashlib
import json
import os
import sys

WORKER = "sw.js"


def site_files(site):
    found = []
    for folder, dirs, files in os.walk(site):
        dirs.sort()
        for name in sorted(files):
            path = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if path != WORKER:
                found.append(path)
    return found


def main():
    template, site = sys.argv[1], sys.argv[2]
    files = site_files(site)
    digest = hashlib.sha256()
    for path in files:
        digest.update(path.encode() + b"\0")
        with open(os.path.join(site, path), "rb") as f:
            digest.update(hashlib.sha256(f.read()).digest())
    with open(template, encoding="utf-8") as f:
        text = f.read()
    # The site's root is its index page too.
    text = text.replace("@VERSION@", digest.hexdigest()[:16]).replace(
        "@FILES@", json.dumps(["./"] + files))
    out = os.path.join(site, WORKER)
    try:
        with open(out, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
