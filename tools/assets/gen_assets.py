#!/usr/bin/python3
"""Draws every picture in assets/ from the code below.

Run it from anywhere:  tools/assets/gen_assets.py [name ...]
With no names it writes all images; names pick some (sprites, formulas,
gauges, lattice, glyphs, splash, icons). The output is byte-identical from run
to run: every random choice comes from a fixed seed and no PNG carries a
timestamp.

The sprite sheet, the formula strip, the gauge faces and the lattice
buttons are also drawn for
high-DPI screens, 2 and 3 times as large (name@2x.png, name@3x.png): the same
geometry scaled exactly, so every position and size there is k times the
one of the plain picture, drawn at that resolution, not enlarged.

The icon is drawn at every size menus ask for (icon-16.png to icon-256.png)
from the same circles it is written as, the scalable icon.svg.

The pictures with words in them (the formula strip, the manometer, the
lattice buttons, the splash) are also drawn in every language of
data/po/<code>.po, into assets/<code>/ ("languages"); a word longer than
its room is drawn smaller until it fits.

Only the Python standard library, PIL and zopfli (Debian's zopfli) are
needed: zopfli packs each file's pixel data in fewer bytes than zlib.
"""

import io
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import zlib

from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
LANGUAGES = ("sl", "de", "es", "fr")  # the catalogues the pictures are drawn for
FONT_REGULAR = os.path.join(ASSETS, "fonts", "DejaVuSans.ttf")
FONT_BOLD = os.path.join(ASSETS, "fonts", "DejaVuSans-Bold.ttf")

SS = 4  # supersampling factor for smooth shapes

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


# ---------------------------------------------------------------- helpers


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    return tuple(lerp(a, b, t) for a, b in zip(c1, c2))


def to8(c):
    return tuple(int(round(clamp(v, 0.0, 255.0))) for v in c)


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3 - 2 * t)


def normalize(v):
    n = math.sqrt(sum(a * a for a in v))
    return tuple(a / n for a in v)


def font(size, bold=False):
    return ImageFont.truetype(FONT_BOLD if bold else FONT_REGULAR, size)


SCALES = (1, 2, 3)  # the plain pictures and their high-DPI versions


def scaled(name, k):
    """File name of a picture drawn k times as large."""
    return name if k == 1 else name.replace(".png", "@%dx.png" % k)


# ------------------------------------------------------------ languages

LANG = None          # the language being drawn; None: English, into assets/
_catalogues = {}


def _po_strings(path):
    """msgid -> msgstr of a PO file: translated, not fuzzy, without context."""
    def unquote(s):
        out, i = [], 1
        while i < len(s) - 1:
            c = s[i]
            if c == "\\":
                i += 1
                c = {"n": "\n", "t": "\t"}.get(s[i], s[i])
            out.append(c)
            i += 1
        return "".join(out)
    table = {}
    with open(path, encoding="utf-8") as f:
        blocks = f.read().split("\n\n")
    for block in blocks:
        fields, key = {}, None
        fuzzy = False
        for line in block.splitlines():
            if line.startswith("#,") and "fuzzy" in line:
                fuzzy = True
            elif line.startswith('"') and key:
                fields[key] += unquote(line)
            elif not line.startswith("#") and " " in line:
                key, value = line.split(" ", 1)
                fields[key] = unquote(value)
        if not fuzzy and "msgctxt" not in fields and fields.get("msgid") and fields.get("msgstr"):
            table[fields["msgid"]] = fields["msgstr"]
    return table


def T(text):
    """The text in the language being drawn."""
    if LANG is None:
        return text
    if LANG not in _catalogues:
        _catalogues[LANG] = _po_strings(os.path.join(ROOT, "data", "po", LANG + ".po"))
    return _catalogues[LANG].get(text, text)


def fitting(text, size, bold, room):
    """The largest font up to `size` pixels in which `text` is at most `room` wide."""
    size = int(size)
    while size > 5 and font(size, bold).getlength(text) > room:
        size -= 1
    return font(size, bold)


def write_png(img, path, **options):
    # No text chunks, no time: the same picture gives the same bytes. The
    # page embeds these files, so the pixel data is packed as tightly as
    # zopfli can; the chunks, the palette and its order stay PIL's.
    out = io.BytesIO()
    img.save(out, format="PNG", optimize=False, compress_level=9, **options)
    png = out.getvalue()
    chunks, at = [], 8
    while at < len(png):
        length, kind = struct.unpack_from(">I4s", png, at)
        chunks.append((kind, png[at + 8:at + 8 + length]))
        at += 12 + length
    pixels = zlib.decompress(b"".join(data for kind, data in chunks if kind == b"IDAT"))
    with tempfile.NamedTemporaryFile() as plain:
        plain.write(pixels)
        plain.flush()
        packed = subprocess.run(["zopfli", "--zlib", "-c", plain.name], stdout=subprocess.PIPE,
                                check=True).stdout
    with open(path, "wb") as f:
        f.write(png[:8])
        for kind, data in chunks:
            if kind == b"IDAT":
                if packed is None:
                    continue
                data, packed = packed, None
            f.write(struct.pack(">I4s", len(data), kind) + data)
            f.write(struct.pack(">I", zlib.crc32(kind + data)))


def save(img, name):
    folder = ASSETS if LANG is None else os.path.join(ASSETS, LANG)
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, name)
    write_png(img, path)
    print("wrote", os.path.relpath(path, ROOT), img.size, img.mode)


def build_palette_image(rgb, groups, fixed, pad=True):
    """Turns an RGB picture into a palette picture.

    `fixed` is a list of colours that take the first palette entries and are
    kept exactly (index 0 is black). `groups` is a list of (pixels, count):
    each group's pixels (a list of (x, y)) are quantised on their own to at
    most `count` entries, so a group never borrows a colour of another group
    and no group can fall onto pure black by accident.
    """
    palette = list(fixed)
    index = {}
    w, h = rgb.size
    src = rgb.load()
    out = Image.new("P", (w, h), 0)
    dst = out.load()
    for x in range(w):
        for y in range(h):
            c = src[x, y]
            if c in fixed:
                dst[x, y] = fixed.index(c)
    for pixels, count in groups:
        if not pixels:
            continue
        strip = Image.new("RGB", (len(pixels), 1))
        strip.putdata([src[p] for p in pixels])
        q = strip.quantize(colors=count, method=Image.Quantize.MEDIANCUT,
                           dither=Image.Dither.NONE)
        qpal = q.getpalette()
        used = sorted(set(q.getdata()))
        remap = {}
        for u in used:
            col = tuple(qpal[3 * u:3 * u + 3])
            if col == BLACK:
                col = (1, 1, 1)
            key = col
            if key not in index:
                index[key] = len(palette)
                palette.append(col)
            remap[u] = index[key]
        qd = list(q.getdata())
        for p, u in zip(pixels, qd):
            dst[p] = remap[u]
    if len(palette) > 256:
        raise SystemExit("palette overflow: %d colours" % len(palette))
    flat = []
    for c in palette:
        flat.extend(c)
    if pad:
        flat.extend([0] * (768 - len(flat)))
    out.putpalette(flat)
    return out, len(palette)


def map_to_palette(img, palette):
    """Palette picture using exactly `palette` (at most 16 entries here):
    each pixel takes the nearest entry, so smoothing steps fall on colours
    chosen for them instead of on whatever a quantiser finds."""
    rgb = img.convert("RGB")
    src = list(rgb.getdata())
    cache = {}
    idx = []
    for c in src:
        i = cache.get(c)
        if i is None:
            best = None
            for j, p in enumerate(palette):
                dd = (c[0] - p[0]) ** 2 * 3 + (c[1] - p[1]) ** 2 * 4 + (c[2] - p[2]) ** 2 * 2
                if best is None or dd < best[0]:
                    best = (dd, j)
            i = cache[c] = best[1]
        idx.append(i)
    out = Image.new("P", rgb.size)
    flat = []
    for p in palette:
        flat.extend(p)
    out.putpalette(flat)
    out.putdata(idx)
    return out


# ---------------------------------------------------------- value noise


class Noise:
    """Smooth value noise; `period` makes it tile (in lattice cells)."""

    def __init__(self, seed, period=256):
        rng = random.Random(seed)
        self.period = period
        self.v = [rng.uniform(-1.0, 1.0) for _ in range(period * period)]

    def __call__(self, x, y):
        p = self.period
        xi = math.floor(x)
        yi = math.floor(y)
        fx = x - xi
        fy = y - yi
        ux = fx * fx * fx * (fx * (fx * 6 - 15) + 10)
        uy = fy * fy * fy * (fy * (fy * 6 - 15) + 10)
        x0 = xi % p
        y0 = yi % p
        x1 = (x0 + 1) % p
        y1 = (y0 + 1) % p
        v = self.v
        a = v[y0 * p + x0]
        b = v[y0 * p + x1]
        c = v[y1 * p + x0]
        d = v[y1 * p + x1]
        return (a + (b - a) * ux) + ((c + (d - c) * ux) - (a + (b - a) * ux)) * uy


