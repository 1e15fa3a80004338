#!/usr/bin/env python3
"""partivo-render against stored results: a table of cases (every chapter,
both looks, model drags, every experiment control, several seeds, the three
screen classes), each run's JSON and PNG files hashed and compared with
tests/render/reference.txt.

A change that is meant to alter what the program shows regenerates the file:
    tests/render/reference_test.py --renderer build/bin/partivo-render --update
and the commit says why the pictures changed. A change that is not meant to
(a refactor) must leave every line as it is.
"""

import argparse
import concurrent.futures
import hashlib
import os
import shlex
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REFERENCE = os.path.join(HERE, "reference.txt")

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


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()[:20]


def run_case(renderer, work, name, args):
    png = os.path.join(work, name + ".png")
    js = os.path.join(work, name + ".json")
    done = subprocess.run([*renderer, *args, "--png", png, "--json", js], capture_output=True, text=True)
    if done.returncode != 0:
        return f"exit {done.returncode}: {done.stderr.strip()}"
    fields = [digest(js), digest(png)]
    manometer = os.path.join(work, name + "-manometer.png")
    if os.path.exists(manometer):
        fields.append(digest(manometer))
    return " ".join(fields)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--renderer", required=True,
                        help="the renderer's command line, e.g. build/bin/partivo-render or "
                             "'node build-web/partivo-render.js'")
    parser.add_argument("--update", action="store_true", help="rewrite the reference file")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="partivo-reference-") as work:
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            renderer = shlex.split(options.renderer)
            runs = {name: (args, pool.submit(run_case, renderer, work, name, args))
                    for name, args in cases()}
            results = {name: (args, future.result()) for name, (args, future) in runs.items()}

    if options.update:
        with open(REFERENCE, "w") as f:
            f.write("# case json png [manometer png]: sha256 prefixes; see reference_test.py\n")
            for name, (_, result) in results.items():
                f.write(f"{name} {result}\n")
        print(f"{len(results)} cases written to {REFERENCE}")
        return 0

    expected = {}
    with open(REFERENCE) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            name, rest = line.rstrip("\n").split(" ", 1)
            expected[name] = rest

    failed = 0
    for name, (args, result) in results.items():
        want = expected.get(name)
        if want == result:
            continue
        failed += 1
        print(f"FAIL {name}: got {result}, expected {want}")
        print("     partivo-render " + " ".join(f"'{a}'" if "," in a or ":" in a else a for a in args))
    missing = sorted(set(expected) - set(results))
    for name in missing:
        failed += 1
        print(f"FAIL {name}: in the reference but no longer a case")
    print(f"{len(results) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
