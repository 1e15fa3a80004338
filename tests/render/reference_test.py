#!/usr/bin/env python3
"""partivo-render against stored results: a table of cases (every chapter,
both looks, model drags, every experiment control, several seeds, the three
screen classes, the graphs), each run's JSON and PNG files hashed and
compared with tests/render/reference.txt.

A mismatch says where the result differs. reference-parts.txt keeps, for
every case, a hash of each of the JSON's keys and of each band of rows of
every picture, so a failing case names the keys and the first band that
changed. With --keep DIR (as CTest runs it) the files of every case that
matched are kept in DIR; a later mismatch is then compared with them and
names the first differing value by its path (particles[3].vx) and the first
differing pixel with its place and both colours.

A change that is meant to alter what the program shows regenerates both files:
    tests/render/reference_test.py --renderer build/bin/partivo-render --update
and the commit says why the pictures changed. A change that is not meant to
(a refactor) must leave every line as it is.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
REFERENCE = os.path.join(HERE, "reference.txt")
PARTS = os.path.join(HERE, "reference-parts.txt")
# Rows of a picture hashed together in reference-parts.txt.
BAND = 32

# One of each screen class: wider than 800, 641..800, up to 640; and the
# 16:9 laptop size between them.
SCREENS = ["1920x1080", "1366x768", "800x600", "640x480"]
SEEDS = [1, 2024]

EXPERIMENT_ACTIONS = {
    3: ["steps:150", "up:40,steps:60", "down:200,steps:60", "flat,steps:40"],
    4: ["steps:200", "up:30,steps:50", "down:600,steps:30", "up:3000,steps:5", "flat,steps:20,3d,steps:1"],
    5: ["steps:100", "volume:300,steps:80", "up:10,volume:700,steps:40,down:5",
        "volume:420,volume:600,volume:420,steps:30", "flat,steps:20"],
    6: ["steps:150", "barrier,steps:200", "barrier,steps:80,barrier,steps:30", "up:20,down:5,steps:40"],
    7: ["steps:200", "gravity:0,steps:200", "up:25,steps:80", "down:40,steps:80",
        "gravity:3,up:5,steps:60,gravity:0,steps:20", "flat,steps:30"],
}

DRAGS = [
    "",
    "flat",
    "press:100:100,move:130:90,move:200:40,release",
    "move:50:50,press:60:60,move:20:200,release,move:300:300,flat",
]


# The same pictures drawn at 2 and 3 pixels for each, as on high-DPI screens.
SCALED = [
    ("1366x768", 2, ["--chapter", "3", "--seed", "1", "--do", "steps:150"]),
    ("1366x768", 2, ["--chapter", "5", "--seed", "1", "--do", "volume:300,steps:80"]),
    ("1366x768", 2, ["--chapter", "7", "--seed", "2024", "--do", "flat,steps:30"]),
    ("1366x768", 2, ["--chapter", "2", "--molecule", "4", "--do", "press:100:100,move:130:90,release"]),
    ("800x600", 2, ["--chapter", "9", "--do", "flat"]),
    ("1920x1080", 3, ["--chapter", "4", "--seed", "2024", "--do", "up:30,steps:50"]),
    ("1920x1080", 3, ["--chapter", "8", "--lattice", "3"]),
]


# The graph beside each experiment, at the two sizes of the largest class and
# the small one, after actions that give each graph something to show.
GRAPHS = [
    (3, "steps:300"),
    (3, "up:40,steps:200"),
    (4, "steps:400"),
    (4, "down:300,steps:150,up:600,steps:150"),
    (5, "steps:150,volume:300,steps:150,up:20,steps:150"),
    (6, "barrier,steps:400"),
    (7, "steps:300,gravity:0,steps:200"),
    (7, "up:30,steps:300"),
]
GRAPH_SCREENS = ["1920x1080", "1366x768", "800x600"]


def model_views():
    for m in range(1, 5):
        yield f"ch2-m{m}", ["--chapter", "2", "--molecule", str(m)]
    for lattice in range(1, 4):
        yield f"ch8-l{lattice}", ["--chapter", "8", "--lattice", str(lattice)]
    yield "ch9", ["--chapter", "9"]


def cases():
    for screen in SCREENS:
        for chapter, action_lists in EXPERIMENT_ACTIONS.items():
            for seed in SEEDS:
                for i, actions in enumerate(action_lists):
                    name = f"{screen}-ch{chapter}-s{seed}-a{i}"
                    yield name, ["--screen", screen, "--seed", str(seed), "--chapter", str(chapter),
                                 "--do", actions]
        for view, args in model_views():
            for i, actions in enumerate(DRAGS):
                name = f"{screen}-{view}-d{i}"
                extra = ["--do", actions] if actions else []
                yield name, ["--screen", screen, "--seed", "1", *args, *extra]
    for i, (screen, scale, args) in enumerate(SCALED):
        yield f"{screen}-scale{scale}-{i}", ["--screen", screen, "--scale", str(scale), *args]
    for screen in GRAPH_SCREENS:
        for i, (chapter, actions) in enumerate(GRAPHS):
            yield f"{screen}-graph-ch{chapter}-{i}", ["--screen", screen, "--seed", "1", "--chapter", str(chapter),
                                                      "--do", actions, "--graph"]


def digest(data):
    return hashlib.sha256(data).hexdigest()[:20]


def short(data):
    return hashlib.sha256(data).hexdigest()[:8]


# --- the files a case writes ------------------------------------------------

def outputs(work, name, args):
    """The files of a case, in the order of its line: the state as JSON, the
    display, and the manometer and the graph where there are."""
    files = [("json", os.path.join(work, name + ".json")), ("png", os.path.join(work, name + ".png"))]
    manometer = os.path.join(work, name + "-manometer.png")
    if os.path.exists(manometer):
        files.append(("manometer", manometer))
    if "--graph" in args:
        files.append(("graph", os.path.join(work, name + "-graph.png")))
    return files


def command(args, work, name):
    """The renderer's arguments: --graph alone in the table takes its file here."""
    out = []
    for a in args:
        out += [a, os.path.join(work, name + "-graph.png")] if a == "--graph" else [a]
    return out + ["--png", os.path.join(work, name + ".png"), "--json", os.path.join(work, name + ".json")]