def fbm(noise, x, y, octaves, gain=0.5, lac=2.0):
    s = 0.0
    amp = 1.0
    norm = 0.0
    for i in range(octaves):
        s += amp * noise(x + 17.3 * i, y - 9.1 * i)
        norm += amp
        amp *= gain
        x *= lac
        y *= lac
    return s / norm


# ------------------------------------------------------- the sprite sheet

SHEET_W, SHEET_H = 289, 556
BALL_Y = [1, 48, 89, 129, 166, 201, 234, 264, 291, 315]
BALL_X = [1, 46, 91]
BALL_W = 43
GRAIN_Y = [314, 392, 456, 507]
GRAIN_X = [1, 74]
GRAIN_W = 70
MASK_DX = 145
TILE = (8, 516, 37)
# Disc diameter of each size row: within a pixel of the nominal 44, 41, 38,
# 36, 34, 30, 28, 25, 22, but small enough to fit the 43-pixel-wide copy
# rectangle and the row's height, so no ball shows a cut edge. Only row 2
# (39 high, nominal 41) cannot fit: its 40-pixel disc loses its bottom row.
BALL_D = [43, 40, 38, 35, 33, 30, 28, 25, 22]
BALL_COLOURS = [(0, 0, 255), (255, 0, 0), (255, 0, 255)]
GRID_DARK_SIDE = (150, 160, 185)   # lines on the black half
GRID_LIGHT_SIDE = (170, 180, 205)  # lines on the white half


def ball_geometry(s):
    """Copy rectangle and disc of size row s (0-based) in cell coordinates.

    A ball is drawn with its rectangle's corner at centre - h + 1, so the
    disc's centre belongs at h - 1 inside the rectangle (continuous
    coordinates, pixel i covering [i, i+1)). The disc starts at the corner.
    """
    t0, t1 = BALL_Y[s], BALL_Y[s + 1]
    hgt = t1 - t0 - 2
    half = (t1 - t0) // 2
    d = BALL_D[s]
    r = d / 2.0
    return t0, hgt, half, d, r, (r, r)


def shade_ball(base, nx, ny):
    """Colour of a sphere point seen at (nx, ny) (unit disc, y down)."""
    rho2 = nx * nx + ny * ny
    if rho2 > 1.0:
        k = 1.0 / math.sqrt(rho2)
        nx *= k
        ny *= k
        rho2 = 1.0
    nz = math.sqrt(max(0.0, 1.0 - rho2))
    light = normalize((-0.60, -0.66, 0.42))
    half = normalize((light[0], light[1], light[2] + 1.0))
    diff = max(0.0, nx * light[0] + ny * light[1] + nz * light[2])
    c0 = light[2]  # the value at the disc's centre: full colour there
    if diff < c0:
        t = diff / c0
        k = 0.30 + 0.70 * (t ** 0.8)
        col = tuple(v * k for v in base)
        # deep shadow toward the lower right keeps a trace of hue, never black
        col = tuple(max(v, 18.0 if b > 0 else 0.0) for v, b in zip(col, base))
        col = (col[0] + 4, col[1] + 4, col[2] + 8)
    else:
        t = (diff - c0) / (1.0 - c0)
        col = mix(base, WHITE, 0.38 * t * t)
    spec = max(0.0, nx * half[0] + ny * half[1] + nz * half[2]) ** 70
    col = mix(col, WHITE, clamp(spec * 1.15))
    return col


def render_ball(base, d, k=1):
    """Returns (colours, inside) for a d x d disc, rows of pixels; k is the
    picture's scale (the rim is k pixels thick)."""
    r = d / 2.0
    n = SS
    colours = []
    inside = []
    for py in range(d):
        crow = []
        irow = []
        for px in range(d):
            acc = [0.0, 0.0, 0.0]
            cov = 0
            for sy in range(n):
                for sx in range(n):
                    x = px + (sx + 0.5) / n - r
                    y = py + (sy + 0.5) / n - r
                    if x * x + y * y <= r * r:
                        cov += 1
                        c = shade_ball(base, x / r, y / r)
                        for i in range(3):
                            acc[i] += c[i]
            if cov * 2 >= n * n:
                c = tuple(a / cov for a in acc)
                # thin light rim: the outermost pixel ring, strongest below right
                x = px + 0.5 - r
                y = py + 0.5 - r
                edge = r - math.sqrt(x * x + y * y)
                rim = clamp(1.0 - edge / (1.15 * k))
                side = 0.55 + 0.45 * clamp((x + y) / (1.4 * r) + 0.5)
                light_rim = mix(base, WHITE, 0.62)
                c = mix(c, light_rim, 0.55 * rim * side)
                crow.append(to8(c))
                irow.append(True)
            else:
                crow.append(None)
                irow.append(False)
        colours.append(crow)
        inside.append(irow)
    return colours, inside


def grain_shape(rng, room, radii, rag):
    """Radius function of a ragged lump about its own centre.

    `room` is the distance from that centre to the rectangle's left, right,
    top and bottom side; the outline stays a pixel inside them.
    """
    terms = []
    for k in range(2, 28):
        amp = rag * (1.0 / (k ** 0.85)) * rng.uniform(0.45, 1.0)
        if k > 12:
            amp *= 0.6
        terms.append((k, amp, rng.uniform(0, 2 * math.pi)))
    left, right, up, down = room
    rx, ry = radii

    def radius(theta):
        v = 1.0
        for k, amp, ph in terms:
            v += amp * math.sin(k * theta + ph)
        c = math.cos(theta)
        s = math.sin(theta)
        base = 1.0 / math.sqrt((c / rx) ** 2 + (s / ry) ** 2)
        r = base * v
        lim = 1e9
        if c > 1e-6:
            lim = min(lim, right / c)
        if c < -1e-6:
            lim = min(lim, left / -c)
        if s > 1e-6:
            lim = min(lim, down / s)
        if s < -1e-6:
            lim = min(lim, up / -s)
        lim -= 1.2
        # soft minimum: a lump pressed against the side stays rounded
        k = 1.6
        return -k * math.log(math.exp(-r / k) + math.exp(-lim / k))

    table = [radius(2 * math.pi * i / 2048) for i in range(2048)]

    def lookup(theta):
        f = (theta / (2 * math.pi)) % 1.0 * 2048
        i = int(f)
        t = f - i
        return table[i % 2048] * (1 - t) + table[(i + 1) % 2048] * t

    return lookup


