#!/usr/bin/python3
"""The page's fonts (tools/assets/subset_font.py) against the whole fonts:
every table the text drawing reads is the same, every glyph of a kept
character is the same bytes, the other glyphs are empty.

    font_subset_test.py FULL.ttf SUBSET.ttf
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../../tools/assets"))
import subset_font  # noqa: E402


def glyphs(tables):
    count = struct.unpack_from(">H", tables["maxp"], 4)[0]
    long_loca = struct.unpack_from(">h", tables["head"], 50)[0] == 1
    if long_loca:
        offsets = struct.unpack_from(">%dI" % (count + 1), tables["loca"])
    else:
        offsets = [2 * o for o in struct.unpack_from(">%dH" % (count + 1), tables["loca"])]
    return [tables["glyf"][offsets[g]:offsets[g + 1]] for g in range(count)]


def main():
    full_path, subset_path = sys.argv[1], sys.argv[2]
    _, full = subset_font.tables_of(open(full_path, "rb").read())
    _, subset = subset_font.tables_of(open(subset_path, "rb").read())
    failures = []
    # What stb_truetype reads besides the outlines: the character map,
    # metrics, kerning.
    for tag in ("cmap", "hhea", "hmtx", "maxp", "kern", "GPOS", "OS/2"):
        if full.get(tag) != subset.get(tag):
            failures.append("table %s differs" % tag)
    full_glyphs, subset_glyphs = glyphs(full), glyphs(subset)
    # The kept characters' glyphs and, for composite glyphs, their parts.
    kept = {0} | subset_font.glyphs_of_characters(full["cmap"], subset_font.KEEP)
    todo = list(kept)
    while todo:
        for part in subset_font.components(full_glyphs[todo.pop()]):
            if part not in kept:
                kept.add(part)
                todo.append(part)
    for g, (a, b) in enumerate(zip(full_glyphs, subset_glyphs)):
        if g in kept:
            # The same bytes; only zeros of alignment may follow.
            if b[:len(a)] != a or b[len(a):].strip(b"\0"):
                failures.append("glyph %d is not the original's bytes" % g)
        elif b:
            failures.append("glyph %d should be empty" % g)
    if len(kept) < 300:
        failures.append("only %d glyphs kept" % len(kept))
    if len(open(subset_path, "rb").read()) >= len(open(full_path, "rb").read()) / 2:
        failures.append("the copy is not even half the size")
    for f in failures:
        print("FAIL", os.path.basename(subset_path), f)
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
