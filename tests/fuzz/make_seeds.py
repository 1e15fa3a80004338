#!/usr/bin/python3
"""Writes the fuzzers' seed inputs in tests/fuzz/corpus/ (needs python3-pil).
The files are committed; run this only to make them again."""
import io
import os

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))


def write(folder, name, data):
    os.makedirs(os.path.join(HERE, "corpus", folder), exist_ok=True)
    with open(os.path.join(HERE, "corpus", folder, name), "wb") as f:
        f.write(data)


def png(image, **options):
    out = io.BytesIO()
    image.save(out, "PNG", **options)
    return out.getvalue()


descriptions = {
    "lf.txt": b"Title\nA line of text.\n\nLast line",
    "crlf.txt": b"One\r\nTwo\r\n\r\nThree\r\n",
    "lone-cr.txt": b"a\rb\r",
    "utf8-mark.txt": b"\xef\xbb\xbfZa\xc4\x8detek \xe2\x86\x92 konec\n",
    "utf16le.txt": b"\xff\xfe" + "Voda H\u2082O\r\n\U0001F600\n".encode("utf-16-le"),
    "utf16be.txt": b"\xfe\xff" + "Metan CH\u2084\n".encode("utf-16-be"),
    "invalid.txt": b"a\xffb\xc3\n\xed\xa0\x80\xf4\x90\x80\x80",
    "long-line.txt": b"x" * 17000 + b"\n" + "\u2192".encode() * 6000,
}
for name, data in descriptions.items():
    write("description", name, data)

rgb = Image.new("RGB", (3, 2))
rgb.putdata([(255, 0, 0), (0, 255, 0), (0, 0, 255), (1, 2, 3), (250, 250, 250), (0, 0, 0)])
write("png", "rgb-3x2.png", png(rgb))
palette = Image.new("P", (4, 4))
palette.putpalette([0, 0, 0, 255, 0, 255, 0, 0, 128, 255, 255, 0])
palette.putdata([0, 1, 2, 3] * 4)
write("png", "palette-4x4.png", png(palette))
write("png", "grey-2x2.png", png(Image.new("L", (2, 2), 128)))
write("png", "rgba-2x3.png", png(Image.new("RGBA", (2, 3), (10, 20, 30, 40))))
write("png", "grey16-2x2.png", png(Image.new("I;16", (2, 2), 1000)))
write("png", "bits1-8x2.png", png(Image.new("1", (8, 2), 1)))
with open(os.path.join(HERE, "..", "..", "assets", "thermometer.png"), "rb") as f:
    write("png", "thermometer.png", f.read())

arguments = {
    "chapter5": ["--chapter", "5", "--do", "steps:10,up:3,volume:400,steps:2", "--png", "o.png", "--json", "-"],
    "chapter2": ["--seed", "7", "--chapter", "2", "--molecule", "3", "--do", "press:10:10,move:40:30,release,flat"],
    "chapter7": ["--screen", "800x600", "--chapter", "7", "--do", "gravity:10,down:5,steps:100", "--quiet"],
    "chapter8": ["--chapter", "8", "--lattice", "2", "--json", "x.json"],
    "chapter6": ["--chapter", "6", "--steps", "1000000", "--do", "barrier,3d"],
    "equals": ["--chapter=3", ""],
    "empty": ["", "--chapter", "1"],
}
for name, args in arguments.items():
    write("render_args", name, "\n".join(args).encode())


# Small TrueType fonts, built here, that reach every part of the checks and
# the rasterizer: simple and composite glyphs (offsets, a scale, a 2x2
# matrix), short and long glyph locations, a character map of format 4
# (deltas and a glyph array) or 12, fewer long metrics than glyphs, and
# kerning by GPOS pairs (format 1 and 2) or by a 'kern' table.
import struct


def simple_glyph(contours):
    """contours: lists of (x, y, on_curve) in absolute units."""
    points = [p for c in contours for p in c]
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    out = struct.pack(">hhhhh", len(contours), min(xs), min(ys), max(xs), max(ys))
    end = -1
    for c in contours:
        end += len(c)
        out += struct.pack(">H", end)
    out += struct.pack(">H", 0)  # no instructions
    out += bytes(1 if p[2] else 0 for p in points)
    last = 0
    for x in xs:
        out += struct.pack(">h", x - last)
        last = x
    last = 0
    for y in ys:
        out += struct.pack(">h", y - last)
        last = y
    return out


