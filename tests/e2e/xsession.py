"""A private X server with a window manager, and the few queries and inputs a player's path needs.

Every process started here dies with the harness (PR_SET_PDEATHSIG) and is ended by pid on the way
out, so a test leaves nothing behind, however it ends.

Run as a program, it gives a command the same session (the benchmark's measurements run so):
    xsession.py [--workdir DIR] COMMAND [ARG...]
starts Xvfb and openbox, runs COMMAND with DISPLAY set, ends everything and exits with COMMAND's
status. DIR (a fresh temporary folder by default) takes the servers' logs and is the session's HOME
and XDG_RUNTIME_DIR.
"""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 1024
TOOLS = ("Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import", "stdbuf")


class Failure(Exception):
    """A check of a player's path that did not hold."""


def figure(name, value):
    """A measured figure, printed so a run shows what it saw."""
    print(f"figure: {name} = {value}", flush=True)


def check(condition, message):
    if not condition:
        raise Failure(message)


def poll(probe, timeout, what, interval=0.02):
    """Calls probe until it returns something true, and returns that; fails after timeout s."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"not within {timeout} s: {what}")
        time.sleep(interval)


def _die_with_parent():
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def missing_tools(tools=TOOLS):
    return [tool for tool in tools if shutil.which(tool) is None]


class XSession:
    """Xvfb on a display it picks itself, openbox on it, and the processes started on it."""

    def __init__(self, workdir):
        self.workdir = workdir
        self.processes = []  # (name, Popen), ended in reverse order
        self.display = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        self._start("Xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24", "-nolisten", "tcp"],
                    pass_fds=(write_end,))
        os.close(write_end)
        self.display = ":" + self._read_display(read_end)
        os.close(read_end)
        self._start("openbox", ["openbox"])
        poll(lambda: self.root_property("_NET_SUPPORTING_WM_CHECK"), 10, "openbox manages the screen")
        return self

    def __exit__(self, *exc):
        for name, process in reversed(self.processes):
            end(process, gentle=name != "frobbi")
        return False

    def _read_display(self, read_end):
        number = b""
        deadline = time.monotonic() + 10
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
            check(ready, "Xvfb names no display within 10 s")
            chunk = os.read(read_end, 16)
            check(chunk, "Xvfb ended before naming its display")
            number += chunk
        return number.decode().strip()

    def environment(self, extra=None):
        """The session's variables for a process started in it; a value None in extra takes one away."""
        env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "SESSION_MANAGER"):
            env.pop(name, None)
        env.update(HOME=self.workdir, XDG_CONFIG_HOME=os.path.join(self.workdir, "config"),
                   XDG_RUNTIME_DIR=self.workdir)
        if self.display:
            env["DISPLAY"] = self.display
        for name, value in (extra or {}).items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        return env

    def _start(self, name, argv, env=None, **kwargs):
        log = open(os.path.join(self.workdir, f"{name}.log"), "wb")
        process = subprocess.Popen(argv, env=env or self.environment(), stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, preexec_fn=_die_with_parent, **kwargs)
        self.processes.append((name, process))
        return process

    def start(self, name, argv, extra_env=None):
        return self._start(name, argv, env=self.environment(extra_env))

    def start_attached(self, argv):
        """A command on the session's display with this process's own output, ended with the session."""
        process = subprocess.Popen(argv, env=self.environment(), preexec_fn=_die_with_parent)
        self.processes.append((argv[0], process))
        return process

    def log_of(self, name):
        try:
            with open(os.path.join(self.workdir, f"{name}.log"), "rb") as log:
                return log.read().decode(errors="replace")
        except FileNotFoundError:
            return ""

    # Queries -------------------------------------------------------------------------------------

    def run(self, *argv):
        result = subprocess.run(argv, env=self.environment(), capture_output=True, text=True, timeout=10)
        return result.stdout

    def root_property(self, name):
        return _property_value(self.run("xprop", "-root", "-notype", name), name)

    def property(self, window, name):
        return _property_value(self.run("xprop", "-id", str(window), "-notype", name), name)

    def clients(self):
        """The top-level windows the window manager manages (mapped, not withdrawn)."""
        return _window_ids(self.root_property("_NET_CLIENT_LIST"))

    def active_window(self):
        ids = _window_ids(self.root_property("_NET_ACTIVE_WINDOW"))
        return ids[0] if ids else None

    def name(self, window):
        value = self.property(window, "_NET_WM_NAME") or self.property(window, "WM_NAME") or '""'
        return value.strip().strip('"')

    def client_geometry(self, window):
        """The client window's place on the screen and size (xwininfo; the frame is not included)."""
        text = self.run("xwininfo", "-id", str(window))
        fields = {key: int(re.search(rf"{key}:\s+(-?\d+)", text).group(1))
                  for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
        return (fields["Absolute upper-left X"], fields["Absolute upper-left Y"], fields["Width"], fields["Height"])

    def frame_extents(self, window):
        """left, right, top, bottom as the window manager draws them."""
        value = self.property(window, "_NET_FRAME_EXTENTS")
        return tuple(int(v) for v in value.split(",")) if value else None

    def outer_geometry(self, window):
        x, y, w, h = self.client_geometry(window)
        left, right, top, bottom = self.frame_extents(window)
        return (x - left, y - top, w + left + right, h + top + bottom)

    def motif_hints(self, window):
        """(flags, functions, decorations) of _MOTIF_WM_HINTS, or None."""
        value = self.property(window, "_MOTIF_WM_HINTS")
        return tuple(int(v, 16) for v in value.split(",")[:3]) if value else None

    def atoms(self, window, name):
        value = self.property(window, name) or ""
        return {atom.strip() for atom in value.split(",") if atom.strip()}

    def size_limits(self, window):
        """(min w, min h, max w, max h) from WM_NORMAL_HINTS; None where a limit is not set."""
        text = self.run("xprop", "-id", str(window), "WM_NORMAL_HINTS")
        low = re.search(r"minimum size: (\d+) by (\d+)", text)
        high = re.search(r"maximum size: (\d+) by (\d+)", text)
        return (tuple(map(int, low.groups())) if low else None, tuple(map(int, high.groups())) if high else None)

    def visible_windows_of(self, pid):
        """Every viewable window with this process's _NET_WM_PID, popup menus included."""
        return [int(line) for line in self.run("xdotool", "search", "--onlyvisible", "--pid", str(pid)).split()]

    # Input ---------------------------------------------------------------------------------------

    def key(self, *keys):
        self.run("xdotool", "key", *keys)

    def keyup(self, *keys):
        self.run("xdotool", "keyup", *keys)

    def click(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def wait_active(self, window, what):
        try:
            poll(lambda: self.active_window() == window, 5, f"{what} becomes the active window")
        except Failure as failure:
            active = self.active_window()
            raise Failure(f"{failure}; active: {active and hex(active)} {active and self.name(active)!r}") from None


def _property_value(text, name):
    text = text.strip()
    if not text.startswith(name) or "not found" in text or "no such atom" in text:
        return None
    for separator in (" = ", "# "):
        if separator in text:
            return text.split(separator, 1)[1].strip()
    return text[len(name):].lstrip(":").strip()


def _window_ids(value):
    if not value:
        return []
    return [int(v, 16) for v in re.findall(r"0x[0-9a-fA-F]+", value) if int(v, 16) != 0]


class ClientSpy:
    """Records every top-level window the window manager ever manages, however briefly."""

    def __init__(self, session):
        self.session = session

    def __enter__(self):
        # The session ends the spy with everything else it started.
        self.session.start("client-spy", ["stdbuf", "-oL", "xprop", "-root", "-notype", "-spy", "_NET_CLIENT_LIST"])
        poll(lambda: os.path.getsize(os.path.join(self.session.workdir, "client-spy.log")) > 0, 5,
             "the client list spy reports")
        return self

    def __exit__(self, *exc):
        return False

    def seen(self):
        """Every window id in the client list since the spy started, in order of first sight."""
        ids = []
        for line in self.session.log_of("client-spy").splitlines():
            for window in _window_ids(line.split(":", 1)[-1]):
                if window not in ids:
                    ids.append(window)
        return ids


def end(process, gentle=True):
    """Ends one started process by its pid: politely first unless told otherwise, then for sure."""
    if process.poll() is not None:
        return
    if gentle:
        process.terminate()
        try:
            process.wait(timeout=3)
            return
        except subprocess.TimeoutExpired:
            pass
    process.kill()
    process.wait(timeout=5)


def run_in_session(workdir, command):
    """COMMAND in a session of its own, which ends with it; COMMAND's exit status."""
    with XSession(workdir) as session:
        process = session.start_attached(command)
        return process.wait()


def main(argv):
    args = argv[1:]
    workdir = None
    if args[:1] == ["--workdir"] and len(args) >= 2:
        workdir, args = args[1], args[2:]
    if not args or args[0].startswith("-"):
        print("usage: xsession.py [--workdir DIR] COMMAND [ARG...]", file=sys.stderr)
        return 2
    missing = missing_tools(("Xvfb", "openbox", "xprop"))
    if missing:
        print(f"xsession: missing {', '.join(missing)}", file=sys.stderr)
        return 1
    try:
        if workdir:
            return run_in_session(workdir, args)
        with tempfile.TemporaryDirectory(prefix="frobbi-xsession-") as scratch:
            return run_in_session(scratch, args)
    except Failure as failure:
        print(f"xsession: {failure}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
