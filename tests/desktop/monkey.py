#!/usr/bin/python3
"""The desktop monkey: the real program on an X screen with a window manager,
driven by a seeded, bounded stream of random clicks, drags, wheel turns and
keys. Alt+F4 now and then; the exit question is answered No most of the
time and Yes sometimes, and the program is then started again. After every
action the window is pinged (_NET_WM_PING) to see that it still answers.
Every run's exit status and standard error are checked: a crash, a hang, a
sanitizer report or an unexpected status fails the monkey.

Run it through scripts/monkey, which builds the program and starts Xvfb and
openbox; or by hand inside scripts/wm-session:
    scripts/wm-session --openbox-config tests/desktop/monkey-openbox.xml -- \
        tests/desktop/monkey.py --program build-asan/bin/partivo --actions 3000 --seed 1
"""

import argparse
import collections
import os
import random
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xwin  # noqa: E402

# What a sanitizer writes when it finds something.
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "WARNING: AddressSanitizer", "ERROR: UndefinedBehaviorSanitizer")

KEYS = (list("abcdefghijklmnopqrstuvwxyz0123456789") +
        ["space", "Return", "KP_Enter", "Escape", "Tab", "ISO_Left_Tab", "Up", "Down", "Left",
         "Right", "Page_Up", "Page_Down", "Home", "End", "BackSpace", "Delete", "minus", "plus",
         "period", "comma", "F1", "F2", "F5", "Menu"])
MODIFIED_KEYS = [("Control_L", k) for k in "acvxz"] + [("Control_L", "Tab"), ("Shift_L", "Tab")] + \
                [("Alt_L", k) for k in "obxecn"] + [("Shift_L", k) for k in ("Up", "Down", "Home", "End")]

# Kinds of action and how often each comes.
WEIGHTS = {"click": 30, "double": 3, "right": 3, "middle": 1, "drag": 14, "wheel": 8, "move": 8,
           "key": 26, "modkey": 5, "altf4": 2}


class Failure(Exception):
    pass