def read_png(path):
    """(width, height, rows of (r, g, b) tuples) of an 8-bit, not interlaced PNG."""
    with open(path, "rb") as f:
        data = f.read()
    at, chunks, palette = 8, [], None
    while at < len(data):
        (length,), kind = struct.unpack(">I", data[at:at + 4]), data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or interlace:
                raise ValueError(f"{path}: only 8-bit PNG files without interlacing")
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            chunks.append(body)
        at += 12 + length
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        previous = line
        if colour == 3:
            rows.append([palette[v] for v in line])
        elif colour in (0, 4):
            rows.append([(line[i],) * 3 for i in range(0, stride, channels)])
        else:
            rows.append([tuple(line[i:i + 3]) for i in range(0, stride, channels)])
    return width, height, rows


def parts(kind, path):
    """The hashes reference-parts.txt keeps of a file: of each top-level key
    of the JSON, of each band of rows of a picture (and its size)."""
    if kind == "json":
        with open(path) as f:
            state = json.load(f)
        return [f"{key}={short(json.dumps(value, sort_keys=True).encode())}" for key, value in state.items()]
    width, height, rows = read_png(path)
    bands = [short(repr(rows[y:y + BAND]).encode()) for y in range(0, height, BAND)]
    return [f"{width}x{height}", *bands]


def run_case(renderer, work, name, args):
    done = subprocess.run([*renderer, *command(args, work, name)], capture_output=True, text=True)
    if done.returncode != 0:
        return f"exit {done.returncode}: {done.stderr.strip()}"
    result = []
    for _, path in outputs(work, name, args):
        with open(path, "rb") as f:
            result.append(digest(f.read()))
    return " ".join(result)


# --- saying where a result differs ------------------------------------------

def first_difference(got, want, path="$"):
    """(path, got, want) of the first value that differs, or None."""
    if isinstance(got, dict) and isinstance(want, dict):
        for key in list(want) + [k for k in got if k not in want]:
            if key not in got or key not in want:
                return f"{path}.{key}", got.get(key, "(none)"), want.get(key, "(none)")
            found = first_difference(got[key], want[key], f"{path}.{key}")
            if found:
                return found
        return None
    if isinstance(got, list) and isinstance(want, list):
        for i, (g, w) in enumerate(zip(got, want)):
            found = first_difference(g, w, f"{path}[{i}]")
            if found:
                return found
        if len(got) != len(want):
            return f"{path} (length)", len(got), len(want)
        return None
    return None if got == want else (path, got, want)


def hex_colour(rgb):
    return "#%02x%02x%02x" % rgb


def compare_pictures(got_path, want_path):
    gw, gh, got = read_png(got_path)
    ww, wh, want = read_png(want_path)
    if (gw, gh) != (ww, wh):
        return f"size {gw}x{gh}, expected {ww}x{wh}"
    first, count, box = None, 0, [gw, gh, -1, -1]
    for y in range(gh):
        if got[y] == want[y]:
            continue
        for x in range(gw):
            if got[y][x] != want[y][x]:
                count += 1
                first = first or (x, y)
                box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
    x, y = first
    return (f"first at ({x}, {y}): {hex_colour(got[y][x])}, expected {hex_colour(want[y][x])}; "
            f"{count} pixels differ, within ({box[0]}, {box[1]})-({box[2]}, {box[3]})")


