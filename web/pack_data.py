#!/usr/bin/python3
"""Writes the core's wasm and the files it reads (pictures, fonts, texts)
into one script, OUT.js, that sets globalThis.partivoData to a gzip archive
of them in base64: a page opened from file:// may fetch nothing, and
compressed the wasm, texts and fonts take a third to a half of their room.
zopfli packs it (a few per cent smaller than gzip -9; any gzip reader
unpacks it). The page unpacks it before the core starts (web/partivo.mjs).

    pack_data.py OUT.js TARGET=SOURCE...

The archive is, for each file: the target path's length (4 bytes, little
endian), the path in UTF-8, the content's length (4 bytes), the content.
The catalogues go without their comments, which only translators read (the
flags after "#," are read and stay).
"""
import base64
import struct
import subprocess
import sys
import tempfile


def content(source):
    data = open(source, "rb").read()
    if source.endswith((".po", ".pot")):
        lines = data.split(b"\n")
        data = b"\n".join(line for line in lines if not line.startswith(b"#") or line.startswith(b"#,"))
    return data


def main():
    out, pairs = sys.argv[1], sys.argv[2:]
    archive = bytearray()
    for pair in pairs:
        target, source = pair.split("=", 1)
        name, data = target.encode("utf-8"), content(source)
        archive += struct.pack("<I", len(name)) + name + struct.pack("<I", len(data)) + data
    with tempfile.NamedTemporaryFile() as plain:
        plain.write(archive)
        plain.flush()
        packed = subprocess.run(["zopfli", "--gzip", "-c", plain.name], stdout=subprocess.PIPE,
                                check=True).stdout
    with open(out, "w", encoding="ascii") as f:
        f.write("globalThis.partivoData = '%s';\n" % base64.b64encode(packed).decode("ascii"))


if __name__ == "__main__":
    main()
