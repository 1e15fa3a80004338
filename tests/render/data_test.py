#!/usr/bin/env python3
"""partivo-render against a damaged installation and outputs that would
overwrite each other: every case ends with status 2 and a message naming
what is wrong, before anything is written. Signals at any moment of a
large write leave no temporary file, and a name as long as the folder
takes is written.
    data_test.py --renderer build/bin/partivo-render
"""
import argparse
import os
import random
import resource
import shutil
import signal
import stat
import subprocess
import sys
import tempfile

FAILURES = []


def check(ok, what):
    if not ok:
        FAILURES.append(what)
        print("FAIL:", what)


def install(renderer, root):
    """A copy of the installation: the program linked in root/bin, its data
    folder of links to the real files, which a case then replaces."""
    real = os.path.normpath(os.path.join(os.path.dirname(os.path.realpath(renderer)), "..", "share", "partivo"))
    os.makedirs(os.path.join(root, "bin"))
    program = os.path.join(root, "bin", os.path.basename(renderer))
    try:
        os.link(os.path.realpath(renderer), program)
    except OSError:
        shutil.copy2(renderer, program)
    data = os.path.join(root, "share", "partivo")
    for folder, _, files in os.walk(real):
        into = os.path.join(data, os.path.relpath(folder, real))
        os.makedirs(into, exist_ok=True)
        for name in files:
            os.symlink(os.path.join(folder, name), os.path.join(into, name))
    return program, data


def run(program, args, cwd, **kw):
    return subprocess.run([program, *args], cwd=cwd, capture_output=True, text=True, timeout=120, **kw)


def replace(path, make):
    os.remove(path)
    make(path)


def put(data):
    def make(path):
        with open(path, "wb") as f:
            f.write(data)
    return make


def sparse(path):
    with open(path, "wb") as f:
        f.truncate(1 << 30)


def real_bytes(data, name):
    with open(os.path.realpath(os.path.join(data, name)), "rb") as f:
        return f.read()


def damaged_data(renderer, work):
    regular = "assets/fonts/LiberationSans-Regular.ttf"
    rand = random.Random(5)
    cases = [
        # name, file, how it is made, arguments, what the message says
        ("font cut short", regular, lambda d: put(real_bytes(d, regular)[:200000]), [], "cut off"),
        ("font of random bytes", regular, lambda d: put(bytes(rand.randrange(256) for _ in range(50000))), [],
         "not a TrueType font"),
        ("empty font", regular, lambda d: put(b""), [], "it is empty"),
        ("folder as font", regular, lambda d: os.mkdir, [], "not an ordinary file"),
        ("named pipe as font", regular, lambda d: os.mkfifo, [], "not an ordinary file"),
        ("font linked to /dev/zero", regular, lambda d: (lambda p: os.symlink("/dev/zero", p)), [],
         "not an ordinary file"),
        ("gigabyte font", regular, lambda d: sparse, [], "larger than 16 MB"),
        ("sprite sheet cut short", "assets/sprites.png", lambda d: put(real_bytes(d, "assets/sprites.png")[:10000]), [],
         "cut off"),
        ("sprite sheet too small", "assets/sprites.png", lambda d: put(real_bytes(d, "assets/thermometer.png")), [],
         "43 x 163 pixels, not 289 x 556"),
        ("no sprite sheet at 2x", "assets/sprites@2x.png", lambda d: (lambda p: None), ["--scale", "2"],
         "no such file"),
        ("folder as formulas", "assets/formulas.png", lambda d: os.mkdir, ["--chapter", "2"], "not an ordinary file"),
    ]
    for name, file, maker, extra, says in cases:
        root = tempfile.mkdtemp(dir=work)
        program, data = install(renderer, root)
        target = os.path.join(data, file)
        replace(target, maker(data))
        args = ([] if "--chapter" in extra else ["--chapter", "5"]) + ["--png", "out.png", *extra]
        r = run(program, args, root)
        check(r.returncode == 2, f"{name}: status {r.returncode}: {r.stderr}")
        check(target in r.stderr and says in r.stderr, f"{name}: the message does not name {file} ({says}): {r.stderr}")
        check(r.stderr.count(target) == 1, f"{name}: {file} named more than once: {r.stderr}")
        check(not os.path.exists(os.path.join(root, "out.png")), f"{name}: a picture was written")
        shutil.rmtree(root)

    # Without any picture every one is named, in one message.
    root = tempfile.mkdtemp(dir=work)
    program, data = install(renderer, root)
    for folder, _, files in os.walk(os.path.join(data, "assets")):
        for f in files:
            if f.endswith(".png"):
                os.remove(os.path.join(folder, f))
    r = run(program, ["--chapter", "4", "--png", "out.png"], root)
    check(r.returncode == 2, f"no pictures: status {r.returncode}")
    for picture in ("sprites.png", "formulas.png", "thermometer.png", "manometer.png"):
        check(os.path.join(data, "assets", picture) in r.stderr, f"no pictures: {picture} not named: {r.stderr}")
    check(r.stderr.count("partivo-render:") == 1, f"no pictures: more than one message: {r.stderr}")
    shutil.rmtree(root)


