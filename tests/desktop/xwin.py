"""The X side of the desktop tests: the window manager's list of windows,
pings that show whether a program still answers, and fake input (XTEST).

Needs python3-xlib and a running window manager (scripts/wm-session)."""

import select
import time

from Xlib import X, XK, display, protocol
from Xlib.ext import xtest


class Screen:
    def __init__(self):
        self.d = display.Display()
        self.root = self.d.screen().root
        self.width = self.d.screen().width_in_pixels
        self.height = self.d.screen().height_in_pixels
        # Ping answers come back to the root window as client messages,
        # sent to those who listen for its structure events.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.atom = {name: self.d.intern_atom(name) for name in (
            "_NET_CLIENT_LIST", "_NET_WM_NAME", "_NET_WM_PID", "_NET_WM_PING",
            "_NET_ACTIVE_WINDOW", "WM_PROTOCOLS", "UTF8_STRING")}
        self._serial = int(time.time()) & 0xFFFFFF

    # --- windows -----------------------------------------------------------

    def clients(self):
        """Top-level windows the window manager manages, oldest first."""
        prop = self.root.get_full_property(self.atom["_NET_CLIENT_LIST"], X.AnyPropertyType)
        return [self.d.create_resource_object("window", w) for w in (prop.value if prop else [])]

    def name(self, window):
        try:
            prop = window.get_full_property(self.atom["_NET_WM_NAME"], self.atom["UTF8_STRING"])
            if prop:
                value = prop.value
                return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)
            return window.get_wm_name() or ""
        except Exception:  # the window went away meanwhile
            return ""

    def pid(self, window):
        try:
            prop = window.get_full_property(self.atom["_NET_WM_PID"], X.AnyPropertyType)
            return int(prop.value[0]) if prop else None
        except Exception:
            return None

    def transient_for(self, window):
        try:
            return window.get_wm_transient_for()
        except Exception:
            return None

    def geometry(self, window):
        """(x, y, width, height) of the window's inside on the screen."""
        try:
            g = window.get_geometry()
            t = window.translate_coords(self.root, 0, 0)
            return (-t.x, -t.y, g.width, g.height)
        except Exception:
            return None

    def windows_of(self, pid):
        """(window, name, transient) for every managed window of a process."""
        out = []
        for w in self.clients():
            if self.pid(w) == pid:
                out.append((w, self.name(w), self.transient_for(w) is not None))
        return out

    def activate(self, window):
        event = protocol.event.ClientMessage(
            window=window, client_type=self.atom["_NET_ACTIVE_WINDOW"],
            data=(32, [2, X.CurrentTime, 0, 0, 0]))
        self.root.send_event(event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.d.flush()

    # --- responsiveness ----------------------------------------------------

    def ping(self, window, timeout):
        """Seconds until the program answers a _NET_WM_PING, or None."""
        self._serial = (self._serial + 1) & 0xFFFFFFFF
        serial = self._serial
        event = protocol.event.ClientMessage(
            window=window, client_type=self.atom["WM_PROTOCOLS"],
            data=(32, [self.atom["_NET_WM_PING"], serial, window.id, 0, 0]))
        start = time.monotonic()
        try:
            window.send_event(event, event_mask=X.NoEventMask)
            self.d.flush()
        except Exception:
            return None
        while True:
            while self.d.pending_events():
                e = self.d.next_event()
                if (e.type == X.ClientMessage and e.client_type == self.atom["WM_PROTOCOLS"]
                        and e.data[1][0] == self.atom["_NET_WM_PING"] and e.data[1][1] == serial):
                    return time.monotonic() - start
            left = timeout - (time.monotonic() - start)
            if left <= 0:
                return None
            select.select([self.d.fileno()], [], [], min(left, 0.05))
            self.d.pending_events()  # reads what arrived

    # --- input -------------------------------------------------------------

    def move(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=int(x), y=int(y))
        self.d.flush()

    def button(self, button, down):
        xtest.fake_input(self.d, X.ButtonPress if down else X.ButtonRelease, button)
        self.d.flush()

    def click(self, x, y, button=1):
        self.move(x, y)
        self.button(button, True)
        self.button(button, False)

    def keycode(self, name):
        return self.d.keysym_to_keycode(XK.string_to_keysym(name))

    def key(self, name, modifiers=()):
        """Presses and releases a key by its keysym name, e.g. "Return", "a"."""
        codes = [self.keycode(m) for m in modifiers]
        code = self.keycode(name)
        if not code:
            return False
        for c in codes:
            xtest.fake_input(self.d, X.KeyPress, c)
        xtest.fake_input(self.d, X.KeyPress, code)
        xtest.fake_input(self.d, X.KeyRelease, code)
        for c in reversed(codes):
            xtest.fake_input(self.d, X.KeyRelease, c)
        self.d.flush()
        return True

    def release_all(self):
        """No button or modifier stays down after a run."""
        for b in (1, 2, 3):
            xtest.fake_input(self.d, X.ButtonRelease, b)
        for m in ("Shift_L", "Control_L", "Alt_L"):
            xtest.fake_input(self.d, X.KeyRelease, self.keycode(m))
        self.d.flush()
