#!/usr/bin/python3
"""The page's fonts (tools/assets/subset_font.py) against the whole fonts:
every table the text drawing reads is the same, the kerning of every two
kept glyphs is the same, every glyph of a kept character is the same bytes,
the other glyphs are empty; the copy is presented under its own name, with
the original's notices.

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


def coverage(table, at):
    """Glyph -> coverage index of the coverage table at `at`."""
    form, count = struct.unpack_from(">HH", table, at)
    if form == 1:
        return {g: i for i, g in enumerate(struct.unpack_from(">%dH" % count, table, at + 4))}
    covered = {}
    for r in range(count):
        start, end, index = struct.unpack_from(">HHH", table, at + 4 + 6 * r)
        covered.update({g: index + g - start for g in range(start, end + 1)})
    return covered


def classes(table, at):
    form = struct.unpack_from(">H", table, at)[0]
    if form == 1:
        start, count = struct.unpack_from(">HH", table, at + 2)
        return dict(zip(range(start, start + count), struct.unpack_from(">%dH" % count, table, at + 6)))
    found = {}
    for r in range(struct.unpack_from(">H", table, at + 2)[0]):
        start, end, c = struct.unpack_from(">HHH", table, at + 4 + 6 * r)
        found.update({g: c for g in range(start, end + 1)})
    return found


def kerning(gpos, kept):
    """Every pair adjustment subtable's values for the pairs of kept glyphs,
    in the order of the lookups, and the number of other lookups' subtables."""
    found, others = [], 0
    lookups = struct.unpack_from(">H", gpos, 8)[0]
    count = struct.unpack_from(">H", gpos, lookups)[0]
    for offset in struct.unpack_from(">%dH" % count, gpos, lookups + 2):
        at = lookups + offset
        kind, _, subtables = struct.unpack_from(">HHH", gpos, at)
        if kind != 2:
            others += subtables
            continue
        for sub in struct.unpack_from(">%dH" % subtables, gpos, at + 6):
            s = at + sub
            form, cov, f1, f2 = struct.unpack_from(">HHHH", gpos, s)
            size = 2 * (bin(f1).count("1") + bin(f2).count("1"))
            first = {g: i for g, i in coverage(gpos, s + cov).items() if g in kept}
            values = {}
            if form == 1:
                sets = struct.unpack_from(">%dH" % struct.unpack_from(">H", gpos, s + 8)[0], gpos, s + 10)
                for g, i in first.items():
                    p = s + sets[i]
                    for r in range(struct.unpack_from(">H", gpos, p)[0]):
                        at2 = p + 2 + r * (2 + size)
                        second = struct.unpack_from(">H", gpos, at2)[0]
                        if second in kept:
                            values[(g, second)] = gpos[at2 + 2:at2 + 2 + size]
            else:
                c1, c2, n1, n2 = struct.unpack_from(">HHHH", gpos, s + 8)
                one, two = classes(gpos, s + c1), classes(gpos, s + c2)
                for g in first:
                    row = s + 16 + one.get(g, 0) * n2 * size
                    for second in kept:
                        at2 = row + two.get(second, 0) * size
                        values[(g, second)] = gpos[at2:at2 + size]
            found.append(values)
    return found, others


def main():
    full_path, subset_path = sys.argv[1], sys.argv[2]
    _, full = subset_font.tables_of(open(full_path, "rb").read())
    _, subset = subset_font.tables_of(open(subset_path, "rb").read())
    failures = []
    # What stb_truetype reads besides the outlines: the character map,
    # metrics, kerning.
    for tag in ("cmap", "hhea", "hmtx", "maxp", "kern", "OS/2"):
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
    if "GPOS" in full:
        full_kerning, _ = kerning(full["GPOS"], kept)
        subset_kerning, others = kerning(subset["GPOS"], kept)
        if full_kerning != subset_kerning:
            failures.append("the kerning of kept glyphs differs")
        if not any(full_kerning):
            failures.append("no kerning pairs found")
        if others:
            failures.append("%d subtables besides kerning kept" % others)
    for g, (a, b) in enumerate(zip(full_glyphs, subset_glyphs)):
        if g in kept:
            # The same bytes; only zeros of alignment may follow.
            if b[:len(a)] != a or b[len(a):].strip(b"\0"):
                failures.append("glyph %d is not the original's bytes" % g)
        elif b:
            failures.append("glyph %d should be empty" % g)
    # A Modified Version may not be presented under the Reserved Font Name.
    count, strings = struct.unpack_from(">HH", subset["name"], 2)
    for i in range(count):
        platform, _, _, name_id, length, offset = struct.unpack_from(">6H", subset["name"], 6 + 12 * i)
        text = subset_font.decoded(platform, subset["name"][strings + offset:strings + offset + length])
        if name_id in subset_font.PRESENTED and "Liberation" in text:
            failures.append("name %d is %r" % (name_id, text))
    if subset_font.name_of(subset["name"], 1) != "Partivo Sans":
        failures.append("the family is %r" % subset_font.name_of(subset["name"], 1))
    for name_id in (0, 2, 5, 7, 13, 14):  # notices, style, version
        if subset_font.name_of(subset["name"], name_id) != subset_font.name_of(full["name"], name_id):
            failures.append("name %d differs from the original's" % name_id)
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
