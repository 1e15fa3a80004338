#!/usr/bin/python3
"""Writes the page into SITE: index.html with the style, the gzip reader and
the module put inline (a page opened from file:// may not load a module
file), and the pictures the page shows.

    assemble.py WEB_SOURCE_DIR SITE PICTURE...
"""
import os
import shutil
import sys

source, site, pictures = sys.argv[1], sys.argv[2], sys.argv[3:]
read = lambda name: open(os.path.join(source, name), encoding="utf-8").read()
page = read("index.html")
page = page.replace("/*STYLE*/", read("style.css"))
page = page.replace("/*INFLATE*/", read("inflate.js"))
page = page.replace("/*MODULE*/", read("partivo.mjs"))
os.makedirs(os.path.join(site, "assets"), exist_ok=True)
with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as out:
    out.write(page)
shutil.copyfile(os.path.join(source, "manifest.webmanifest"), os.path.join(site, "manifest.webmanifest"))
for picture in pictures:
    # assets/de/lattice-simple.png goes to SITE/assets/de/lattice-simple.png
    target = os.path.join(site, "assets", picture.rsplit("/assets/", 1)[1])
    os.makedirs(os.path.dirname(target), exist_ok=True)
    shutil.copyfile(picture, target)
