#!/usr/bin/python3
"""The native and the WebAssembly partivo-render, given the same seed and
actions, must write the same PNG and JSON files byte for byte.

    compare_renderers.py NATIVE_RENDER WASM_RENDER_JS
"""
import concurrent.futures
import filecmp
import os
import subprocess
import sys
import tempfile

SCREENS = ["1920x1080", "800x600", "640x480"]  # the three screen classes

# name, arguments after --screen and --seed
CASES = [
    ("brownian", "--chapter 3 --do steps:400,up:30,steps:400"),
    ("brownian-flat", "--chapter 3 --do flat,steps:300,down:40,steps:300"),
    ("motion", "--chapter 4 --do steps:600,up:50,steps:300,down:80,steps:300"),
    ("motion-flat", "--chapter 4 --do steps:200,flat,steps:200,3d,steps:5"),
    ("pressure", "--chapter 5 --do steps:300,volume:300,steps:300,up:20,volume:700,steps:300"),
    ("pressure-flat", "--chapter 5 --do flat,volume:450,steps:400,down:10,steps:100"),
    ("diffusion", "--chapter 6 --do steps:200,barrier,steps:600,barrier,steps:200"),
    ("diffusion-flat", "--chapter 6 --do flat,up:40,barrier,steps:500"),
    ("aggregation", "--chapter 7 --do steps:300,down:30,steps:400,gravity:0,steps:300,up:25,steps:200"),
    ("aggregation-flat", "--chapter 7 --do flat,gravity:3,steps:500,gravity:0,steps:100"),
]
DRAG = "press:100:100,move:140:90,move:220:160,move:90:300,move:95:301,release"
for molecule in range(1, 5):
    CASES.append(("molecule%d" % molecule, "--chapter 2 --molecule %d --do %s" % (molecule, DRAG)))
    CASES.append(("molecule%d-flat" % molecule, "--chapter 2 --molecule %d --do flat,%s" % (molecule, DRAG)))
for lattice in range(1, 4):
    CASES.append(("lattice%d" % lattice, "--chapter 8 --lattice %d --do %s" % (lattice, DRAG)))
    CASES.append(("lattice%d-flat" % lattice, "--chapter 8 --lattice %d --do %s,flat" % (lattice, DRAG)))
CASES.append(("nacl", "--chapter 9 --do " + DRAG))
CASES.append(("nacl-flat", "--chapter 9 --do flat," + DRAG + ",3d,flat"))


def run(renderer, args, folder):
    os.makedirs(folder, exist_ok=True)
    command = renderer + args.split() + ["--png", os.path.join(folder, "out.png"),
                                         "--json", os.path.join(folder, "out.json")]
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        return "exit %d: %s" % (done.returncode, done.stderr.strip()[-300:])
    return ""


def compare(native, wasm, work, case):
    name, args = case
    problems = []
    a, b = os.path.join(work, name, "native"), os.path.join(work, name, "wasm")
    for renderer, folder in ((native, a), (wasm, b)):
        error = run(renderer, args, folder)
        if error:
            problems.append("%s: %s" % (" ".join(renderer), error))
    if not problems:
        files = sorted(os.listdir(a))
        if files != sorted(os.listdir(b)):
            problems.append("different files: %s / %s" % (files, sorted(os.listdir(b))))
        for f in files:
            if not filecmp.cmp(os.path.join(a, f), os.path.join(b, f), shallow=False):
                problems.append("%s differs" % f)
    return name, args, problems


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    native = [sys.argv[1]]
    wasm = ["node", sys.argv[2]]
    cases = []
    for i, screen in enumerate(SCREENS):
        for n, (name, args) in enumerate(CASES):
            seed = 1000 + 17 * n + i
            cases.append(("%s-%s" % (name, screen), "--screen %s --seed %d %s" % (screen, seed, args)))
    passed = failed = 0
    with tempfile.TemporaryDirectory(prefix="partivo-compare-") as work:
        jobs = max(1, min(len(os.sched_getaffinity(0)), 6))
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            for name, args, problems in pool.map(lambda c: compare(native, wasm, work, c), cases):
                if problems:
                    failed += 1
                    print("FAIL %s (%s): %s" % (name, args, "; ".join(problems)))
                else:
                    passed += 1
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
