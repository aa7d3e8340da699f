"""A Wayland desktop without a screen: weston's headless backend with XWayland beside it.

The X display that weston's XWayland serves is the one the queries of XSession read, so a game that
runs as an X client is seen there; one that runs as a Wayland client has no X window at all.
"""

import os
import re
import shutil

from xsession import XSession, check, poll

SOCKET = "wayland-frobbi"


class WestonSession(XSession):
    """weston on a socket in the session's own runtime directory, with its XWayland display."""

    def __enter__(self):
        check(shutil.which("weston") and shutil.which("Xwayland"),
              "weston or XWayland is not installed (install weston xwayland qt6-wayland)")
        env = self.environment({"DISPLAY": None, "WAYLAND_DISPLAY": None})
        self._start("weston", ["weston", "--backend=headless-backend.so", "--xwayland", f"--socket={SOCKET}",
                               "--no-config", "--use-pixman", "--width=1280", "--height=1024"], env=env)
        found = poll(lambda: re.search(r"xserver listening on display (:\d+)", self.log_of("weston")), 10,
                     "weston's XWayland listens")
        self.display = found.group(1)
        poll(lambda: os.path.exists(os.path.join(self.workdir, SOCKET)), 5, "weston's Wayland socket is there")
        return self

    def environment(self, extra=None):
        """A Wayland desktop's: both displays."""
        return super().environment({"WAYLAND_DISPLAY": SOCKET, **(extra or {})})

    def platform_of(self, pid):
        """Which of Qt's platform plugins the process has loaded: "xcb", "wayland" or None yet."""
        try:
            with open(f"/proc/{pid}/maps", encoding="ascii", errors="replace") as maps:
                text = maps.read()
        except FileNotFoundError:
            return None
        plugins = set(re.findall(r"/platforms/libq(xcb|wayland)", text))
        return plugins.pop() if len(plugins) == 1 else None