class Monkey:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.screen = xwin.Screen()
        self.count = collections.Counter()
        self.pings = []
        self.failures = []
        self.proc = None
        self.main = None
        self.run_index = 0
        self.logdir = args.log or tempfile.mkdtemp(prefix="partivo-monkey-")
        os.makedirs(self.logdir, exist_ok=True)
        # Addresses the program asks the desktop to open are written down, not opened.
        self.bindir = tempfile.mkdtemp(prefix="partivo-monkey-bin-")
        self.urls = os.path.join(self.logdir, "opened-addresses.txt")
        with open(os.path.join(self.bindir, "xdg-open"), "w") as f:
            f.write('#!/bin/sh\necho "$*" >> "%s"\n' % self.urls)
        os.chmod(os.path.join(self.bindir, "xdg-open"), 0o755)

    # --- the program -------------------------------------------------------

    def start(self):
        self.run_index += 1
        self.count["runs"] += 1
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)
        env["PATH"] = self.bindir + os.pathsep + env.get("PATH", "")
        # No session bus: without this each start would leave a D-Bus daemon behind.
        env.setdefault("DBUS_SESSION_BUS_ADDRESS", "disabled:")
        env.setdefault("ASAN_OPTIONS", "detect_leaks=1:handle_abort=1")
        env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
        supp = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan.supp")
        if os.path.exists(supp):
            env.setdefault("LSAN_OPTIONS", "suppressions=" + supp)
        self.log = os.path.join(self.logdir, "run-%d.log" % self.run_index)
        self.proc = subprocess.Popen([self.args.program], env=env, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.DEVNULL, stderr=open(self.log, "w"))
        self.main = None
        deadline = time.monotonic() + self.args.start_timeout
        while time.monotonic() < deadline:
            if self.proc.poll() is not None:
                self.ended(planned=False)
                raise Failure("run %d ended while starting" % self.run_index)
            for w, name, transient in self.screen.windows_of(self.proc.pid):
                g = self.screen.geometry(w)
                if name == "Partivo" and not transient and g and g[2] >= self.screen.width // 2:
                    if self.screen.ping(w, 1.0) is not None:
                        self.main = w
                        return
            time.sleep(0.05)
        self.kill("did not show its window within %d s" % self.args.start_timeout)
        raise Failure("run %d did not start" % self.run_index)

    def ended(self, planned, expect_status=0):
        """Checks a finished run's status and standard error."""
        status = self.proc.wait()
        with open(self.log, errors="replace") as f:
            err = f.read()
        marks = [m for m in SANITIZER_MARKS if m in err]
        if marks:
            self.fail("run %d: sanitizer report (%s), see %s" % (self.run_index, marks[0], self.log))
            self.count["sanitizer reports"] += 1
        elif status != expect_status:
            what = "signal %d" % -status if status < 0 else "status %d" % status
            self.fail("run %d ended with %s%s, see %s" % (
                self.run_index, what, "" if planned else " unasked", self.log))
            self.count["crashes"] += 1
        elif not planned:
            # A stray Return on the exit question, say: a clean exit all the same.
            self.count["exits by a stray key"] += 1
        self.proc = None

    def kill(self, why):
        self.fail("run %d %s, see %s" % (self.run_index, why, self.log))
        self.count["hangs"] += 1
        self.screenshot("hang-%d" % self.run_index)
        try:
            self.proc.send_signal(signal.SIGABRT)  # the sanitizer prints where it was
            self.proc.wait(timeout=20)
        except Exception:
            self.proc.kill()
            self.proc.wait()
        self.proc = None

    def fail(self, message):
        print("monkey: " + message, flush=True)
        self.failures.append(message)

    def screenshot(self, name):
        path = os.path.join(self.logdir, name + ".png")
        subprocess.run(["import", "-window", "root", path], stderr=subprocess.DEVNULL, check=False)

    # --- random input ------------------------------------------------------

    def point(self, dialog=None):
        r = self.rng.random()
        if dialog is not None and r < 0.5:
            g = self.screen.geometry(dialog)
        elif r < 0.85:
            g = self.screen.geometry(self.main)
        else:
            g = (0, 0, self.screen.width, self.screen.height)
        if not g:
            g = (0, 0, self.screen.width, self.screen.height)
        x, y, w, h = g
        # The bars hold most of the buttons: the navigation bar along the
        # bottom, the title bar with "3D" and "About" along the top.
        if dialog is None and 0.72 <= r < 0.80:
            y, h = y + h - 40, 40
        elif dialog is None and 0.80 <= r < 0.85:
            h = 40
        px = min(max(x + self.rng.randrange(max(w, 1)), 0), self.screen.width - 1)
        py = min(max(y + self.rng.randrange(max(h, 1)), 0), self.screen.height - 1)
        return px, py

    def act(self, dialog):
        kind = self.rng.choices(list(WEIGHTS), weights=list(WEIGHTS.values()))[0]
        s = self.screen
        if kind in ("click", "double", "right", "middle"):
            button = {"right": 3, "middle": 2}.get(kind, 1)
            x, y = self.point(dialog)
            s.click(x, y, button)
            if kind == "double":
                s.click(x, y, button)
            self.count["clicks"] += 1
        elif kind == "drag":
            x, y = self.point(dialog)
            s.move(x, y)
            s.button(1, True)
            for _ in range(self.rng.randint(2, 12)):
                x = min(max(x + self.rng.randint(-150, 150), 0), s.width - 1)
                y = min(max(y + self.rng.randint(-100, 100), 0), s.height - 1)
                s.move(x, y)
                time.sleep(0.004)
            s.button(1, False)
            self.count["drags"] += 1
        elif kind == "wheel":
            s.move(*self.point(dialog))
            button = self.rng.choice((4, 5))
            for _ in range(self.rng.randint(1, 5)):
                s.button(button, True)
                s.button(button, False)
            self.count["wheel turns"] += 1
        elif kind == "move":
            s.move(*self.point(dialog))
            self.count["moves"] += 1
        elif kind == "key":
            s.key(self.rng.choice(KEYS))
            self.count["keys"] += 1
        elif kind == "modkey":
            modifier, key = self.rng.choice(MODIFIED_KEYS)
            s.key(key, (modifier,))
            self.count["keys"] += 1
        elif kind == "altf4":
            self.count["Alt+F4"] += 1
            s.activate(dialog or self.main)
            s.key("F4", ("Alt_L",))
            self.wait_for_question()

    # --- dialogs -----------------------------------------------------------

    def boxes(self):
        """The program's dialogs: (window, name)."""
        return [(w, n) for w, n, transient in self.screen.windows_of(self.proc.pid)
                if transient and w.id != self.main.id]

    def wait_for_question(self):
        deadline = time.monotonic() + self.args.ping_timeout
        while time.monotonic() < deadline and self.proc.poll() is None:
            if any(n == "Partivo" for _, n in self.boxes()):
                return
            time.sleep(0.02)

    def answer(self, box):
        """The exit question, or another box titled Partivo: Return is Yes
        (the default button), Escape is No."""
        self.count["exit questions"] += 1
        yes = self.rng.random() < self.args.yes
        self.screen.activate(box)
        time.sleep(0.05)
        self.screen.key("Return" if yes else "Escape")
        deadline = time.monotonic() + self.args.ping_timeout
        while time.monotonic() < deadline:
            if self.proc.poll() is not None:
                self.count["answered Yes"] += 1
                self.ended(planned=True)
                return
            if not any(w.id == box.id for w, _ in self.boxes()):
                if yes:
                    # Gone, and the program runs on: it was not the exit question.
                    self.count["other boxes closed"] += 1
                    if self.proc.poll() is None:
                        time.sleep(1.0)
                        if self.proc.poll() is not None:
                            self.count["answered Yes"] += 1
                            self.ended(planned=True)
                    return
                self.count["answered No"] += 1
                return
            time.sleep(0.02)
        self.kill("kept its box open after %s" % ("Return" if yes else "Escape"))

    # --- the stream --------------------------------------------------------

    def step(self):
        if self.proc is None:
            self.start()
        if self.proc.poll() is not None:
            self.ended(planned=False)
            return
        boxes = self.boxes()
        question = next((w for w, n in boxes if n == "Partivo"), None)
        dialog = next((w for w, n in boxes if n != "Partivo"), None)
        if question is not None:
            self.answer(question)
            return
        if dialog is not None and self.rng.random() < 0.15:
            self.screen.activate(dialog)
            self.screen.key("Escape")
            self.count["dialogs closed"] += 1
        else:
            self.act(dialog)
        self.count["actions"] += 1
        if self.proc is None or self.proc.poll() is not None:
            return
        latency = self.screen.ping(self.main, self.args.ping_timeout)
        if latency is None:
            if self.proc.poll() is None:
                self.kill("did not answer a ping for %d s" % self.args.ping_timeout)
        else:
            self.pings.append(latency)
        time.sleep(self.rng.uniform(0, self.args.pause))

    def run(self):
        started = time.monotonic()
        try:
            while self.count["actions"] < self.args.actions:
                if time.monotonic() - started > self.args.max_seconds:
                    self.fail("stopped after %d s with %d actions" % (self.args.max_seconds, self.count["actions"]))
                    break
                try:
                    self.step()
                except Failure as e:
                    self.fail(str(e))
                    if self.count["runs"] > self.count["answered Yes"] + 20:
                        break
                if self.args.progress and self.count["actions"] and self.count["actions"] % self.args.progress == 0:
                    print("monkey: %d actions, %d runs, %d failures, %.0f s" % (
                        self.count["actions"], self.count["runs"], len(self.failures),
                        time.monotonic() - started), flush=True)
        finally:
            self.screen.release_all()
            if self.proc is not None and self.proc.poll() is None:
                # The last run ends by its own exit question.
                self.screen.activate(self.main)
                self.screen.key("F4", ("Alt_L",))
                self.wait_for_question()
                for w, n in self.boxes():
                    if n == "Partivo":
                        self.screen.activate(w)
                        time.sleep(0.05)
                        self.screen.key("Return")
                try:
                    self.proc.wait(timeout=self.args.ping_timeout)
                    self.ended(planned=True)
                except subprocess.TimeoutExpired:
                    self.kill("did not end on Yes")
        self.report(time.monotonic() - started)
        return 1 if self.failures else 0

    def report(self, seconds):
        c = self.count
        opened = 0
        if os.path.exists(self.urls):
            with open(self.urls) as f:
                opened = sum(1 for _ in f)
        print("monkey: seed %d, %d actions in %.0f s: %d clicks, %d drags, %d wheel turns, %d moves, "
              "%d keys, %d Alt+F4" % (self.args.seed, c["actions"], seconds, c["clicks"], c["drags"],
                                      c["wheel turns"], c["moves"], c["keys"], c["Alt+F4"]))
        print("monkey: %d runs (%d restarts); exit questions %d: %d No, %d Yes; %d stray exits; "
              "%d dialogs closed; %d addresses opened" % (
                  c["runs"], max(c["runs"] - 1, 0), c["exit questions"], c["answered No"],
                  c["answered Yes"], c["exits by a stray key"], c["dialogs closed"], opened))
        if self.pings:
            print("monkey: %d pings, median %.3f s, slowest %.3f s" % (
                len(self.pings), statistics.median(self.pings), max(self.pings)))
        print("monkey: %d crashes, %d sanitizer reports, %d hangs; logs in %s" % (
            c["crashes"], c["sanitizer reports"], c["hangs"], self.logdir))
        for f in self.failures:
            print("monkey: FAILED: " + f)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--program", required=True)
    p.add_argument("--actions", type=int, default=3000)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--yes", type=float, default=0.2, help="chance of Yes to the exit question")
    p.add_argument("--pause", type=float, default=0.02, help="longest pause between actions, s")
    p.add_argument("--ping-timeout", type=int, default=30, help="a window silent this long hangs, s")
    p.add_argument("--start-timeout", type=int, default=90)
    p.add_argument("--max-seconds", type=int, default=6 * 3600, help="the whole stream's bound")
    p.add_argument("--progress", type=int, default=0, help="a line every this many actions")
    p.add_argument("--log", help="folder for each run's standard error (default: a new one)")
    args = p.parse_args()
    return Monkey(args).run()


if __name__ == "__main__":
    sys.exit(main())