def composite_glyph(parts, box):
    """parts: (glyph, dx, dy, transform) with transform None, a scale or a 2x2."""
    out = struct.pack(">hhhhh", -1, *box)
    for i, (glyph, dx, dy, transform) in enumerate(parts):
        flags = 0x0002  # offsets as x, y
        if i + 1 < len(parts):
            flags |= 0x0020
        words = not (-128 <= dx < 128 and -128 <= dy < 128)
        if words:
            flags |= 0x0001
        if isinstance(transform, float):
            flags |= 0x0008
        elif transform:
            flags |= 0x0080
        out += struct.pack(">HH", flags, glyph)
        out += struct.pack(">hh", dx, dy) if words else struct.pack(">bb", dx, dy)
        if isinstance(transform, float):
            out += struct.pack(">h", int(transform * 16384))
        elif transform:
            out += struct.pack(">hhhh", *(int(v * 16384) for v in transform))
    return out


def cmap_format4(segments):
    """segments: (start, end, delta or list of glyphs)."""
    segments = sorted(segments) + [(0xFFFF, 0xFFFF, 1)]
    n = len(segments)
    power = 1
    while power * 2 <= n:
        power *= 2
    log = power.bit_length() - 1
    ends = b"".join(struct.pack(">H", s[1]) for s in segments)
    starts = b"".join(struct.pack(">H", s[0]) for s in segments)
    deltas, ranges, array = b"", b"", b""
    for i, (start, end, glyphs) in enumerate(segments):
        if isinstance(glyphs, list):
            deltas += struct.pack(">h", 0)
            ranges += struct.pack(">H", 2 * (n - i) + len(array))
            array += b"".join(struct.pack(">H", g) for g in glyphs)
        else:
            deltas += struct.pack(">H", glyphs & 0xFFFF)
            ranges += struct.pack(">H", 0)
    body = ends + b"\0\0" + starts + deltas + ranges + array
    header = struct.pack(">HHHHHHH", 4, 14 + len(body), 0, 2 * n, 2 * power, log, 2 * n - 2 * power)
    return header + body


def cmap_format12(groups):
    body = b"".join(struct.pack(">III", *g) for g in groups)
    return struct.pack(">HHIII", 12, 0, 16 + len(body), 0, len(groups)) + body


def gpos_pairs():
    # Lookup 0: pair adjustment, subtable of format 1 (A then B: -80) and of
    # format 2 (class of C against class of A: +30).
    coverage1 = struct.pack(">HHH", 1, 1, 1)  # format 1: glyph 1
    pair_set = struct.pack(">HHh", 1, 2, -80)
    fmt1 = struct.pack(">HHHHHH", 1, 12 + len(pair_set), 4, 0, 1, 12)
    fmt1 = fmt1 + pair_set + coverage1
    coverage2 = struct.pack(">HHHHH", 2, 1, 3, 3, 0)  # format 2: glyph 3, index 0
    class1 = struct.pack(">HHHH", 1, 3, 1, 1)  # format 1: glyph 3 in class 1
    class2 = struct.pack(">HHHHH", 2, 1, 1, 1, 1)  # format 2: glyph 1 in class 1
    records = struct.pack(">hhhh", 0, 0, 0, 30)  # 2 x 2 classes
    at = 16 + len(records)
    fmt2 = struct.pack(">HHHHHHHH", 2, at + len(class1) + len(class2), 4, 0, at, at + len(class1), 2, 2)
    fmt2 = fmt2 + records + class1 + class2 + coverage2
    lookup = struct.pack(">HHHHH", 2, 0, 2, 10, 10 + len(fmt1)) + fmt1 + fmt2
    lookup_list = struct.pack(">HH", 1, 4) + lookup
    return struct.pack(">HHHHH", 1, 0, 10, 10, 10) + lookup_list


def kern_pairs():
    pairs = [(1, 2, -80), (3, 1, 30)]
    body = b"".join(struct.pack(">HHh", *p) for p in pairs)
    sub = struct.pack(">HHHHHHH", 0, 14 + len(body), 1, len(pairs), 12, 1, 0) + body
    return struct.pack(">HH", 0, 1) + sub


