#!/usr/bin/python3
"""Writes a copy of a TrueType font that keeps the outlines of the characters
the program can show (Latin with its accents for the program's languages,
punctuation, U+FFFD) and empties every other glyph. Glyph numbers, metrics
and the character map stay as they are, so the kept characters draw exactly
as with the whole font; the page embeds these copies to stay small.

    subset_font.py IN.ttf OUT.ttf
"""
import struct
import sys

KEEP = set(range(0x20, 0x7F)) | set(range(0xA0, 0x250)) | set(range(0x2010, 0x2030)) | {
    0x20AC, 0x2122, 0x2212, 0x2190, 0x2192, 0x25B2, 0x25BC, 0xFFFD}


def tables_of(font):
    count = struct.unpack_from(">H", font, 4)[0]
    tables = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack_from(">4sIII", font, 12 + 16 * i)
        tables[tag.decode("latin-1")] = font[offset:offset + length]
    return struct.unpack_from(">I", font, 0)[0], tables


def glyphs_of_characters(cmap, characters):
    """Glyph numbers of the characters, from the Windows Unicode subtable."""
    count = struct.unpack_from(">H", cmap, 2)[0]
    for i in range(count):
        platform, encoding, offset = struct.unpack_from(">HHI", cmap, 4 + 8 * i)
        if (platform, encoding) in ((3, 1), (0, 3)) and struct.unpack_from(">H", cmap, offset)[0] == 4:
            break
    else:
        sys.exit("no format 4 Unicode character map")
    segments = struct.unpack_from(">H", cmap, offset + 6)[0] // 2
    ends = struct.unpack_from(">%dH" % segments, cmap, offset + 14)
    starts = struct.unpack_from(">%dH" % segments, cmap, offset + 16 + 2 * segments)
    deltas = struct.unpack_from(">%dh" % segments, cmap, offset + 16 + 4 * segments)
    range_base = offset + 16 + 6 * segments
    range_offsets = struct.unpack_from(">%dH" % segments, cmap, range_base)
    glyphs = set()
    for c in characters:
        for s in range(segments):
            if starts[s] <= c <= ends[s]:
                if range_offsets[s] == 0:
                    glyphs.add((c + deltas[s]) & 0xFFFF)
                else:
                    at = range_base + 2 * s + range_offsets[s] + 2 * (c - starts[s])
                    g = struct.unpack_from(">H", cmap, at)[0]
                    if g:
                        glyphs.add((g + deltas[s]) & 0xFFFF)
                break
    return glyphs


def components(glyph):
    """Glyph numbers a composite glyph is made of."""
    if len(glyph) < 10 or struct.unpack_from(">h", glyph, 0)[0] >= 0:
        return []
    found, at = [], 10
    while True:
        flags, index = struct.unpack_from(">HH", glyph, at)
        found.append(index)
        at += 4 + (4 if flags & 0x0001 else 2)
        if flags & 0x0008:
            at += 2
        elif flags & 0x0040:
            at += 4
        elif flags & 0x0080:
            at += 8
        if not flags & 0x0020:
            return found


def main():
    source, target = sys.argv[1], sys.argv[2]
    font = open(source, "rb").read()
    version, tables = tables_of(font)
    head = bytearray(tables["head"])
    long_loca = struct.unpack_from(">h", head, 50)[0] == 1
    glyph_count = struct.unpack_from(">H", tables["maxp"], 4)[0]
    loca = tables["loca"]
    if long_loca:
        offsets = struct.unpack_from(">%dI" % (glyph_count + 1), loca)
    else:
        offsets = [2 * o for o in struct.unpack_from(">%dH" % (glyph_count + 1), loca)]
    glyf = tables["glyf"]
    glyph = lambda g: glyf[offsets[g]:offsets[g + 1]]

    keep = {0} | glyphs_of_characters(tables["cmap"], KEEP)
    todo = list(keep)
    while todo:
        for part in components(glyph(todo.pop())):
            if part not in keep:
                keep.add(part)
                todo.append(part)

    new_glyf = bytearray()
    new_offsets = []
    for g in range(glyph_count):
        new_offsets.append(len(new_glyf))
        if g in keep:
            new_glyf += glyph(g)
            new_glyf += b"\0" * (-len(new_glyf) % 4)
    new_offsets.append(len(new_glyf))
    struct.pack_into(">h", head, 50, 1)  # long offsets
    struct.pack_into(">I", head, 8, 0)  # checkSumAdjustment: not checked by the reader
    tables["head"] = bytes(head)
    tables["glyf"] = bytes(new_glyf)
    tables["loca"] = struct.pack(">%dI" % len(new_offsets), *new_offsets)
    # Hinting programs: the rasterizer that draws these fonts does not run them.
    for tag in ("fpgm", "prep", "cvt ", "hdmx", "LTSH", "VDMX"):
        tables.pop(tag, None)
    # Glyph names are not read either: version 3 of the table has none.
    tables["post"] = struct.pack(">I", 0x00030000) + tables["post"][4:32]

    tags = sorted(tables)
    entry_selector = max(i for i in range(16) if 2 ** i <= len(tags))
    search_range = 16 * 2 ** entry_selector
    out = bytearray(struct.pack(">IHHHH", version, len(tags), search_range, entry_selector,
                                16 * len(tags) - search_range))
    offset = 12 + 16 * len(tags)
    body = bytearray()
    for tag in tags:
        data = tables[tag]
        padded = data + b"\0" * (-len(data) % 4)
        checksum = sum(struct.unpack(">%dI" % (len(padded) // 4), padded)) & 0xFFFFFFFF
        out += struct.pack(">4sIII", tag.encode("latin-1"), checksum, offset + len(body), len(data))
        body += padded
    open(target, "wb").write(bytes(out + body))


if __name__ == "__main__":
    main()
