#!/usr/bin/python3
"""Writes SITE/sw.js from its template: the list of every file in SITE and a
version made from their contents, so that a changed file gives a new cache.

    offline.py SW_TEMPLATE SITE
"""
import hashlib
import json
import os
import sys

template, site = sys.argv[1], sys.argv[2]
names = []
for folder, _, files in os.walk(site):
    for name in files:
        rel = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
        if rel != "sw.js":
            names.append(rel)
names.sort()
digest = hashlib.sha256()
for rel in names:
    digest.update(rel.encode() + b"\0")
    with open(os.path.join(site, rel), "rb") as f:
        digest.update(f.read())
worker = open(template, encoding="utf-8").read()
worker = worker.replace("/*VERSION*/", digest.hexdigest()[:16])
worker = worker.replace("/*FILES*/[]", json.dumps(names))
with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as out:
    out.write(worker)
