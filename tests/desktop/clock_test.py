#!/usr/bin/python3
"""The experiments' clock as a teacher uses it, through the accessibility bus
and the keyboard: Pause stops the display (no step, the same pixels on the
screen), Step moves it once, the speed list halves and doubles the steps a
second (measured from the program's own count, PARTIVO_REPORT_STEPS), and
Restart brings the experiment's start back. Run on a desktop with a window
manager:

    scripts/wm-session --size 1920x1080 -- tests/desktop/clock_test.py build/bin/partivo

Prints the steps a second at each speed for the closing figures.
"""
import argparse
import hashlib
import os
import queue
import re
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accessibility_test as bus  # noqa: E402  (its helpers, not its test)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    args = parser.parse_args()
    env = dict(os.environ)
    processes = bus.start_buses(env)
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"]
    try:
        import pyatspi

        env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", LANGUAGE="", LC_ALL="C",
                   PARTIVO_REPORT_STEPS="1")
        app = subprocess.Popen([args.program, "--lang", "en", "--chapter", "4"], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        processes.insert(0, app)
        seconds = queue.Queue()

        def read_reports():
            for line in app.stderr:
                m = re.match(r"partivo: (\d+) steps in a second", line)
                if m:
                    seconds.put(int(m.group(1)))
        threading.Thread(target=read_reports, daemon=True).start()

        def next_second():
            """The steps of the next whole second the program reports."""
            while not seconds.empty():
                seconds.get_nowait()
            seconds.get(timeout=10)  # the second in which this was asked
            return seconds.get(timeout=10)

        def partivo():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                a = desktop.getChildAtIndex(i)
                for j in range(a.childCount if a else 0):
                    w = a.getChildAtIndex(j)
                    if w is not None and w.name == "Partivo" and bus.showing(w, pyatspi):
                        return a
            return None

        application = bus.wait_for("the program's window on the accessibility bus", partivo)
        display = bus.wait_for("the display", lambda: bus.display(application, pyatspi))
        box = display.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        crop = "%dx%d+%d+%d" % (box.width, box.height, box.x, box.y)

        def shot():
            picture = subprocess.run(["import", "-window", "root", "-crop", crop, "rgb:-"], env=env,
                                     capture_output=True, check=True).stdout
            return hashlib.sha1(picture).hexdigest()

        def button(name):
            return bus.find(application, pyatspi, "toggle button", name) or \
                bus.find(application, pyatspi, "push button", name)

        running = next_second()
        bus.check(running > 20, "chapter 4 made %d steps in a second" % running)
        first = shot()
        bus.check(bus.settle(lambda: shot() != first), "the display does not move while running")

        # Pause: no step, the same pixels, and a screen reader hears it.
        bus.press(button("Pause"), 0)
        bus.check(bus.settle(lambda: button("Play") is not None), "Pause did not become Play")
        bus.check(bus.settle(lambda: bus.description(application, pyatspi).startswith("Paused.")),
                  "the display's description does not say Paused: " + bus.description(application, pyatspi))
        still = shot()
        paused = next_second()
        bus.check(paused == 0, "paused, the experiment made %d steps in a second" % paused)
        bus.check(shot() == still, "paused, the display moved")

        # Step: the display moves once.
        bus.press(button("Step"), 0)
        bus.check(bus.settle(lambda: shot() != still), "Step did not move the display")
        stepped = shot()
        bus.check(next_second() == 0 and shot() == stepped, "after one Step the display went on moving")

        # The keyboard: P plays and pauses, "." steps.
        display.queryComponent().grabFocus()
        bus.settle(lambda: display.getState().contains(pyatspi.STATE_FOCUSED))
        key = lambda k: subprocess.run(["xdotool", "key", "--clearmodifiers", k], env=env, check=False)
        key("p")
        bus.check(bus.settle(lambda: button("Pause") is not None), "P did not play")
        normal = next_second()
        key("bracketright")
        double = next_second()
        key("bracketleft")
        key("bracketleft")
        half = next_second()
        key("bracketright")
        print("steps a second: 1/2x %d, 1x %d, 2x %d" % (half, normal, double), flush=True)
        bus.check(1.5 <= double / normal <= 2.5, "2x made %d steps a second against %d" % (double, normal))
        bus.check(0.35 <= half / normal <= 0.65, "1/2x made %d steps a second against %d" % (half, normal))
        key("p")
        bus.check(bus.settle(lambda: button("Play") is not None), "P did not pause")
        here = shot()
        key("period")
        bus.check(bus.settle(lambda: shot() != here), "\".\" did not step")

        # Restart: the thermometer raised, then back where a new experiment has it.
        start = bus.thermometer(bus.description(application, pyatspi))
        bus.press_named(application, pyatspi, "Raise temperature", 10)
        bus.settle(lambda: (bus.thermometer(bus.description(application, pyatspi)) or 0) > (start or 100))
        raised = bus.thermometer(bus.description(application, pyatspi))
        bus.press(button("Restart"), 0)
        bus.settle(lambda: (bus.thermometer(bus.description(application, pyatspi)) or 100) < (raised or 0))
        again = bus.thermometer(bus.description(application, pyatspi))
        print("thermometer: %s %% at the start, %s %% raised, %s %% after Restart" % (start, raised, again))
        bus.check(raised is not None and again is not None and again < raised - 10 and abs(again - start) <= 15,
                  "Restart did not bring the start back (%s, %s, %s)" % (start, raised, again))
        bus.check(button("Play") is not None, "Restart did not keep the clock paused")
    finally:
        bus.stop(processes)
    if bus.failures:
        print("%d failures" % len(bus.failures))
        return 1
    print("clock_test: all passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