def render_grain(kind, w, hgt, half, size_index, k=1):
    """Colours and coverage of one grain in its w x hgt copy rectangle, drawn
    k times as large (k w x k hgt pixels). Everything is reckoned in the
    plain picture's units; only the sampling is k times finer."""
    rng = random.Random(1000 + 10 * kind + size_index)
    # The grain is drawn with its rectangle's corner at centre - half, so its
    # collision circle is centred at (half, half). The largest size has less
    # room to the right than to the left; its lump sits 2 px left of that.
    rx, ry = {0: (32.5, 35.0), 1: (27.5, 28.5), 2: (22.5, 22.5)}[size_index]
    cx = min(float(half), w - 1.5 - rx)
    cy = min(float(half), hgt - 1.5 - ry)
    room = (cx, w - cx, cy, hgt - cy)
    mean = (rx + ry) / 2
    if kind == 0:
        rag = 0.12
        base_dark = (52, 24, 14)
        base_mid = (142, 72, 40)
        base_light = (214, 150, 104)
        freq = 0.075
    else:
        rag = 0.085
        base_dark = (44, 52, 70)
        base_mid = (112, 126, 150)
        base_light = (196, 208, 226)
        freq = 0.21
    radius = grain_shape(rng, room, (rx, ry), rag)
    noise_a = Noise(5000 + 31 * kind + size_index)
    noise_b = Noise(7000 + 31 * kind + size_index)
    light = normalize((-0.62, -0.70, 0.55))
    ox = rng.uniform(0, 50)
    oy = rng.uniform(0, 50)

    def height(x, y):
        dx = x - cx
        dy = y - cy
        rr = radius(math.atan2(dy, dx))
        q = math.sqrt(dx * dx + dy * dy) / max(rr, 1e-6)
        # the dome follows the smooth ellipse, not the ragged edge, so the
        # edge's wiggles do not streak the middle
        qe = math.sqrt((dx / rx) ** 2 + (dy / ry) ** 2)
        dome = math.sqrt(max(0.0, 1.0 - min(qe, 1.0) ** 2)) * mean * 0.9
        # large lumps
        lump = fbm(noise_a, x * 0.05 + ox, y * 0.05 + oy, 3) * mean * 0.25
        # creases: ridged noise, narrow dark valleys
        n = fbm(noise_b, x * freq + oy, y * freq + ox, 3 if kind == 0 else 2)
        if kind == 0:
            crease = -max(0.0, 1.0 - abs(n) * 3.2) ** 1.5
            depth = 7.0
        else:
            crease = -(1.0 - abs(n) * 2.2)
            depth = 1.4
        return dome + lump + crease * depth, q, n

    step = 1.0 / (SS * k)
    cols = []
    covs = []
    for py in range(hgt * k):
        crow = []
        vrow = []
        for px in range(w * k):
            acc = [0.0, 0.0, 0.0]
            cov = 0
            for sy in range(2):
                for sx in range(2):
                    x = (px + (sx + 0.5) / 2) / k
                    y = (py + (sy + 0.5) / 2) / k
                    h0, q, n = height(x, y)
                    hx, _, _ = height(x + step, y)
                    hy, _, _ = height(x, y + step)
                    gx = (hx - h0) / step
                    gy = (hy - h0) / step
                    nrm = normalize((-gx, -gy, 1.0))
                    diff = max(0.0, sum(a * b for a, b in zip(nrm, light)))
                    if kind == 0:
                        occl = clamp(1.0 - max(0.0, 1.0 - abs(n) * 3.2) * 1.1)
                    else:
                        occl = clamp(1.0 - (1.0 - abs(n) * 2.2) * 0.3)
                    t = clamp(diff * 0.95 + 0.08)
                    if t < 0.55:
                        c = mix(base_dark, base_mid, t / 0.55)
                    else:
                        c = mix(base_mid, base_light, (t - 0.55) / 0.45)
                    c = mix(base_dark, c, 0.35 + 0.65 * occl)
                    # darker toward the outline: the lump turns away
                    c = mix(c, base_dark, 0.45 * smoothstep(0.75, 1.0, q))
                    for i in range(3):
                        acc[i] += c[i]
            for sy in range(SS):
                for sx in range(SS):
                    x = (px + (sx + 0.5) / SS) / k - cx
                    y = (py + (sy + 0.5) / SS) / k - cy
                    if x * x + y * y <= radius(math.atan2(y, x)) ** 2:
                        cov += 1
            c = tuple(a / 4 for a in acc)
            c = tuple(max(v, 10.0) for v in c)
            crow.append(to8(c))
            vrow.append(cov * 2 >= SS * SS)
        cols.append(crow)
        covs.append(vrow)
    return cols, covs


