#!/usr/bin/python3
"""The program as a screen reader meets it, through the accessibility bus.

Starts a session bus and the accessibility bus of its own, then the program,
and reads its tree with pyatspi: every push button, toggle, check box, scroll
bar, spin button, list and text has a name; the display is an image named by
the chapter's title whose description changes when the temperature is raised
and when the model is turned with the arrow keys, and while it animates it
changes at most once a second. Run on a desktop with a window manager:

    scripts/wm-session --size 1024x768 -- tests/desktop/accessibility_test.py build/bin/partivo

Prints the counts (controls with a name / all controls) for the closing figures.
"""
import argparse
import os
import re
import signal
import subprocess
import sys
import time

CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "scroll bar",
    "spin button", "text", "entry", "combo box", "slider", "password text",
}

failures = []


def check(ok, message):
    if not ok:
        failures.append(message)
        print("FAIL " + message, flush=True)
    return ok


def start_buses(env):
    """A session bus and the accessibility bus on it; returns their processes."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                           stdout=subprocess.PIPE, text=True, env=env)
    address = bus.stdout.readline().strip()
    if not address:
        sys.exit("accessibility_test: the session bus did not start")
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return [launcher, bus]


def stop(processes):
    """Ends the program and the buses: asked first, killed after five seconds."""
    for p in processes:
        if p.poll() is None:
            p.send_signal(signal.SIGTERM)
    for p in processes:
        try:
            p.wait(timeout=5)
        except subprocess.TimeoutExpired:
            p.kill()


def wait_for(what, condition, seconds=20.0):
    limit = time.monotonic() + seconds
    while time.monotonic() < limit:
        found = condition()
        if found:
            return found
        time.sleep(0.1)
    sys.exit("accessibility_test: " + what + " did not come")


def settle(condition, seconds=20.0):
    """Waits until `condition` holds, at most `seconds`; the check after it
    tells what was wrong if it never does."""
    limit = time.monotonic() + seconds
    while time.monotonic() < limit:
        if condition():
            return True
        time.sleep(0.05)
    return False


def walk(node, depth=0):
    yield node
    if depth > 40:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def showing(node, pyatspi):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def controls(root, pyatspi, visible_only):
    for node in walk(root):
        if node.getRoleName() in CONTROL_ROLES and (not visible_only or showing(node, pyatspi)):
            yield node


def find(root, pyatspi, role, name):
    for node in walk(root):
        if node.getRoleName() == role and node.name == name and showing(node, pyatspi):
            return node
    return None


def labelled(root, pyatspi, role, label):
    """A control of the role whose label (a labelled-by relation) says `label`:
    on Linux a list's name is its item, its label names it."""
    for node in walk(root):
        if node.getRoleName() != role:
            continue
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for i in range(relation.getNTargets()):
                    if relation.getTarget(i).name == label:
                        return node
    return None


def press(node, pause=0.25):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            break
    else:
        action.doAction(0)
    time.sleep(pause)


def press_named(root, pyatspi, name, times=1):
    button = find(root, pyatspi, "push button", name) or find(root, pyatspi, "toggle button", name)
    if not check(button is not None, "no button \"" + name + "\" on show"):
        return
    for _ in range(times):
        press(button, 0.15)
    time.sleep(0.3)


def display(root, pyatspi):
    return next((n for n in walk(root) if n.getRoleName() == "image" and showing(n, pyatspi)
                 and n.name and n.description and n.name not in ("Legend", "Manometer")), None)


def display_name(root, pyatspi):
    d = display(root, pyatspi)
    return d.name if d else None


def description(root, pyatspi):
    d = display(root, pyatspi)
    return d.description if d else ""


def turn_pages(root, pyatspi, name, times=1):
    """Back or Forward, `times` times, each press waited out: the display is
    named by its chapter, so its name changes with every page. (A button
    pressed for a screen reader clicks a moment later, and a second press
    within that moment makes one click of the two.)"""
    for _ in range(times):
        before = display_name(root, pyatspi)
        button = find(root, pyatspi, "push button", name)
        if not check(button is not None, "no button \"" + name + "\" on show"):
            return
        press(button, 0)
        check(settle(lambda: display_name(root, pyatspi) not in (None, before)),
              "\"%s\" left the display at \"%s\"" % (name, before))


def gone(root, pyatspi, title):
    return not (find(root, pyatspi, "dialog", title) or find(root, pyatspi, "frame", title))


def count_names(root, pyatspi, visible_only, where):
    nodes = list(controls(root, pyatspi, visible_only))
    named = [n for n in nodes if n.name.strip()]
    for n in nodes:
        check(n.name.strip() != "", "%s: a %s without a name" % (where, n.getRoleName()))
    return len(named), len(nodes)