def outputs(renderer, work):
    folder = tempfile.mkdtemp(dir=work)
    first = b"the first file\n"

    def fresh():
        for name in os.listdir(folder):
            path = os.path.join(folder, name)
            if os.path.isdir(path) and not os.path.islink(path):
                shutil.rmtree(path)
            else:
                os.chmod(path, 0o644) if not os.path.islink(path) else None
                os.remove(path)
        for name in ("same", "s.png", "p-manometer.png", "x.png"):
            with open(os.path.join(folder, name), "wb") as f:
                f.write(first)
        os.symlink("s.png", os.path.join(folder, "link.png"))

    collisions = [
        ("png and json at one file", ["--chapter", "4", "--png", "same", "--json", "same"], "same"),
        ("png and graph at one file", ["--chapter", "4", "--png", "s.png", "--graph", "s.png"], "s.png"),
        ("graph at the manometer's place", ["--chapter", "5", "--png", "p.png", "--graph", "p-manometer.png"],
         "p-manometer.png"),
        ("manometer at the picture's file", ["--chapter", "5", "--png", "x.png", "--manometer", "x.png"], "x.png"),
        ("a link and its target", ["--chapter", "4", "--png", "link.png", "--json", "s.png"], "s.png"),
        ("the same file by two names", ["--chapter", "4", "--png", "s.png", "--json", "./sub/../s.png"], "s.png"),
        ("standard output twice", ["--chapter", "4", "--json", "-", "--describe", "-"], None),
        ("one device twice", ["--chapter", "4", "--png", "/dev/null", "--json", "/dev/null"], None),
        ("an option as file name", ["--chapter", "4", "--png", "--quiet"], None),
    ]
    for name, args, kept in collisions:
        fresh()
        os.mkdir(os.path.join(folder, "sub"))
        before = sorted(os.listdir(folder))
        r = run(renderer, args, folder)
        check(r.returncode == 2 and r.stderr.count("\n") == 1, f"{name}: status {r.returncode}: {r.stderr}")
        check(sorted(os.listdir(folder)) == before, f"{name}: files made: {sorted(os.listdir(folder))}")
        if kept:
            with open(os.path.join(folder, kept), "rb") as f:
                check(f.read() == first, f"{name}: {kept} was written")

    # Beside a device nothing is written; at its own option's path it is.
    fresh()
    r = run(renderer, ["--chapter", "5", "--png", "/dev/null", "--manometer", "m.png"], folder)
    check(r.returncode == 0 and os.path.getsize(os.path.join(folder, "m.png")) > 0, f"--manometer: {r.stderr}")
    r = run(renderer, ["--chapter", "5", "--png", "/dev/null"], folder)
    check(r.returncode == 0 and "not written beside it" in r.stderr, f"beside a device: {r.stderr}")

    # A read-only file is left alone, as cp leaves it, unless --force.
    fresh()
    protected = os.path.join(folder, "same")
    os.chmod(protected, 0o444)
    r = run(renderer, ["--chapter", "4", "--png", "same"], folder)
    check(r.returncode == 2 and "read-only" in r.stderr and "--force" in r.stderr, f"read-only: {r.stderr}")
    with open(protected, "rb") as f:
        check(f.read() == first, "read-only: the file was replaced")
    r = run(renderer, ["--chapter", "4", "--png", "same", "--force"], folder)
    with open(protected, "rb") as f:
        check(r.returncode == 0 and f.read(8) == b"\x89PNG\r\n\x1a\n", f"--force: {r.stderr}")
    # Another user's file in a folder others may write.
    if os.geteuid() == 0:
        fresh()
        theirs = os.path.join(folder, "same")
        os.chown(theirs, 65534, 65534)
        r = run(renderer, ["--chapter", "4", "--png", "same"], folder)
        check(r.returncode == 2 and "another user" in r.stderr, f"another user's file: {r.stderr}")
        check(os.stat(theirs).st_uid == 65534, "another user's file changed owner")

    # The longest name the folder takes is written, and nothing beside it.
    fresh()
    longest = "n" * (os.pathconf(folder, "PC_NAME_MAX") - 4) + ".png"
    before = set(os.listdir(folder))
    r = run(renderer, ["--chapter", "4", "--png", longest], folder)
    check(r.returncode == 0, f"a {len(longest)}-byte name: {r.stderr}")
    check(set(os.listdir(folder)) - before == {longest}, f"a long name: {set(os.listdir(folder)) - before}")
    # In chapter 5 the manometer's name beside it would be too long: said before anything is written.
    r = run(renderer, ["--chapter", "5", "--png", longest], folder)
    check(r.returncode == 2 and "--manometer" in r.stderr, f"the manometer's long name: {r.stderr}")

    # A file-size limit fails the write with a message, and leaves the old file.
    fresh()
    limit = lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (4096, 4096))
    r = run(renderer, ["--chapter", "4", "--png", "same"], folder, preexec_fn=limit)
    check(r.returncode == 2 and "too large" in r.stderr, f"file-size limit: {r.returncode}: {r.stderr}")
    with open(os.path.join(folder, "same"), "rb") as f:
        check(f.read() == first, "file-size limit: the old file was lost")
    check(not [n for n in os.listdir(folder) if n.endswith(".tmp")], "file-size limit: a temporary file stayed")
    shutil.rmtree(folder)