def render_tile(k=1):
    """37 x 37 pale marble that repeats seamlessly: all waves fit the period.
    Drawn k times as large (37k x 37k pixels)."""
    n = 37
    rng = random.Random(4242)
    waves = []
    for _ in range(7):
        kx = rng.randint(-3, 3)
        ky = rng.randint(-3, 3)
        if kx == 0 and ky == 0:
            kx = 1
        waves.append((kx, ky, rng.uniform(0, 2 * math.pi), rng.uniform(0.4, 1.0) / math.hypot(kx, ky)))
    fine = []
    for _ in range(6):
        kx = rng.randint(-7, 7)
        ky = rng.randint(-7, 7)
        if kx == 0 and ky == 0:
            ky = 5
        fine.append((kx, ky, rng.uniform(0, 2 * math.pi), 0.18 / math.hypot(kx, ky)))
    pink = (248, 222, 234)
    lilac = (232, 221, 247)
    cream = (253, 247, 250)

    def value(x, y):
        t = 0.0
        for kx, ky, ph, a in waves:
            t += a * math.sin(2 * math.pi * (kx * x + ky * y) / n + ph)
        for kx, ky, ph, a in fine:
            t += a * math.sin(2 * math.pi * (kx * x + ky * y) / n + ph)
        return math.sin(2 * math.pi * (x + y) / n + 2.2 * t), t

    img = Image.new("RGB", (n * k, n * k))
    px = img.load()
    for y in range(n * k):
        for x in range(n * k):
            acc = [0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    v, t = value((x + (sx + 0.5) / SS) / k, (y + (sy + 0.5) / SS) / k)
                    # pink and lilac clouds, crossed by thin light veins
                    c = mix(lilac, pink, smoothstep(-0.9, 0.9, math.sin(1.7 * t + 0.6 * v)))
                    c = mix(c, cream, 0.75 * math.exp(-((v - 0.55) / 0.16) ** 2))
                    c = mix(c, (225, 210, 240), 0.45 * math.exp(-((v + 0.35) / 0.10) ** 2))
                    for i in range(3):
                        acc[i] += c[i]
            px[x, y] = to8(tuple(a / (SS * SS) for a in acc))
    return img


def make_sprites(k=1):
    """The sheet, or its version k times as large: every rectangle, disc and
    line at k times its place and size."""
    sheet = Image.new("RGB", (SHEET_W * k, SHEET_H * k), BLACK)
    d = ImageDraw.Draw(sheet)
    # the mask half is white
    d.rectangle([MASK_DX * k, 0, SHEET_W * k - 1, SHEET_H * k - 1], fill=WHITE)
    groups = {"blue": [], "red": [], "fuchsia": [], "grain0": [], "grain1": [], "tile": []}
    names = ["blue", "red", "fuchsia"]
    px = sheet.load()

    # balls and their masks
    for s in range(9):
        t0, hgt, half, dia, r, _ = ball_geometry(s)
        t0, hgt, dia = t0 * k, hgt * k, dia * k
        for c in range(3):
            cols, inside = render_ball(BALL_COLOURS[c], dia, k)
            x0 = BALL_X[c] * k
            for yy in range(min(dia, hgt)):
                for xx in range(min(dia, BALL_W * k)):
                    if inside[yy][xx]:
                        px[x0 + xx, t0 + yy] = cols[yy][xx]
                        groups[names[c]].append((x0 + xx, t0 + yy))
                        px[x0 + MASK_DX * k + xx, t0 + yy] = BLACK

    # dust grains and their masks
    for g in range(3):
        t0 = GRAIN_Y[g]
        hgt = GRAIN_Y[g + 1] - t0 - 2
        half = (GRAIN_Y[g + 1] - t0) // 2
        for kind in range(2):
            cols, covs = render_grain(kind, GRAIN_W, hgt, half, g, k)
            x0 = GRAIN_X[kind] * k
            for yy in range(hgt * k):
                for xx in range(GRAIN_W * k):
                    if covs[yy][xx]:
                        px[x0 + xx, t0 * k + yy] = cols[yy][xx]
                        groups["grain%d" % kind].append((x0 + xx, t0 * k + yy))
                        px[x0 + MASK_DX * k + xx, t0 * k + yy] = BLACK

    # grid lines, all outside the copy rectangles: a line through the plain
    # sheet's pixels x0..x1 (or y0..y1) covers k rows (columns) here
    def hline(y, x0, x1, col):
        d.rectangle([x0 * k, y * k, (x1 + 1) * k - 1, (y + 1) * k - 1], fill=col)

    def vline(x, y0, y1, col):
        d.rectangle([x * k, y0 * k, (x + 1) * k - 1, (y1 + 1) * k - 1], fill=col)

    for side, col in ((0, GRID_DARK_SIDE), (MASK_DX, GRID_LIGHT_SIDE)):
        right = side + BALL_X[2] + BALL_W  # 134 / 279
        for s in range(9):
            hline(BALL_Y[s] - 1, side, right, col)
        hline(BALL_Y[9] - 2, side, right, col)  # 313, closes the ball rows
        for c in range(3):
            vline(side + BALL_X[c] - 1, 0, BALL_Y[9] - 2, col)
        vline(right, 0, BALL_Y[9] - 2, col)
        gright = min(side + GRAIN_X[1] + GRAIN_W, SHEET_W - 1)
        for g in range(3):
            hline(GRAIN_Y[g] - 1, side, gright, col)
        hline(GRAIN_Y[3] - 1, side, gright, col)
        for kind in range(2):
            vline(side + GRAIN_X[kind] - 1, GRAIN_Y[0] - 1, GRAIN_Y[3] - 1, col)
        if side + GRAIN_X[1] + GRAIN_W < SHEET_W:
            vline(side + GRAIN_X[1] + GRAIN_W, GRAIN_Y[0] - 1, GRAIN_Y[3] - 1, col)

    # background tile with a frame around it
    tx, ty, tn = TILE
    hline(ty - 1, tx - 1, tx + tn, GRID_DARK_SIDE)
    hline(ty + tn, tx - 1, tx + tn, GRID_DARK_SIDE)
    vline(tx - 1, ty - 1, ty + tn, GRID_DARK_SIDE)
    vline(tx + tn, ty - 1, ty + tn, GRID_DARK_SIDE)
    tile = render_tile(k)
    sheet.paste(tile, (tx * k, ty * k))
    groups["tile"] = [(tx * k + x, ty * k + y) for y in range(tn * k) for x in range(tn * k)]

    fixed = [BLACK, WHITE, GRID_DARK_SIDE, GRID_LIGHT_SIDE]
    budget = [("blue", 56), ("red", 56), ("fuchsia", 56), ("grain0", 34),
              ("grain1", 34), ("tile", 12)]
    out, n = build_palette_image(sheet, [(groups[g], c) for g, c in budget], fixed)
    # the palette is padded to 256 entries, so the file is an 8-bit one
    save(out, scaled("sprites.png", k))
    return out


# ------------------------------------------------------------ gauge faces


class Big:
    """A drawing at SS times the final size, in final-pixel coordinates. With
    k > 1 the final picture is k times as large, drawn in the same
    coordinates (those of the plain picture)."""

    def __init__(self, w, h, bg, k=1):
        self.w, self.h, self.k = w, h, k
        self.s = SS * k  # pixels of the drawing per unit
        self.img = Image.new("RGB", (w * self.s, h * self.s), bg)
        self.d = ImageDraw.Draw(self.img)

    def box(self, x0, y0, x1, y1):
        # continuous box [x0, x1) x [y0, y1) in final pixels
        return [x0 * self.s, y0 * self.s, x1 * self.s - 1, y1 * self.s - 1]

    def rect(self, x0, y0, x1, y1, fill):
        self.d.rectangle(self.box(x0, y0, x1, y1), fill=fill)

    def ellipse(self, cx, cy, rx, ry, fill):
        self.d.ellipse(self.box(cx - rx, cy - ry, cx + rx, cy + ry), fill=fill)

    def circle(self, cx, cy, r, fill):
        self.ellipse(cx, cy, r, r, fill)

    def line(self, pts, fill, width):
        self.d.line([(x * self.s, y * self.s) for x, y in pts], fill=fill,
                    width=max(1, int(round(width * self.s))))

    def polygon(self, pts, fill=None, outline=None):
        self.d.polygon([(x * self.s, y * self.s) for x, y in pts], fill=fill, outline=outline)

    def text(self, x, y, s, size, fill, bold=False, anchor="la"):
        self.d.text((x * self.s, y * self.s), s, font=font(size * self.s, bold), fill=fill, anchor=anchor)

    def down(self):
        return self.img.resize((self.w * self.k, self.h * self.k), Image.BOX)


def text_1x(img, x, y, s, size, fill, bold=False, anchor="la", k=1):
    """Lettering drawn at the final size, hinted: crisper than downscaled.
    (x, y) and size are in the plain picture's units, k its scale."""
    ImageDraw.Draw(img).text((x * k, y * k), s, font=font(size * k, bold), fill=fill, anchor=anchor)


def block(px, x, y, k):
    """The k x k pixels that stand for the plain picture's pixel (x, y)."""
    return [(x * k + i, y * k + j) for j in range(k) for i in range(k)]


def put(px, x, y, colour, k):
    for p in block(px, x, y, k):
        px[p] = colour


def make_thermometer(k=1):
    w, h = 43, 163
    ink = BLACK
    glass = (228, 240, 248)
    b = Big(w, h, WHITE, k)
    cx = 22.0
    # tube: glass inside x 14..29, outline one pixel each side, round top
    # whose outline passes y = 3 on the axis
    b.circle(cx, 12.0, 9.0, ink)
    b.rect(13, 12, 31, 136, ink)
    b.circle(cx, 142.5, 13.5, ink)  # bulb glass, 1.5 px so a black core stays
    b.circle(cx, 12.0, 8.0, glass)
    b.rect(14, 12, 30, 136, glass)
    b.circle(cx, 142.5, 12.0, glass)
    # a highlight on the glass
    b.rect(16, 12, 17.5, 128, (250, 253, 255))
    b.circle(cx, 12.0, 0.01, glass)
    # the red liquid in the bulb, with a darker lower edge for roundness
    b.circle(cx, 142.5, 9.75, (190, 0, 0))
    b.circle(cx - 0.5, 142.0, 9.25, (255, 0, 0))
    b.circle(cx - 3.5, 139.0, 2.2, (255, 150, 150))
    # scale: 0 at the column's rest height, 10 at full scale
    # (the column's top is at 127 - Round(value x 118))
    for i in range(21):
        y = 127 - int(round(i * 5.9))
        ln = 7 if i % 10 == 0 else 5 if i % 2 == 0 else 3
        b.rect(32, y, 32 + ln, y + 1, ink)
        b.rect(11 - ln, y, 11, y + 1, ink)
    img = b.down()
    px = img.load()
    # binding landmarks, exact after the smoothing
    for x in range(14, 30):
        for y in range(16, 128):
            if x not in (16, 17):
                put(px, x, y, glass, k)
    for y in range(12, 128):
        put(px, 13, y, ink, k)
        put(px, 30, y, ink, k)
    put(px, 22, 3, ink, k)
    put(px, 21, 3, ink, k)
    for y in range(4, 12):
        for p in block(px, 22, y, k):
            px[p] = glass if px[p] != ink else ink
    for y in range(133, 152):
        put(px, 22, y, (255, 0, 0), k)
    snap_ink(img)
    pal = [WHITE, BLACK, (255, 0, 0), glass, (250, 253, 255), (190, 0, 0),
           (255, 150, 150), (64, 64, 64), (128, 128, 128), (192, 192, 192),
           (150, 158, 165), (225, 120, 120), (120, 70, 72), (236, 246, 252)]
    save(map_to_palette(img, pal), scaled("thermometer.png", k))


def snap_ink(img, limit=0.55):
    """Smoothed outlines keep a black core: grey pixels that are mostly ink
    become pure black, the lighter fringe stays for smoothness."""
    px = img.load()
    w, h = img.size
    for y in range(h):
        for x in range(w):
            r, g, b = px[x, y]
            if max(r, g, b) - min(r, g, b) < 24 and (r + g + b) / 765.0 < 1.0 - limit:
                px[x, y] = BLACK


def bevel(img, x0, y0, x1, y1, raised=True, depth=1, k=1):
    """Bevelled edge of a box given by inclusive corners, in the plain
    picture's pixels; k times as deep in a picture k times as large."""
    d = ImageDraw.Draw(img)
    hi, lo = (WHITE, (128, 128, 128)) if raised else ((128, 128, 128), WHITE)
    x0, y0, x1, y1 = x0 * k, y0 * k, x1 * k + k - 1, y1 * k + k - 1
    for i in range(depth * k):
        d.line([(x0 + i, y1 - i), (x0 + i, y0 + i), (x1 - i, y0 + i)], fill=hi)
        d.line([(x0 + i, y1 - i), (x1 - i, y1 - i), (x1 - i, y0 + i)], fill=lo)


def make_manometer(k=1):
    w, h = 100, 89
    grey = (192, 192, 192)
    yellow = (255, 236, 64)
    px0, py0 = 48, 51  # pivot
    R = 42
    span = 1.23
    b = Big(w, h, grey, k)
    # fan: a sector a little wider than the needle's sweep
    edge = span + 0.12
    pts = [(px0 + 0.5, py0 + 0.5)]
    for i in range(121):
        a = edge - 2 * edge * i / 120
        pts.append((px0 + 0.5 - (R + 0.5) * math.sin(a), py0 + 0.5 - (R + 0.5) * math.cos(a)))
    b.polygon(pts, fill=BLACK)
    inner = [(px0 + 0.5, py0 - 0.9)]
    for i in range(121):
        a = edge - 2 * edge * i / 120
        inner.append((px0 + 0.5 - (R - 0.6) * math.sin(a), py0 + 0.5 - (R - 0.6) * math.cos(a)))
    b.polygon(inner, fill=yellow)
    # ticks: 11 along the sweep, just beyond the needle's tip
    for i in range(21):
        a = span - 2 * span * i / 20
        r0 = R - (5.5 if i % 10 == 0 else 4.0 if i % 2 == 0 else 2.6)
        p0 = (px0 + 0.5 - r0 * math.sin(a), py0 + 0.5 - r0 * math.cos(a))
        p1 = (px0 + 0.5 - (R - 0.8) * math.sin(a), py0 + 0.5 - (R - 0.8) * math.cos(a))
        b.line([p0, p1], BLACK, 1.0 if i % 2 == 0 else 0.8)
    # the pivot's hub
    b.circle(px0 + 0.5, py0 + 0.5, 3.2, BLACK)
    b.circle(px0 + 0.5, py0 + 0.5, 1.6, (110, 110, 110))
    img = b.down()
    d = ImageDraw.Draw(img)
    # panel edges and the divider under the dial
    bevel(img, 0, 0, w - 1, h - 1, raised=True, depth=2, k=k)
    d.rectangle([6 * k, 61 * k, (w - 6) * k - 1, 62 * k - 1], fill=(128, 128, 128))
    d.rectangle([6 * k, 62 * k, (w - 6) * k - 1, 63 * k - 1], fill=WHITE)
    d.text((4 * k, 55 * k), T("MIN"), font=fitting(T("MIN"), 9 * k, True, 25 * k), fill=BLACK, anchor="ls")
    d.text(((w - 4) * k, 55 * k), T("MAX"), font=fitting(T("MAX"), 9 * k, True, 25 * k), fill=BLACK,
           anchor="rs")
    d.text((w // 2 * k, 76 * k), T("PRESSURE"), font=fitting(T("PRESSURE"), 11 * k, True, 90 * k),
           fill=(0, 0, 255), anchor="mm")
    p = img.load()
    put(p, px0, py0, BLACK, k)
    put(p, px0, py0 - R, BLACK, k)
    pal = [grey, BLACK, WHITE, (128, 128, 128), yellow, (0, 0, 255),
           (64, 64, 64), (96, 96, 96), (160, 160, 160), (224, 224, 224),
           (191, 177, 48), (128, 118, 32), (64, 59, 16), (96, 96, 216),
           (144, 144, 204), (110, 110, 110)]
    save(map_to_palette(img, pal), scaled("manometer.png", k))


# ------------------------------------------------------- formula strip

FORMULA_X = [0, 78, 160, 215, 275, 424, 570, 719]
FORMULA_W = [78, 82, 55, 63, 149, 146, 150, 1]
FORMULA_H = 147
FUCHSIA_RAMP = [(90, 0, 100), (150, 0, 160), (205, 0, 210), (255, 0, 255),
                (255, 120, 255), (255, 205, 255)]
STRIP_PALETTE = [WHITE, BLACK, (64, 64, 64), (112, 112, 112), (160, 160, 160),
                 (200, 200, 200), (232, 232, 232)] + FUCHSIA_RAMP + [
                 (255, 170, 255), (235, 150, 235), (120, 60, 125)]


def draw_formula(img, cx, y, parts, size=13, sub=9, k=1):
    """Writes a formula like C6H6 with real subscripts, centred on cx; y is
    the baseline (in the plain picture's units; k is the picture's scale)."""
    big = font(size * k, True)
    small = font(sub * k, True)
    width = sum((small if s else big).getlength(t) for t, s in parts)
    x = cx * k - width / 2.0
    d = ImageDraw.Draw(img)
    for t, s in parts:
        f = small if s else big
        d.text((round(x), y * k + (3 * k if s else 0)), t, font=f, fill=BLACK, anchor="ls")
        x += f.getlength(t)


def parse_formula(text):
    return [(ch, ch.isdigit()) for ch in text]


def caption(img, cx, y, text, size=10, k=1):
    """A name under a picture, in the language being drawn, within the picture's width."""
    text = T(text)
    f = fitting(text, size * k, True, (2 * cx - 2) * k)
    ImageDraw.Draw(img).text((cx * k, y * k), text, font=f, fill=BLACK, anchor="ms")


class Structure:
    """A flat structural formula: atoms are letters, bonds are lines that
    stop short of the letters."""

    def __init__(self, w, h, k=1):
        self.big = Big(w, h, WHITE, k)
        self.k = k
        self.atoms = []

    def atom(self, x, y, sym):
        self.atoms.append((x, y, sym))
        return (x, y)

    def bond(self, a, b, order=1, gap_a=5.2, gap_b=5.2, inner_side=None):
        (x0, y0), (x1, y1) = a, b
        dx, dy = x1 - x0, y1 - y0
        L = math.hypot(dx, dy)
        ux, uy = dx / L, dy / L
        p0 = (x0 + ux * gap_a, y0 + uy * gap_a)
        p1 = (x1 - ux * gap_b, y1 - uy * gap_b)
        if order == 1:
            self.big.line([p0, p1], BLACK, 1.0)
        elif inner_side is None:
            nx, ny = -uy * 1.3, ux * 1.3
            self.big.line([(p0[0] + nx, p0[1] + ny), (p1[0] + nx, p1[1] + ny)], BLACK, 0.9)
            self.big.line([(p0[0] - nx, p0[1] - ny), (p1[0] - nx, p1[1] - ny)], BLACK, 0.9)
        else:
            # ring double bond: the second line inside the ring, shorter
            self.big.line([p0, p1], BLACK, 1.0)
            cx, cy = inner_side
            nx, ny = -uy, ux
            if (cx - x0) * nx + (cy - y0) * ny < 0:
                nx, ny = -nx, -ny
            off = 2.6
            q0 = (p0[0] + nx * off + ux * 1.6, p0[1] + ny * off + uy * 1.6)
            q1 = (p1[0] + nx * off - ux * 1.6, p1[1] + ny * off - uy * 1.6)
            self.big.line([q0, q1], BLACK, 0.9)

    def render(self, size=11):
        img = self.big.down()
        d = ImageDraw.Draw(img)
        k = self.k
        f = font(size * k, True)
        for x, y, sym in self.atoms:
            d.text((round(x * k), round(y * k)), sym, font=f, fill=BLACK, anchor="mm")
        return img


def benzene(w, k=1):
    st = Structure(w, FORMULA_H, k)
    cx, cy, rc, rh = w / 2.0, 50.0, 19.5, 33.0
    cs, hs = [], []
    for i in range(6):
        a = i * math.pi / 3  # vertices left and right: crisp flat top and bottom
        cs.append(st.atom(cx + rc * math.cos(a), cy - rc * math.sin(a), "C"))
        hs.append(st.atom(cx + rh * math.cos(a), cy - rh * math.sin(a), "H"))
    for i in range(6):
        st.bond(cs[i], cs[(i + 1) % 6], order=2 if i % 2 == 1 else 1, inner_side=(cx, cy),
                gap_a=4.4, gap_b=4.4)
        st.bond(cs[i], hs[i], gap_a=4.4, gap_b=4.2)
    img = st.render(size=10)
    draw_formula(img, w / 2.0, 106, parse_formula("C6H6"), k=k)
    caption(img, w / 2.0, 123, "BENZENE", k=k)
    return img


def ethane(w, k=1):
    st = Structure(w, FORMULA_H, k)
    cx, cy = w / 2.0, 50.0
    c1 = st.atom(cx - 12.5, cy, "C")
    c2 = st.atom(cx + 12.5, cy, "C")
    st.bond(c1, c2)
    for c, sx in ((c1, -1), (c2, 1)):
        for hx, hy in ((c[0], cy - 20), (c[0], cy + 20), (c[0] + sx * 20, cy)):
            h = st.atom(hx, hy, "H")
            st.bond(c, h, gap_b=4.8)
    img = st.render()
    draw_formula(img, w / 2.0, 106, parse_formula("C2H6"), k=k)
    caption(img, w / 2.0, 123, "ETHANE", k=k)
    return img


def water(w, k=1):
    st = Structure(w, FORMULA_H, k)
    cx, cy = w / 2.0, 40.0
    o = st.atom(cx, cy, "O")
    half = math.radians(104.5 / 2)
    L = 25.0
    for sx in (-1, 1):
        h = st.atom(cx + sx * L * math.sin(half), cy + L * math.cos(half), "H")
        st.bond(o, h, gap_a=5.6, gap_b=4.8)
    img = st.render()
    draw_formula(img, w / 2.0, 106, parse_formula("H2O"), k=k)
    caption(img, w / 2.0, 123, "WATER", k=k)
    return img


def methane(w, k=1):
    st = Structure(w, FORMULA_H, k)
    cx, cy = w / 2.0, 50.0
    c = st.atom(cx, cy, "C")
    for dx, dy in ((0, -20), (0, 20), (-20, 0), (20, 0)):
        h = st.atom(cx + dx, cy + dy, "H")
        st.bond(c, h, gap_b=4.8)
    img = st.render()
    draw_formula(img, w / 2.0, 106, parse_formula("CH4"), k=k)
    caption(img, w / 2.0, 123, "METHANE", k=k)
    return img


def shaded_ball(big, cx, cy, r, ramp=None):
    """A small lit sphere for palette pictures: drawn at SS x, in rings of
    shade, lit from the upper left."""
    ramp = ramp or FUCHSIA_RAMP
    img = big.img
    px = img.load()
    n = big.s
    x0 = int((cx - r - 1) * n)
    x1 = int((cx + r + 1) * n) + 1
    y0 = int((cy - r - 1) * n)
    y1 = int((cy + r + 1) * n) + 1
    for y in range(max(0, y0), min(img.height, y1)):
        for x in range(max(0, x0), min(img.width, x1)):
            dx = (x + 0.5) / n - cx
            dy = (y + 0.5) / n - cy
            if dx * dx + dy * dy > r * r:
                continue
            if dx * dx + dy * dy > (r - 0.9) ** 2:
                px[x, y] = ramp[0]
                continue
            nx, ny = dx / r, dy / r
            nz = math.sqrt(max(0.0, 1 - nx * nx - ny * ny))
            L = normalize((-0.55, -0.65, 0.52))
            dif = max(0.0, nx * L[0] + ny * L[1] + nz * L[2])
            spec = max(0.0, nx * -0.3 + ny * -0.36 + nz * 0.88) ** 24
            v = dif * 0.95 + spec * 0.9
            i = min(len(ramp) - 1, int(v * (len(ramp) - 0.2)))
            px[x, y] = ramp[max(1, i)]


def dashed(big, p0, p1, colour, width=1.0, on=3.0, off=2.0, phase=0.0):
    (x0, y0), (x1, y1) = p0, p1
    L = math.hypot(x1 - x0, y1 - y0)
    if L == 0:
        return
    ux, uy = (x1 - x0) / L, (y1 - y0) / L
    t = -phase
    while t < L:
        a = max(t, 0.0)
        b = min(t + on, L)
        if b > a:
            big.line([(x0 + ux * a, y0 + uy * a), (x0 + ux * b, y0 + uy * b)], colour, width)
        t += on + off


def unit_cell(w, h, kind, edge, top, ball_r, bg=WHITE, depth_ink=(128, 128, 128), k=1):
    """Cubic unit cell in oblique (cabinet) view on a Big drawing, its front
    face `edge` wide, its highest point near `top`."""
    b = Big(w, h, bg, k)
    a = float(edge)
    k = 0.42  # receding edges at 40 degrees, shortened
    dxz, dyz = a * k * math.cos(math.radians(40)), -a * k * math.sin(math.radians(40))
    ox = (w - a - dxz) / 2.0
    oy = top + ball_r - dyz  # front face top y

    def P(x, y, z):
        # x right, y up, z into the picture; unit cube corners 0..1
        return (ox + x * a + z * dxz, oy + (1 - y) * a + z * dyz)

    corners = [(x, y, z) for x in (0, 1) for y in (0, 1) for z in (0, 1)]
    edges = []
    for c in corners:
        for i in range(3):
            if c[i] == 0:
                d = list(c)
                d[i] = 1
                edges.append((c, tuple(d)))
    hidden_corner = (0, 0, 1)  # the back lower left corner is hidden in this view
    balls = list(corners)
    lines = []
    if kind == "body":
        balls.append((0.5, 0.5, 0.5))
        for c in corners:
            lines.append(((0.5, 0.5, 0.5), c))
    if kind == "face":
        balls += [(0.5, 0.5, 0), (0.5, 0.5, 1), (0, 0.5, 0.5), (1, 0.5, 0.5),
                  (0.5, 0, 0.5), (0.5, 1, 0.5)]
        for axis in range(3):
            for v in (0, 1):
                quad = [c for c in corners if c[axis] == v]
                p = quad[0]
                q = [c for c in quad if all(c[i] != p[i] for i in range(3) if i != axis)][0]
                r_, s_ = [c for c in quad if c not in (p, q)]
                lines.append((p, q))
                lines.append((r_, s_))
    for c0, c1 in edges:
        back = hidden_corner in (c0, c1)
        dashed(b, P(*c0), P(*c1), depth_ink if back else BLACK, 1.0, 3.2, 2.2)
    for c0, c1 in lines:
        dashed(b, P(*c0), P(*c1), (112, 112, 112), 0.9, 2.2, 2.0)
    # balls back to front, the far ones a little smaller
    for x, y, z in sorted(balls, key=lambda c: (-c[2], c[1], c[0])):
        px, py = P(x, y, z)
        shaded_ball(b, px, py, ball_r * (1.0 - 0.12 * z))
    return b


def formula_cell(w, kind, label, k=1):
    img = unit_cell(w, FORMULA_H, kind, 78, 6, 8.2, k=k).down()
    caption(img, w / 2.0, 133, label, size=9, k=k)
    return img


def make_formulas(k=1):
    strip = Image.new("RGB", (721 * k, 149 * k), WHITE)
    # each picture keeps out of the columns its slice shares with a neighbour
    pics = [
        (0, 78, benzene(78, k)),
        (78, 82, ethane(82, k)),
        (160, 55, water(55, k)),
        (215, 60, methane(60, k)),
        (278, 146, formula_cell(146, "simple", "SIMPLE CUBIC", k)),
        (424, 146, formula_cell(146, "body", "BODY CENTRED CUBIC", k)),
        (570, 149, formula_cell(149, "face", "FACE CENTRED CUBIC", k)),
    ]
    for x, w, img in pics:
        strip.paste(img.crop((0, 0, w * k, FORMULA_H * k)), (x * k, 0))
    save(map_to_palette(strip, STRIP_PALETTE), scaled("formulas.png", k))


# ------------------------------------------------------ lattice buttons

BUTTON_FACE = (236, 236, 236)  # smoothing is done against this, then it becomes transparent


def make_lattice_buttons(k=1):
    """The lattice buttons' pictures; at k > 1 for buttons that grow with a
    large display, drawn at that size (the words too), not enlarged."""
    specs = [("lattice-simple.png", 87, 117, "simple", ["SIMPLE", "CUBIC"]),
             ("lattice-body.png", 93, 123, "body", ["BODY CENTRED", "CUBIC"]),
             ("lattice-face.png", 96, 124, "face", ["FACE CENTRED", "CUBIC"])]
    pal = [BUTTON_FACE, BLACK, (64, 64, 64), (112, 112, 112), (150, 150, 150),
           (190, 190, 190), (215, 215, 215)] + FUCHSIA_RAMP + [(0, 0, 128), (96, 96, 168), (168, 168, 208)]
    for name, w, h, kind, lines in specs:
        edge = min(w - 36, 58)
        img = unit_cell(w, h, kind, edge, 4, 6.6, bg=BUTTON_FACE, k=k).down()
        d = ImageDraw.Draw(img)
        y = h - 20
        for i, t in enumerate(T("\n".join(lines)).split("\n")):
            d.text((w * k / 2.0, (y + 11 * i) * k), t, font=fitting(t, 10 * k, True, (w - 4) * k),
                   fill=(0, 0, 128), anchor="ms")
        out = map_to_palette(img, pal)
        out.info["transparency"] = 0
        folder = ASSETS if LANG is None else os.path.join(ASSETS, LANG)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, scaled(name, k))
        write_png(out, path, transparency=0)
        print("wrote", os.path.relpath(path, ROOT), out.size, out.mode)


# -------------------------------------------------------------- glyphs


def rgba_big(w, h):
    img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def gradient_fill(mask, top, bottom, y0, y1):
    """RGBA layer: a vertical gradient from `top` to `bottom` under `mask`."""
    w, h = mask.size
    layer = Image.new("RGBA", (w, h))
    px = layer.load()
    for y in range(h):
        t = clamp((y - y0) / float(max(1, y1 - y0)))
        c = to8(mix(top, bottom, t))
        for x in range(w):
            px[x, y] = c + (255,)
    layer.putalpha(mask)
    return layer


def arrow_glyph(direction):
    w, h = 20, 16
    # arrow pointing right, mirrored for Back
    pts = [(2.5, 5.5), (10.5, 5.5), (10.5, 1.5), (18.0, 8.0), (10.5, 14.5), (10.5, 10.5), (2.5, 10.5)]
    if direction < 0:
        pts = [(w - x, y) for x, y in pts]
    big = [(x * SS, y * SS) for x, y in pts]
    outline = Image.new("L", (w * SS, h * SS), 0)
    ImageDraw.Draw(outline).polygon(big, fill=255)
    # grow the shape by one pixel for a dark rim
    rim = outline.filter(ImageFilter.MaxFilter(2 * SS - 1 if SS % 2 else 2 * SS + 1))
    inner = outline
    dark = Image.new("RGBA", rim.size, (10, 40, 110, 255))
    dark.putalpha(rim)
    fill = gradient_fill(inner, (120, 200, 255), (0, 70, 200), 1.5 * SS, 14.5 * SS)
    img = Image.alpha_composite(dark, fill)
    # a soft light streak along the upper half
    shine = Image.new("L", rim.size, 0)
    sd = ImageDraw.Draw(shine)
    sd.polygon([(x, min(y, 7.6 * SS)) for x, y in big], fill=70)
    shine = Image.composite(shine, Image.new("L", rim.size, 0), inner)
    white = Image.new("RGBA", rim.size, (255, 255, 255, 255))
    white.putalpha(shine)
    img = Image.alpha_composite(img, white)
    return img.resize((w, h), Image.BOX)


def about_glyph(enabled):
    n = 20
    img, d = rgba_big(n, n)
    c = n * SS / 2.0
    r = 8.8 * SS
    if enabled:
        rim, top, bottom, letter = (10, 40, 110, 255), (110, 180, 255), (0, 60, 190), (255, 255, 255, 255)
    else:
        rim, top, bottom, letter = (128, 128, 128, 255), (222, 222, 222), (190, 190, 190), (255, 255, 255, 255)
    d.ellipse([c - r - SS, c - r - SS, c + r + SS, c + r + SS], fill=rim)
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).ellipse([c - r, c - r, c + r, c + r], fill=255)
    img = Image.alpha_composite(img, gradient_fill(mask, top, bottom, c - r, c + r))
    d = ImageDraw.Draw(img)
    # the "i": a dot and a stem with a small foot
    u = SS
    d.ellipse([c - 1.6 * u, 3.6 * u, c + 1.6 * u, 6.8 * u], fill=letter)
    d.rectangle([c - 1.4 * u, 8.2 * u, c + 1.4 * u, 15.4 * u], fill=letter)
    d.rectangle([c - 2.6 * u, 8.2 * u, c + 0.0 * u, 9.4 * u], fill=letter)
    d.rectangle([c - 2.8 * u, 14.2 * u, c + 2.8 * u, 15.6 * u], fill=letter)
    return img.resize((n, n), Image.BOX)