def font(long_locations=False, cmap_format=4, kerning="gpos"):
    square = [(100, 0, True), (100, 700, True), (500, 700, True), (500, 0, True)]
    glyphs = [
        simple_glyph([square, [(200, 100, True), (400, 100, True), (300, 500, True)]]),  # .notdef
        simple_glyph([[(0, 0, True), (300, 700, False), (600, 0, True)]]),  # A: a curve
        composite_glyph([(1, 10, 0, None), (0, 300, -200, 0.5)], (10, -200, 610, 700)),  # B
        composite_glyph([(1, 0, 0, (0.0, 1.0, -1.0, 0.0))], (-700, 0, 0, 600)),  # C: turned
        b"",  # space
    ]
    glyf, loca = b"", []
    for g in glyphs:
        loca.append(len(glyf))
        glyf += g + b"\0" * (len(g) % 2)
    loca.append(len(glyf))
    loca_bytes = b"".join(struct.pack(">I" if long_locations else ">H", o if long_locations else o // 2) for o in loca)
    n = len(glyphs)
    long_metrics = 3
    hmtx = b"".join(struct.pack(">Hh", 600, 0) for _ in range(long_metrics)) + b"\0\0" * (n - long_metrics)
    if cmap_format == 4:
        sub = cmap_format4([(0x20, 0x20, (4 - 0x20)), (0x41, 0x43, [1, 2, 3]), (0xFFFD, 0xFFFD, (0 - 0xFFFD))])
    else:
        sub = cmap_format12([(0x20, 0x20, 4), (0x41, 0x43, 1), (0x1F600, 0x1F600, 2)])
    cmap = struct.pack(">HHHHI", 0, 1, 3, 1 if cmap_format == 4 else 10, 12) + sub
    head = struct.pack(">HHIIIHHQQhhhhHHhhh", 1, 0, 0x10000, 0, 0x5F0F3CF5, 0, 1000, 0, 0,
                       -700, -200, 700, 700, 0, 8, 2, 1 if long_locations else 0, 0)
    hhea = struct.pack(">HHhhhHhhhhhhhhhhhH", 1, 0, 800, -200, 90, 600, 0, 0, 600, 1, 0, 0,
                       0, 0, 0, 0, 0, long_metrics)
    maxp = struct.pack(">IH", 0x00005000, n)
    tables = {"cmap": cmap, "glyf": glyf, "head": head, "hhea": hhea, "hmtx": hmtx,
              "loca": loca_bytes, "maxp": maxp}
    tables["GPOS" if kerning == "gpos" else "kern"] = gpos_pairs() if kerning == "gpos" else kern_pairs()
    tags = sorted(tables)
    offset = 12 + 16 * len(tags)
    directory, data = b"", b""
    for tag in tags:
        body = tables[tag]
        directory += struct.pack(">4sIII", tag.encode(), 0, offset + len(data), len(body))
        data += body + b"\0" * (-len(body) % 4)
    return struct.pack(">IHHHH", 0x00010000, len(tags), 0, 0, 0) + directory + data


write("font", "short-locations-gpos.ttf", font())
write("font", "long-locations-format12.ttf", font(long_locations=True, cmap_format=12))
write("font", "kern-table.ttf", font(kerning="kern"))

catalogues = {
    "slovenian.po": (
        '# A translator\'s comment\nmsgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n'
        '"Plural-Forms: nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3);\\n"\n\n'
        '#. for translators\n#: text/Texts.cpp\n#, c-format\nmsgid "Cannot open file %s"\nmsgstr "Datoteke %s ni mogo\xc4\x8de odpreti"\n\n'
        'msgctxt "button"\nmsgid "Close"\nmsgstr "Zapri"\n\n'
        'msgid "%d molecule"\nmsgid_plural "%d molecules"\nmsgstr[0] "%d molekula"\nmsgstr[1] "%d molekuli"\n'
        'msgstr[2] "%d molekule"\nmsgstr[3] "%d molekul"\n\n'
        '#, fuzzy\nmsgid "Old"\nmsgstr "Staro"\n\n#~ msgid "Gone"\n#~ msgstr "Ni ga"\n\n'
        'msgid ""\n"Two "\n"lines\\n\\t\\"quoted\\" \\x41\\101"\nmsgstr "Dve vrstici"\n').encode(),
    "errors.po": b'msgid "a"\nmsgstr[0] "b"\n\nmsgstr "no id"\n\nmsgid "x"\n\nbogus "y"\n"\\q"\n',
    "crlf.po": b'msgid ""\r\nmsgstr "Plural-Forms: nplurals=2; plural=n != 1;\\n"\r\n\r\nmsgid "One"\r\nmsgstr "Eins"\r\n',
}
for name, data in catalogues.items():
    write("po", name, data)

actions = {
    "pressure": "5\nsteps:10,up:3,volume:400,steps:2,down:1",
    "water": "21\npress:10:10,move:40:30,move:-5:900,release,flat,3d",
    "aggregation": "7\ngravity:10,down:5,steps:50,gravity:0,steps:5",
    "diffusion": "6\nbarrier,steps:20,barrier,3d",
    "lattice": "82\npress:1:1,move:300:200,release",
    "nacl": "9\npress:0:0,move:5:5",
    "substances": "1\nflat",
    "brownian": "3\nsteps:5,up:2,flat,steps:1",
}
for name, text in actions.items():
    write("render_actions", name, text.encode())