def signals(renderer, work):
    """SIGTERM, SIGINT and SIGHUP while the temporary file exists, and at
    moments spread over the run: no temporary file stays, and the old
    picture is whole or the new one is."""
    folder = tempfile.mkdtemp(dir=work)
    out = os.path.join(folder, "big.png")
    with open(out, "wb") as f:
        f.write(b"old")
    args = [renderer, "--screen", "8192x8192", "--chapter", "4", "--seed", "1", "--quiet", "--png", out]
    caught = 0
    rand = random.Random(3)
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        for attempt in range(6):
            p = subprocess.Popen(args, stderr=subprocess.DEVNULL)
            if attempt % 2 == 0:
                # The moment the temporary file is there.
                while p.poll() is None:
                    if any(n.endswith(".tmp") for n in os.listdir(folder)):
                        p.send_signal(sig)
                        caught += 1
                        break
            else:
                try:
                    p.wait(timeout=rand.uniform(0.0, 0.8))
                except subprocess.TimeoutExpired:
                    p.send_signal(sig)
            p.wait(timeout=120)
            left = [n for n in os.listdir(folder) if n != "big.png"]
            check(not left, f"{signal.Signals(sig).name}, attempt {attempt}: left {left}")
            with open(out, "rb") as f:
                head = f.read(8)
            check(head in (b"old", b"\x89PNG\r\n\x1a\n"), f"{signal.Signals(sig).name}: the picture is neither old nor new")
    check(caught >= 5, f"the temporary file was seen only {caught} times: the test did not test")
    shutil.rmtree(folder)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--renderer", required=True)
    a = parser.parse_args()
    renderer = os.path.abspath(a.renderer)
    # Beside the build, where a link to the program can be made.
    work = tempfile.mkdtemp(prefix="data-test-", dir=os.path.dirname(renderer))
    try:
        damaged_data(renderer, work)
        outputs(renderer, work)
        signals(renderer, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if FAILURES:
        print(f"{len(FAILURES)} failures")
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