def make_glyphs():
    save(arrow_glyph(-1), "arrow-back.png")
    save(arrow_glyph(1), "arrow-forward.png")
    both = Image.new("RGBA", (40, 20), (0, 0, 0, 0))
    both.paste(about_glyph(True), (0, 0))
    both.paste(about_glyph(False), (20, 0))
    save(both, "about.png")


# ------------------------------------------------------ splash and icon


def paint_ball(img, cx, cy, r, base, shadow=True):
    """A shaded ball on an RGB(A) picture drawn at its final scale (callers
    draw at SS x and shrink): same lighting as the sprites."""
    px = img.load()
    has_alpha = img.mode == "RGBA"
    x0, x1 = int(cx - r - 2), int(cx + r + 2)
    y0, y1 = int(cy - r - 2), int(cy + r + 2)
    for y in range(max(0, y0), min(img.height, y1 + 1)):
        for x in range(max(0, x0), min(img.width, x1 + 1)):
            dx = (x + 0.5 - cx) / r
            dy = (y + 0.5 - cy) / r
            rho2 = dx * dx + dy * dy
            if rho2 > 1.0:
                continue
            c = shade_ball(base, dx, dy)
            edge = (1.0 - math.sqrt(rho2)) * r
            rim = clamp(1.0 - edge / (0.045 * r + 0.6))
            side = 0.55 + 0.45 * clamp((dx + dy) / 1.4 + 0.5)
            c = mix(c, mix(base, WHITE, 0.62), 0.5 * rim * side)
            # a narrow edge blend so the shrunk ball is smooth
            if has_alpha:
                px[x, y] = to8(c) + (255,)
            else:
                px[x, y] = to8(c)