def explain(kind, path, want_digest, want_parts, kept):
    """Where one file of a case differs from what the reference holds."""
    if kept and os.path.exists(kept):
        with open(kept, "rb") as f:
            trusted = digest(f.read()) == want_digest
        if trusted and kind == "json":
            with open(path) as f, open(kept) as g:
                found = first_difference(json.load(f), json.load(g))
            if found:
                return f"{found[0]} is {found[1]!r}, expected {found[2]!r}"
        elif trusted:
            return compare_pictures(path, kept)
    if not want_parts:
        return "differs (no parts recorded for it: run with --update to record them)"
    got_parts = parts(kind, path)
    if kind == "json":
        got_keys = dict(p.split("=", 1) for p in got_parts)
        want_keys = dict(p.split("=", 1) for p in want_parts)
        keys = [k for k in list(want_keys) + [k for k in got_keys if k not in want_keys]
                if got_keys.get(k) != want_keys.get(k)]
        return "differs at " + ", ".join(keys)
    if got_parts[0] != want_parts[0]:
        return f"size {got_parts[0]}, expected {want_parts[0]}"
    for band, (g, w) in enumerate(zip(got_parts[1:], want_parts[1:])):
        if g != w:
            return f"first differs in rows {band * BAND}..{band * BAND + BAND - 1}"
    return "differs"


def read_table(path):
    table = {}
    if os.path.exists(path):
        with open(path) as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                name, rest = line.rstrip("\n").split(" ", 1)
                table[name] = rest
    return table


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--renderer", required=True,
                        help="the renderer's command line, e.g. build/bin/partivo-render or "
                             "'node build-web/partivo-render.js'")
    parser.add_argument("--update", action="store_true", help="rewrite the reference files")
    parser.add_argument("--keep", metavar="DIR",
                        help="keep the files of every case that matched here, to compare a later mismatch with")
    options = parser.parse_args()

    expected = read_table(REFERENCE)
    expected_parts = {name: rest.split(" | ") for name, rest in read_table(PARTS).items()}
    failed = 0
    with tempfile.TemporaryDirectory(prefix="partivo-reference-") as work:
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            renderer = shlex.split(options.renderer)
            runs = {name: (args, pool.submit(run_case, renderer, work, name, args))
                    for name, args in cases()}
            results = {name: (args, future.result()) for name, (args, future) in runs.items()}

        if options.update:
            with open(REFERENCE, "w") as f:
                f.write("# case json png [manometer png] [graph png]: sha256 prefixes; see reference_test.py\n")
                for name, (_, result) in results.items():
                    f.write(f"{name} {result}\n")
            with open(PARTS, "w") as f:
                f.write("# case, then for each file of its line: the JSON's keys, or a picture's size and\n"
                        f"# bands of {BAND} rows, hashed; see reference_test.py\n")
                for name, (args, _) in results.items():
                    file_parts = [" ".join(parts(kind, path)) for kind, path in outputs(work, name, args)]
                    f.write(name + " " + " | ".join(file_parts) + "\n")
            print(f"{len(results)} cases written to {REFERENCE} and {PARTS}")
            return 0

        for name, (args, result) in results.items():
            want = expected.get(name)
            files = outputs(work, name, args)
            if want == result:
                if options.keep:
                    os.makedirs(options.keep, exist_ok=True)
                    for _, path in files:
                        shutil.copyfile(path, os.path.join(options.keep, os.path.basename(path)))
                continue
            failed += 1
            print(f"FAIL {name}: got {result}, expected {want}")
            print("     partivo-render " + " ".join(f"'{a}'" if "," in a or ":" in a else a for a in args))
            if want is None or result.startswith("exit"):
                continue
            want_digests = want.split(" ")
            want_parts = [p.split(" ") for p in expected_parts.get(name, [])]
            for i, (kind, path) in enumerate(files):
                if i >= len(want_digests):
                    print(f"     {kind}: not in the reference")
                    continue
                with open(path, "rb") as f:
                    if digest(f.read()) == want_digests[i]:
                        continue
                kept = os.path.join(options.keep, os.path.basename(path)) if options.keep else None
                print(f"     {kind}: " + explain(kind, path, want_digests[i],
                                                 want_parts[i] if i < len(want_parts) else None, kept))
    missing = sorted(set(expected) - set(results))
    for name in missing:
        failed += 1
        print(f"FAIL {name}: in the reference but no longer a case")
    print(f"{len(results) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