def thermometer(text):
    m = re.search(r"thermometer stands at (\d+) %", text)
    return int(m.group(1)) if m else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    args = parser.parse_args()

    env = dict(os.environ)
    processes = start_buses(env)
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"]
    app = None
    try:
        import pyatspi  # after the bus is ours

        env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", LANGUAGE="", LC_ALL="C")
        app = subprocess.Popen([args.program, "--lang", "en"], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        processes.insert(0, app)

        def partivo():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                a = desktop.getChildAtIndex(i)
                if a is None:
                    continue
                for j in range(a.childCount):
                    w = a.getChildAtIndex(j)
                    if w is not None and w.name == "Partivo" and showing(w, pyatspi):
                        return a
            return None

        application = wait_for("the program's window on the accessibility bus", partivo)
        root = wait_for("the display", lambda: display(application, pyatspi) and application)
        time.sleep(0.5)

        shown = [0, 0]
        every = [0, 0]
        views = 0

        def tally(where):
            nonlocal views
            n, total = count_names(application, pyatspi, True, where)
            print("%s: %d / %d controls named" % (where, n, total))
            shown[0] += n
            shown[1] += total
            views += 1

        # Chapter 1: the tree and its display.
        d = display(application, pyatspi)
        check(d.name == "Substance Classification", "chapter 1's display is named \"%s\"" % d.name)
        check("SUBSTANCES" in d.description, "chapter 1's description: " + d.description)
        check(labelled(application, pyatspi, "combo box", "Chapter:") is not None,
              "the chapter list has no label")
        tally("chapter 1")
        every[0], every[1] = count_names(application, pyatspi, False, "chapter 1, hidden ones too")

        # A substance class's box, and the About box, opened as a screen reader
        # user would, and closed with their buttons.
        press_named(application, pyatspi, "SOLIDS")
        box = wait_for("the substance box", lambda: find(application, pyatspi, "dialog", "Substance Classification")
                       or find(application, pyatspi, "frame", "Substance Classification"))
        tally("substance box")
        check(find(box, pyatspi, "text", "SOLIDS") is not None, "the class's text is not named by its class")
        press_named(box, pyatspi, "Close")
        check(settle(lambda: gone(application, pyatspi, "Substance Classification")),
              "the substance box did not close")

        press_named(application, pyatspi, "About")
        about = wait_for("the About box", lambda: find(application, pyatspi, "dialog", "About")
                         or find(application, pyatspi, "frame", "About"))
        tally("About box")
        check(labelled(about, pyatspi, "combo box", "Language:") is not None,
              "the language list has no label")
        press_named(about, pyatspi, "OK")
        check(settle(lambda: gone(application, pyatspi, "About")), "the About box did not close")

        # Chapters 2 to 9, each once.
        for chapter in range(2, 10):
            turn_pages(application, pyatspi, "Forward")
            tally("chapter %d" % chapter)

        # Chapter 4: the thermometer rises with the temperature.
        turn_pages(application, pyatspi, "Back", 5)
        d = display(application, pyatspi)
        check(d.name == "Motion of Molecules and Temperature", "chapter 4's display is named " + d.name)
        before = d.description
        press_named(application, pyatspi, "Raise temperature", 12)
        settle(lambda: (thermometer(description(application, pyatspi)) or 0)
               > (thermometer(before) or 100))
        after = display(application, pyatspi).description
        print("chapter 4 before: " + before)
        print("chapter 4 after:  " + after)
        check(after != before, "raising the temperature left the description as it was")
        t0, t1 = thermometer(before), thermometer(after)
        check(t0 is not None and t1 is not None and t1 > t0,
              "the thermometer did not rise in the description (%s, %s)" % (t0, t1))

        # While it animates the description changes at most once a second.
        turn_pages(application, pyatspi, "Forward")  # chapter 5, the manometer moves
        changes, last = 0, display(application, pyatspi).description
        start = time.monotonic()
        while time.monotonic() - start < 3.0:
            now = display(application, pyatspi).description
            if now != last:
                changes, last = changes + 1, now
            time.sleep(0.05)
        print("chapter 5: %d changes of the description in 3 s" % changes)
        check(changes <= 4, "the description changed %d times in 3 s" % changes)

        # Chapter 2: methane, turned with the arrow keys on the focused display.
        turn_pages(application, pyatspi, "Back", 3)
        press_named(application, pyatspi, "Methane")
        settle(lambda: (display_name(application, pyatspi) or "").endswith("Methane Molecule"))
        d = display(application, pyatspi)
        check(d.name.endswith("Methane Molecule"), "chapter 2's display is named " + d.name)
        before = d.description
        d.queryComponent().grabFocus()
        settle(lambda: d.getState().contains(pyatspi.STATE_FOCUSED))
        check(d.getState().contains(pyatspi.STATE_FOCUSED), "the display did not take the focus")
        changed = False
        for _ in range(12):
            subprocess.run(["xdotool", "key", "--clearmodifiers", "shift+Right"], env=env, check=False)
            if settle(lambda: description(application, pyatspi) not in ("", before), 2.0):
                changed = True
                break
        after = display(application, pyatspi).description
        print("methane before: " + before)
        print("methane after:  " + after)
        check(changed, "turning the model with the arrow keys left the description as it was")

        print("controls with a name / all controls: %d / %d in chapter 1's tree; "
              "%d / %d shown over %d views" % (every[0], every[1], shown[0], shown[1], views))
    finally:
        stop(processes)
    if failures:
        print("%d failures" % len(failures))
        return 1
    print("accessibility_test: all passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