def project(p, yaw, pitch):
    x, y, z = p
    cy_, sy_ = math.cos(yaw), math.sin(yaw)
    x, z = x * cy_ + z * sy_, -x * sy_ + z * cy_
    cp, sp = math.cos(pitch), math.sin(pitch)
    y, z = y * cp - z * sp, y * sp + z * cp
    return x, y, z


def make_splash():
    W, H = 448, 171
    S = SS
    # deep blue ground, lighter toward the right where the pictures are
    ground = Image.new("RGB", (2, 2))
    ground.putdata([(14, 30, 78), (30, 62, 132), (8, 20, 56), (20, 46, 108)])
    img = ground.resize((W * S, H * S), Image.BILINEAR)
    glow = Image.new("L", (W * S // 4, H * S // 4), 0)
    ImageDraw.Draw(glow).ellipse([W * S // 4 * 0.50, -10, W * S // 4 * 1.05, H * S // 4 + 12], fill=110)
    glow = glow.filter(ImageFilter.GaussianBlur(18)).resize((W * S, H * S), Image.BILINEAR)
    img = Image.composite(Image.new("RGB", img.size, (70, 120, 200)), img, glow)

    d = ImageDraw.Draw(img)
    # the NaCl crystal: a cube of 2 x 2 x 2 ions, turned, back to front
    yaw, pitch = math.radians(-34), math.radians(-24)
    scale = 52.0 * S
    ccx, ccy = 374 * S, 98 * S
    def scr(x, y):
        return ccx + x * scale, ccy - y * scale
    pts = {}
    for i in range(2):
        for j in range(2):
            for k in range(2):
                pts[(i, j, k)] = project((i - 0.5, j - 0.5, k - 0.5), yaw, pitch)
    edges = []
    for a_, pa in pts.items():
        for di in ((1, 0, 0), (0, 1, 0), (0, 0, 1)):
            b_ = tuple(a_[n] + di[n] for n in range(3))
            if b_ in pts:
                edges.append((pa, pts[b_]))
    # Larger z is farther: smaller and fainter. Bonds first, then the ions,
    # each from the back to the front so that nearer ones cover farther ones.
    for pa, pb in sorted(edges, key=lambda e: e[0][2] + e[1][2], reverse=True):
        zf = clamp(0.5 - 0.35 * (pa[2] + pb[2]))
        col = to8(mix((70, 100, 160), (190, 210, 245), zf))
        d.line([scr(pa[0], pa[1]), scr(pb[0], pb[1])], fill=col, width=int(2.2 * S))
    for key, (x, y, z) in sorted(pts.items(), key=lambda t: t[1][2], reverse=True):
        chlorine = sum(key) % 2 == 1
        r = (17.0 if chlorine else 11.0) * S * (1.0 - 0.08 * z)
        sx, sy = scr(x, y)
        paint_ball(img, sx, sy, r, (255, 0, 255) if chlorine else (255, 0, 0))

    # the water molecule, in front at the upper left of the crystal
    ox, oy = 287 * S, 50 * S
    ro, rh = 21.0 * S, 13.5 * S
    half = math.radians(104.5 / 2)
    bond = 26.0 * S
    hs = [(ox - bond * math.sin(half), oy + bond * math.cos(half)),
          (ox + bond * math.sin(half), oy + bond * math.cos(half))]
    # soft shadow behind
    sh = Image.new("L", (W * S // 4, H * S // 4), 0)
    sd = ImageDraw.Draw(sh)
    for (x, y, r) in [(ox, oy, ro)] + [(hx, hy, rh) for hx, hy in hs]:
        sd.ellipse([(x + 5 * S - r) / 4, (y + 6 * S - r) / 4, (x + 5 * S + r) / 4, (y + 6 * S + r) / 4], fill=120)
    sh = sh.filter(ImageFilter.GaussianBlur(6)).resize(img.size, Image.BILINEAR)
    img = Image.composite(Image.new("RGB", img.size, (5, 12, 35)), img, sh)
    paint_ball(img, hs[1][0], hs[1][1], rh, (0, 0, 255))
    paint_ball(img, ox, oy, ro, (255, 0, 0))
    paint_ball(img, hs[0][0], hs[0][1], rh, (0, 0, 255))

    d = ImageDraw.Draw(img)
    # the title with a soft shadow
    title_font = font(52 * S, True)
    tx, ty = 22 * S, 80 * S
    shadow = Image.new("L", img.size, 0)
    ImageDraw.Draw(shadow).text((tx + 3 * S, ty + 4 * S), "Partivo", font=title_font, anchor="ls", fill=150)
    shadow = shadow.filter(ImageFilter.GaussianBlur(3 * S))
    img = Image.composite(Image.new("RGB", img.size, (0, 5, 25)), img, shadow)
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).text((tx, ty), "Partivo", font=title_font, anchor="ls", fill=255)
    grad = Image.new("RGB", (1, 2))
    grad.putdata([(255, 255, 255), (190, 215, 255)])
    grad = grad.resize((img.width, 60 * S), Image.BILINEAR)
    layer = Image.new("RGB", img.size, WHITE)
    layer.paste(grad, (0, ty - 48 * S))
    img = Image.composite(layer, img, mask)
    d = ImageDraw.Draw(img)
    d.line([(tx + 2 * S, 98 * S), (tx + 206 * S, 98 * S)], fill=(120, 160, 230), width=S)
    line1 = T("Molecules \u00b7 Atoms \u00b7 Crystals")
    line2 = T("An interactive look at the particles of matter")
    d.text((tx + 2 * S, 121 * S), line1, font=fitting(line1, 15 * S, True, 400 * S),
           fill=(200, 220, 255), anchor="ls")
    d.text((tx + 2 * S, 143 * S), line2, font=fitting(line2, 10 * S, False, 400 * S),
           fill=(150, 180, 230), anchor="ls")
    out = img.resize((W, H), Image.LANCZOS)
    save(out, "splash.png")


# The icon: a water molecule, three shaded balls over a dark outline, as
# circles filled with SVG's radial gradients. The same list of circles is
# written as the scalable icon (icon.svg) and drawn here, pixel by pixel with
# SVG's rules, at every size menus ask for. Below 32 px the drawing is fitted
# to the pixels: larger against the square, its outline one whole pixel, the
# centres on the pixel grid, and a plainer shading that stays clear there.

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
ICON_OUTLINE = (20, 20, 50)
ICON_RED = (255, 0, 0)
ICON_BLUE = (0, 0, 255)


def ball_paints(base, small):
    """The gradients of one ball: (stops of the body, of the rim, of the
    highlight), each stop (offset, colour, opacity). The body is lit from the
    upper left as the sprites are: full colour at the middle, a deep shade
    toward the lower right that keeps a trace of the hue."""
    light = mix(base, WHITE, 0.42)
    shade = tuple(max(v * 0.32, 20.0 if v > 0 else 0.0) for v in base)
    if small:
        body = [(0.0, light, 1.0), (0.35, base, 1.0), (1.0, mix(base, shade, 0.75), 1.0)]
    else:
        body = [(0.0, light, 1.0), (0.16, mix(base, WHITE, 0.2), 1.0), (0.45, base, 1.0),
                (0.82, mix(base, shade, 0.7), 1.0), (1.0, shade, 1.0)]
    glow = mix(base, WHITE, 0.62)
    rim = [(0.0, glow, 0.0), (0.8, glow, 0.0), (1.0, glow, 0.0 if small else 0.45)]
    spot = [(0.0, WHITE, 0.95 if small else 0.9), (1.0, WHITE, 0.0)]
    return body, rim, spot


def icon_scene(n):
    """The icon's circles for an n-pixel square, in pixels: a list of
    (cx, cy, r, paint), painted in order; a paint is a colour or a radial
    gradient (cx, cy, r, fx, fy, stops). n = 0 gives the scalable drawing,
    in units of a 32-unit square."""
    small = 0 < n < 32
    size = n if n else 32
    # In units of the smallest icon's pixels: the balls about the oxygen's centre.
    ro, rh = 9.6, 6.6
    half = math.radians(104.5 / 2)
    bond = 11.6
    hx, hy = bond * math.sin(half), bond * math.cos(half)
    width, height = 2 * (hx + rh), ro + hy + rh  # the balls' extent, outline aside
    if small:
        # A one-pixel outline and half a pixel to spare on every side.
        outline = 1.0
        k = min((size - 1 - 2 * outline) / width, (size - 1 - 2 * outline) / height)
    else:
        # Shrunk (never enlarged) until the balls and their outline lie inside
        # the square with one and a half units to spare on every side.
        u = size / 32.0
        outline = 0.9 * u
        k = u * min(1.0, 29.0 / (width + 1.8), 29.0 / (height + 1.8))
    ox = size / 2
    oy = size / 2 - k * (height / 2 - ro)
    ro, rh, hx, hy = ro * k, rh * k, hx * k, hy * k
    if small:
        # Centres on pixel corners and outlines of whole-pixel radii, so that
        # each outline's top, bottom and sides are whole pixels, not a blur.
        ro, rh = round(ro + outline) - outline, round(rh + outline) - outline
        oy, hx, hy = round(oy), round(hx), round(hy)
    balls = [(ox - hx, oy + hy, rh, ICON_BLUE), (ox + hx, oy + hy, rh, ICON_BLUE), (ox, oy, ro, ICON_RED)]
    scene = [(x, y, r + outline, ICON_OUTLINE) for x, y, r, _ in balls]
    for x, y, r, base in balls:
        body, rim, spot = ball_paints(base, small)
        scene.append((x, y, r, (x - 0.3 * r, y - 0.33 * r, 1.36 * r, x - 0.3 * r, y - 0.33 * r, body)))
        if not small:
            scene.append((x, y, r, (x, y, r, x, y, rim)))
        sx, sy = x - 0.36 * r, y - 0.4 * r
        sr = (0.3 if small else 0.26) * r
        scene.append((sx, sy, sr, (sx, sy, sr, sx, sy, spot)))
    return scene


def gradient_at(paint, px, py):
    """Colour and opacity of SVG's radial gradient (pad) at a point."""
    cx, cy, r, fx, fy, stops = paint
    dx, dy = px - fx, py - fy
    a = dx * dx + dy * dy
    if a == 0.0:
        t = 0.0
    else:
        # Where the ray from the focus through the point meets the circle.
        ex, ey = fx - cx, fy - cy
        b = 2.0 * (dx * ex + dy * ey)
        c = ex * ex + ey * ey - r * r
        s = (-b + math.sqrt(max(0.0, b * b - 4.0 * a * c))) / (2.0 * a)
        t = 1.0 / s if s > 0 else 1.0
    t = clamp(t)
    for (o0, c0, a0), (o1, c1, a1) in zip(stops, stops[1:]):
        if t <= o1:
            w = 0.0 if o1 == o0 else (t - o0) / (o1 - o0)
            return mix(c0, c1, w), lerp(a0, a1, w)
    return stops[-1][1], stops[-1][2]


def draw_scene(scene, n):
    """The circles on an n x n transparent picture: each pixel takes a
    circle's paint at its centre, covered by the part of the pixel inside
    the circle (its distance to the edge, one pixel wide)."""
    acc = [[(0.0, 0.0, 0.0, 0.0)] * n for _ in range(n)]  # premultiplied
    for cx, cy, r, paint in scene:
        for y in range(max(0, int(cy - r - 1)), min(n, int(cy + r + 2))):
            row = acc[y]
            for x in range(max(0, int(cx - r - 1)), min(n, int(cx + r + 2))):
                px, py = x + 0.5, y + 0.5
                cover = clamp(r - math.hypot(px - cx, py - cy) + 0.5)
                if cover <= 0.0:
                    continue
                if len(paint) == 3:
                    colour, alpha = paint, 1.0
                else:
                    colour, alpha = gradient_at(paint, px, py)
                a = alpha * cover
                br, bg, bb, ba = row[x]
                row[x] = (colour[0] * a + br * (1 - a), colour[1] * a + bg * (1 - a),
                          colour[2] * a + bb * (1 - a), a + ba * (1 - a))
    img = Image.new("RGBA", (n, n))
    img.putdata([to8((r / a, g / a, b / a)) + (int(round(a * 255)),) if a > 0 else (0, 0, 0, 0)
                 for row in acc for r, g, b, a in row])
    return img


def scene_svg(scene):
    """The circles as an SVG document of a 32-unit square."""
    num = lambda v: ("%.3f" % v).rstrip("0").rstrip(".")
    hexa = lambda c: "#%02x%02x%02x" % to8(c)
    defs, shapes = [], []
    for i, (cx, cy, r, paint) in enumerate(scene):
        circle = '<circle cx="%s" cy="%s" r="%s"' % (num(cx), num(cy), num(r))
        if len(paint) == 3:
            shapes.append('  %s fill="%s"/>' % (circle, hexa(paint)))
            continue
        gx, gy, gr, fx, fy, stops = paint
        focus = "" if (fx, fy) == (gx, gy) else ' fx="%s" fy="%s"' % (num(fx), num(fy))
        defs.append('    <radialGradient id="g%d" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"%s>'
                    % (i, num(gx), num(gy), num(gr), focus))
        for offset, colour, alpha in stops:
            opacity = "" if alpha == 1.0 else ' stop-opacity="%s"' % num(alpha)
            defs.append('      <stop offset="%s" stop-color="%s"%s/>' % (num(offset), hexa(colour), opacity))
        defs.append("    </radialGradient>")
        shapes.append('  %s fill="url(#g%d)"/>' % (circle, i))
    return "\n".join(
        ['<?xml version="1.0" encoding="UTF-8"?>',
         "<!-- Partivo's icon, drawn by tools/assets/gen_assets.py. SPDX-License-Identifier: GPL-3.0-or-later -->",
         '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 32 32">',
         "  <defs>"] + defs + ["  </defs>"] + shapes + ["</svg>", ""])


def make_icons():
    path = os.path.join(ASSETS, "icon.svg")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(scene_svg(icon_scene(0)))
    print("wrote", os.path.relpath(path, ROOT))
    for n in ICON_SIZES:
        save(draw_scene(icon_scene(n), n), "icon-%d.png" % n)


# ------------------------------------------------------------------- main

def make_languages():
    """The pictures with words, in every language but English."""
    global LANG
    for code in LANGUAGES:
        LANG = code
        for k in SCALES:
            make_formulas(k)
            make_manometer(k)
            make_lattice_buttons(k)
        make_splash()
    LANG = None


JOBS = {
    "sprites": lambda: [make_sprites(k) for k in SCALES],
    "formulas": lambda: [make_formulas(k) for k in SCALES],
    "lattice": lambda: [make_lattice_buttons(k) for k in SCALES],
    "glyphs": make_glyphs,
    "splash": make_splash,
    "icons": make_icons,
    "gauges": lambda: [(make_thermometer(k), make_manometer(k)) for k in SCALES],
    "languages": make_languages,
}


def main(argv):
    names = argv[1:] or list(JOBS)
    for n in names:
        if n not in JOBS:
            raise SystemExit("unknown picture %r (have: %s)" % (n, ", ".join(JOBS)))
        JOBS[n]()


if __name__ == "__main__":
    main(sys.argv)
