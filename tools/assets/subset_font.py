#!/usr/bin/python3
"""Writes a copy of a TrueType font that keeps the outlines of the characters
the program can show (Latin with the accents of the program's languages and
of the test pseudo-language, punctuation, arrows, U+FFFD) and empties every
other glyph. Glyph numbers, metrics, kerning and the character map stay as
they are, so the kept characters draw exactly as with the whole font; the
page embeds these copies to stay small. The positioning lookups other than
kerning only place combining marks, which no text uses (the texts are
composed), so they are left empty.

A copy with fewer glyphs is a Modified Version under the fonts' licence,
which may not carry the Reserved Font Name: the copy is named Partivo Sans
(the name the page registers it under anyway), and says where it comes from
in its description. Copyright, licence and trademark notices stay.

    subset_font.py IN.ttf OUT.ttf
"""
import struct
import sys

KEEP = set(range(0x20, 0x7F)) | set(range(0xA0, 0x180)) | set(range(0x2010, 0x2030)) | {
    0x20AC, 0x2122, 0x2212, 0x2190, 0x2191, 0x2192, 0x2193, 0x25B2, 0x25BC, 0xFFFD}

PAIR_ADJUSTMENT = 2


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


def value_size(format_bits):
    return 2 * bin(format_bits).count("1")


def coverage_end(table, at):
    count = struct.unpack_from(">HH", table, at)[1]
    return at + 4 + (2 if struct.unpack_from(">H", table, at)[0] == 1 else 6) * count


def class_def_end(table, at):
    if struct.unpack_from(">H", table, at)[0] == 1:
        return at + 6 + 2 * struct.unpack_from(">H", table, at + 4)[0]
    return at + 4 + 6 * struct.unpack_from(">H", table, at + 2)[0]


def pair_subtable_end(table, at):
    """Where the data of a pair adjustment subtable at `at` ends."""
    form, coverage, format1, format2 = struct.unpack_from(">HHHH", table, at)
    ends = [coverage_end(table, at + coverage)]
    record = value_size(format1) + value_size(format2)
    if form == 1:
        count = struct.unpack_from(">H", table, at + 8)[0]
        ends.append(at + 10 + 2 * count)
        for pair_set in struct.unpack_from(">%dH" % count, table, at + 10):
            pairs = struct.unpack_from(">H", table, at + pair_set)[0]
            ends.append(at + pair_set + 2 + (2 + record) * pairs)
    else:
        class1, class2, count1, count2 = struct.unpack_from(">HHHH", table, at + 8)
        ends += [class_def_end(table, at + class1), class_def_end(table, at + class2),
                 at + 16 + record * count1 * count2]
    return max(ends)


def kerning_only(gpos):
    """The GPOS table with its pair adjustment lookups as they are and every
    other lookup without subtables: lookup numbers, scripts and features stay."""
    version, scripts, features, lookups = struct.unpack_from(">IHHH", gpos, 0)
    if version != 0x00010000:
        sys.exit("GPOS: only version 1.0 is known here")
    if not scripts < lookups or not features < lookups:
        sys.exit("GPOS: the lookup list is expected after the scripts and features")
    count = struct.unpack_from(">H", gpos, lookups)[0]
    offsets = struct.unpack_from(">%dH" % count, gpos, lookups + 2)
    body = bytearray()
    new_offsets = []
    for offset in offsets:
        at = lookups + offset
        kind, flag, subtables = struct.unpack_from(">HHH", gpos, at)
        new_offsets.append(2 + 2 * count + len(body))
        if kind != PAIR_ADJUSTMENT:
            body += struct.pack(">HHH", kind, flag & ~0x0010, 0)
            continue
        starts = [at + s for s in struct.unpack_from(">%dH" % subtables, gpos, at + 6)]
        first = min(starts)
        end = max(pair_subtable_end(gpos, s) for s in starts)
        head = 6 + 2 * subtables + (2 if flag & 0x0010 else 0)
        body += struct.pack(">HHH", kind, flag, subtables)
        body += struct.pack(">%dH" % subtables, *(head + s - first for s in starts))
        if flag & 0x0010:
            body += gpos[at + 6 + 2 * subtables:at + 8 + 2 * subtables]
        body += gpos[first:end]
        body += b"\0" * (len(body) % 2)
    return gpos[:lookups] + struct.pack(">H%dH" % count, count, *new_offsets) + bytes(body)


FAMILY = "Partivo Sans"
# Names under which a font is presented: family, unique ID, full name,
# PostScript name, typographic family, WWS family.
PRESENTED = {1, 3, 4, 6, 16, 21}
DESCRIPTION = 10


def decoded(platform, data):
    return data.decode("utf-16-be") if platform in (0, 3) else data.decode("mac_roman")


def encoded(platform, text):
    return text.encode("utf-16-be") if platform in (0, 3) else text.encode("mac_roman")


def renamed(name_table, original):
    """The name table with the presented names changed from `original` to
    FAMILY and the origin told in the description."""
    form, count, strings = struct.unpack_from(">HHH", name_table, 0)
    if form != 0:
        sys.exit("name: only format 0 is known here")
    full_name = name_of(name_table, 4).replace(original, FAMILY)
    records, data = [], bytearray()
    for i in range(count):
        platform, encoding, language, name_id, length, offset = struct.unpack_from(
            ">6H", name_table, 6 + 12 * i)
        text = decoded(platform, name_table[strings + offset:strings + offset + length])
        if name_id == 3:
            text = "Partivo: " + full_name
        elif name_id in PRESENTED:
            text = text.replace(original, FAMILY).replace(original.replace(" ", ""),
                                                          FAMILY.replace(" ", ""))
        elif name_id == DESCRIPTION:
            text = "Partivo's page subset of %s, with the characters the program shows. %s" % (
                original, text)
        raw = encoded(platform, text)
        records.append(struct.pack(">6H", platform, encoding, language, name_id, len(raw), len(data)))
        data += raw
    return struct.pack(">HHH", 0, count, 6 + 12 * count) + b"".join(records) + bytes(data)


def name_of(name_table, wanted):
    """The Windows English text of name `wanted`, or None."""
    count, strings = struct.unpack_from(">HH", name_table, 2)
    for i in range(count):
        platform, _, language, name_id, length, offset = struct.unpack_from(">6H", name_table, 6 + 12 * i)
        if (platform, language, name_id) == (3, 0x409, wanted):
            return decoded(platform, name_table[strings + offset:strings + offset + length])
    return None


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
    if "GPOS" in tables:
        tables["GPOS"] = kerning_only(tables["GPOS"])
    tables["name"] = renamed(tables["name"], name_of(tables["name"], 1))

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
