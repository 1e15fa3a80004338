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
