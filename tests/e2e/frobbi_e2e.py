#!/usr/bin/env python3
"""The built game in a real X server under a window manager, one whole player's path per case.

    frobbi_e2e.py BINARY CASE

Each case starts its own Xvfb and openbox, drives the game with xdotool, reads it with window
queries and screenshots, prints the figures it measured and ends everything it started.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # the harness runs from the source tree; leave nothing in it

from pixels import shoot  # noqa: E402
from session import SessionManager  # noqa: E402
from weston import WestonSession  # noqa: E402
from xsession import (SCREEN_HEIGHT, SCREEN_WIDTH, ClientSpy, Failure, XSession, check, end, figure,
                      missing_tools, poll)  # noqa: E402

TWIPS_PER_PIXEL = 15
HARD_LIMIT_S = 50  # below CTest's timeout, so the harness still ends what it started

# Colours the windows are defined with, as RGB.
BLACK, RED, GREY, PANEL_GREY = (0, 0, 0), (255, 0, 0), (128, 128, 128), (192, 192, 192)
ORANGE, BLUE, MAROON, BROWN = (255, 128, 0), (0, 0, 255), (128, 0, 0), (128, 64, 0)
LIGHT_ORANGE, BANNER_GREEN, LAWN_GREEN = (255, 192, 128), (0, 192, 0), (0, 255, 128)
WHITE, LIGHT_YELLOW, LIGHT_GREEN, LIGHT_RED = (255, 255, 255), (255, 255, 192), (192, 255, 192), (255, 192, 192)

# _MOTIF_WM_HINTS bits.
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 0x08, 0x10
MWM_DECOR_TITLE, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 0x08, 0x20, 0x40

BOARD = "Gralvinetta"
BOARD_CLIENT = (752, 670)
SLOTS = [(1200, 3120), (4800, 3120), (8400, 3120), (2880, 5520), (6720, 5520), (1200, 7920), (4800, 7920),
         (8400, 7920)]
SLOT_SIZE = (63, 72)
HOLES = [(840, 4200), (4440, 4200), (8040, 4200), (2520, 6600), (6360, 6600), (840, 9000), (4440, 9000),
         (8040, 9000)]
SCORE = (105 + 2250 + 225, 105 + 1500, 1335 - 225, 375)  # Lblpoint in Frame1, less what Lblpunti covers


def px(twips):
    return round(twips / TWIPS_PER_PIXEL)


def rect(left, top, width, height):
    return (px(left), px(top), px(width), px(height))


def offset(origin, area):
    return (origin[0] + area[0], origin[1] + area[1], area[2], area[3])


class Game:
    """The game process under test."""

    def __init__(self, session, binary, extra_env=None):
        self.session = session
        self.process = session.start("frobbi", [binary], extra_env)

    def wait_clean_end(self, timeout, what):
        """The game ends within timeout s after what, with status 0."""
        started = time.monotonic()
        try:
            status = self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the game did not end within {timeout} s after {what}") from None
        figure(f"end after {what} (s)", round(time.monotonic() - started, 3))
        figure(f"exit status after {what}", status)
        check(status == 0, "the game ended with a failure status")

    def kill(self):
        """Ends the game at once and takes it off the session's list, so that another can start."""
        self.session.processes.remove(("frobbi", self.process))
        end(self.process, gentle=False)

    def check_running(self):
        check(self.process.poll() is None, f"the game ended unexpectedly:\n{self.session.log_of('frobbi')}")

    def popup(self):
        """The one viewable window of the game that the window manager does not manage: a drop-down."""
        clients = set(self.session.clients())
        popups = [w for w in self.session.visible_windows_of(self.process.pid) if w not in clients]
        return popups[0] if len(popups) == 1 else None


# Waiting for windows --------------------------------------------------------------------------------


def first_client(session, timeout, what):
    """The first window the window manager manages, once there is one."""
    return poll(lambda: next(iter(session.clients()), None), timeout, what)


def window_named(session, name, timeout=5):
    return poll(lambda: next((w for w in session.clients() if session.name(w) == name), None), timeout,
                f'a window "{name}" is mapped')


def wait_gone(session, window, what, timeout=3):
    poll(lambda: window not in session.clients(), timeout, f"{what} is gone")


def client_origin(session, window, client_height):
    """Where the client area below the menu bar starts on the screen."""
    x, y, w, h = session.client_geometry(window)
    return x, y + h - client_height


def board_origin(session, board):
    x, y, w, h = session.client_geometry(board)
    check(w == BOARD_CLIENT[0] and h > BOARD_CLIENT[1],
          f"the board's client is {w}x{h}: 752 wide, 670 high below a menu bar")
    return client_origin(session, board, BOARD_CLIENT[1])


def wait_for_board(session, timeout=6):
    board = window_named(session, BOARD, timeout)
    session.wait_active(board, "the board")
    return board


def check_client_place(session, window, what, figure_name, expected):
    """The window's client at its place and size; returns where the client starts on the screen."""
    geometry = session.client_geometry(window)
    figure(f"{figure_name} client (x, y, w, h)", geometry)
    check(geometry == expected, f"{what} is not at its place and size")
    return geometry[:2]


def viewable(session, window):
    return "IsViewable" in session.run("xwininfo", "-id", str(window))


def on_taskbar(session, window):
    return "_NET_WM_STATE_SKIP_TASKBAR" not in session.atoms(window, "_NET_WM_STATE")


def check_pixel(shot, origin, at, colour, what):
    seen = shot.pixel(origin[0] + at[0], origin[1] + at[1])
    check(seen == colour, f"{what} at {at}: {seen}, expected {colour}")


def check_some(shot, origin, area, colour, what, least=20):
    x, y, w, h = area
    seen = shot.count(origin[0] + x, origin[1] + y, w, h, colour)
    check(seen >= least, f"{what}: {seen} pixels of {colour} in {area}, expected {least} or more")


def maroon_in_slot(shot, origin, index):
    x, y = SLOTS[index]
    return shot.count(origin[0] + px(x), origin[1] + px(y), *SLOT_SIZE, MAROON)


def shown_creature(session, origin):
    shot = shoot(session)
    shown = [i for i in range(8) if maroon_in_slot(shot, origin, i) > 200]
    return (shown[0], shot) if shown else None


DIALOG_EDGE = 3  # pixels on each side
EDGE_TOP_LEFT = [PANEL_GREY, WHITE, PANEL_GREY]  # from the outside in
EDGE_BOTTOM_RIGHT = [BLACK, GREY, PANEL_GREY]


def check_dialog_frame(session, window, what, figure_name, client):
    """A fixed dialog without a title bar: the window manager draws nothing and shows no taskbar button;
    the window draws a raised edge around its client area, which keeps its place and size. Returns
    where the client starts on the screen."""
    extents = session.frame_extents(window)
    check(extents == (0, 0, 0, 0), f"{what} has a window manager's frame {extents}: no title bar")
    hints = session.motif_hints(window)
    check(hints is not None and hints[2] == 0, f"{what} asks for decorations {hints}: none")
    check(not on_taskbar(session, window), f"{what} is on the taskbar")
    x, y, w, h = client
    e = DIALOG_EDGE
    outer = session.client_geometry(window)
    figure(f"{figure_name} window (x, y, w, h)", outer)
    check(outer == (x - e, y - e, w + 2 * e, h + 2 * e),
          f"{what} is not its client area {client} with a {e}-pixel edge around it")
    check(session.size_limits(window) == (outer[2:], outer[2:]), f"{what} can be resized")
    shot = shoot(session)
    middle_x, middle_y = x + w // 2, y + h // 2
    seen = {"top": [shot.pixel(middle_x, y - e + i) for i in range(e)],
            "left": [shot.pixel(x - e + i, middle_y) for i in range(e)],
            "bottom": [shot.pixel(middle_x, y + h + e - 1 - i) for i in range(e)],
            "right": [shot.pixel(x + w + e - 1 - i, middle_y) for i in range(e)]}
    figure(f"{figure_name} edge, outside in", seen)
    expected = {"top": EDGE_TOP_LEFT, "left": EDGE_TOP_LEFT, "bottom": EDGE_BOTTOM_RIGHT, "right": EDGE_BOTTOM_RIGHT}
    check(seen == expected, f"{what} shows no raised dialog edge: {seen}")
    return x, y


def check_fixed_with_close_box_only(session, window, what):
    """A title bar and a close box; no minimise or maximise box asked for; the size fixed."""
    hints = session.motif_hints(window)
    check(hints is not None, f"{what} sets no _MOTIF_WM_HINTS")
    _, functions, decorations = hints
    check(decorations & MWM_DECOR_TITLE, f"{what} asks for no title bar ({decorations:#x})")
    check(not decorations & (MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE),
          f"{what} asks for a minimise or maximise box ({decorations:#x})")
    check(not functions & (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE),
          f"{what} offers minimise or maximise ({functions:#x})")
    _, _, w, h = session.client_geometry(window)
    check(session.size_limits(window) == ((w, h), (w, h)), f"{what} can be resized: {session.size_limits(window)}")
    allowed = session.atoms(window, "_NET_WM_ALLOWED_ACTIONS")
    figure(f"{what}: actions the window manager allows", " ".join(sorted(allowed)))
    check("_NET_WM_ACTION_CLOSE" in allowed, f"{what} cannot be closed")
    for refused in ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"):
        check(refused not in allowed, f"the window manager allows {refused} on {what}")


def check_centred(session, board):
    """The board's outer frame in the middle of the screen, to the pixel."""
    outer = session.outer_geometry(board)
    figure("board outer geometry (x, y, w, h)", outer)
    centred = ((SCREEN_WIDTH - outer[2]) / 2, (SCREEN_HEIGHT - outer[3]) / 2)
    check(abs(outer[0] - centred[0]) <= 1 and abs(outer[1] - centred[1]) <= 1,
          f"the board's frame is at {outer[:2]}, centred would be {centred}")


def check_board(session, board):
    """The idle board as first seen: centred, fixed with a close box, its lawn, holes and panel."""
    figure("board frame (left, right, top, bottom)", session.frame_extents(board))
    check_centred(session, board)
    check_fixed_with_close_box_only(session, board, "the board")
    check(on_taskbar(session, board), "the board is off the taskbar")
    icon = session.run("xprop", "-id", str(board), "_NET_WM_ICON")
    check("Icon (16 x 16)" in icon and "Icon (32 x 32)" in icon, "the board's icon has no 16 and 32 pixel images")
    origin = board_origin(session, board)
    shot = shoot(session)
    check_pixel(shot, origin, (17, 90), PANEL_GREY, "the status panel")
    check_pixel(shot, origin, (40, 25), RED, "the title banner")
    check_pixel(shot, origin, (583, 46), RED, "the clock")
    check_some(shot, origin, (580, 43, 129, 49), (255, 255, 0), 'the clock\'s "60"')
    check_pixel(shot, origin, (20, 110), BLACK, "the score row")
    check_some(shot, origin, rect(*SCORE), (255, 255, 128), 'the score\'s "0"')
    check_pixel(shot, origin, (px(5295) + 2, px(5880) + 12), BANNER_GREEN, "the level banner at rest")
    for index, (x, y) in enumerate(HOLES):
        check_pixel(shot, origin, (px(x) + 57, px(y) + 45), BROWN, f"the mound of hole {index}")
        check(maroon_in_slot(shot, origin, index) == 0, f"a creature shows in slot {index} on the idle board")
    check_pixel(shot, origin, (100, 230), LAWN_GREEN, "the lawn")


def open_file_menu(session, game):
    session.key("alt+f")
    menu = poll(game.popup, 3, 'the "File" drop-down opens')
    x, y, w, h = session.client_geometry(menu)
    figure("File drop-down (x, y, w, h)", (x, y, w, h))
    shot = shoot(session)
    colours = shot.colours(x, y, w, h)
    check(len(colours) > 4 and shot.count(x, y, w, h, BLACK) < w * h // 4,
          "the drop-down on the screen shows no items")
    return x, y, w, h


def choose(session, menu, item):
    """Clicks the first or the last item of a drop-down (its items: first, separator, last)."""
    x, y, w, h = menu
    session.click(x + w // 2, y + 11 if item == "first" else y + h - 11)


def answer_the_terminate_box(session, game):
    """The box "Uscita", alone on screen, answered with Enter: the game ends cleanly. Returns the box."""
    box = window_named(session, "Uscita", 3)
    check(session.clients() == [box], f"besides the box, mapped: {session.clients()}")
    session.wait_active(box, 'the box "Uscita"')
    session.key("Return")
    game.wait_clean_end(3, "Enter on the box")
    return box


def start_new_game(session, game, board):
    choose(session, open_file_menu(session, game), "first")
    wait_gone(session, board, "the board")
    countdown = first_client(session, 3, "the countdown window is mapped")
    figure("countdown appears; windows mapped", len(session.clients()))
    return countdown


# The paths ------------------------------------------------------------------------------------------


def case_start(session, binary):
    with ClientSpy(session) as spy:
        game = Game(session, binary)
        splash = first_client(session, 10, "the splash is mapped")
        seen_at = time.monotonic()
        check(session.clients() == [splash], "more than the splash is mapped at start")
        origin = check_dialog_frame(session, splash, "the splash", "splash",
                                    (px(4725), px(4125), px(8385), px(5070)))
        shot = shoot(session)
        check_pixel(shot, origin, (5, 5), BLACK, "the backdrop")
        check_pixel(shot, origin, (550, 330), BLACK, "the backdrop")
        check_pixel(shot, origin, (72, 90), RED, "the frame around the title")
        check_pixel(shot, origin, (502, 90), RED, "the frame around the title")
        check_pixel(shot, origin, (86, 50), GREY, "the title's back")
        check_some(shot, origin, (84, 97, 409, 36), BLUE, '"ZORMITT"')
        frame_middle = 70 + 435 / 2  # Shape1, the red frame
        for title, (top, height), colour in (("GRUNDELMOX", (48, 56), (255, 255, 0)), ("ZORMITT", (97, 36), BLUE)):
            columns = [x for x in range(84, 84 + 409) if shot.count(origin[0] + x, origin[1] + top, 1, height, colour)]
            middle = (columns[0] + columns[-1] + 1) / 2 if columns else None
            figure(f"{title}: middle of its text, of the red frame", (middle, frame_middle))
            check(middle is not None and abs(middle - frame_middle) <= 2, f'"{title}" is not centred in the red frame')
        check_some(shot, origin, (196, 223, 201, 33), ORANGE, '"!!  attendere  !!"')

        board = window_named(session, BOARD, 8)
        handed_over = time.monotonic() - seen_at
        figure("splash to board (s)", round(handed_over, 3))
        check(2.3 <= handed_over <= 5, f"the board came {handed_over:.2f} s after the splash, not 2.5 s")
        wait_gone(session, splash, "the splash", timeout=1)
        session.wait_active(board, "the board")
        check_board(session, board)
        check(spy.seen() == [splash, board], f"windows mapped during the start: {spy.seen()}")
        game.check_running()


def case_splash_key(session, binary):
    with ClientSpy(session) as spy:
        game = Game(session, binary)
        splash = first_client(session, 10, "the splash is mapped")
        session.wait_active(splash, "the splash")
        session.key("space")
        game.wait_clean_end(2, "a space typed on the splash")
        check(spy.seen() == [splash], f"windows mapped besides the splash: {spy.seen()[1:]}")


def case_new_game(session, binary):
    game = Game(session, binary)
    board = wait_for_board(session)
    countdown = start_new_game(session, game, board)
    shown_at = time.monotonic()
    origin = check_dialog_frame(session, countdown, "the countdown window", "countdown",
                                (px(6525), px(5550), px(4800), px(3930)))
    shot = shoot(session)
    check_pixel(shot, origin, (5, 250), LIGHT_ORANGE, "the countdown's back")
    check_pixel(shot, origin, (px(1418) + 3, px(240) + 3), ORANGE, '"READY?"\'s box')
    check_some(shot, origin, rect(1418, 240, 1965, 660), BLUE, '"READY?"')
    poll(lambda: shoot(session).count(origin[0] + 23, origin[1] + 64, 273, 193, RED) > 20, 2,
         "a red number counts down")

    board = window_named(session, BOARD, 8)
    counted = time.monotonic() - shown_at
    figure("countdown to board (s)", round(counted, 3))
    check(4.3 <= counted <= 7, f"the board came back {counted:.2f} s after the countdown, not 4.5 s")
    check(countdown not in session.clients(), "the countdown window stays")
    session.wait_active(board, "the board")
    check_centred(session, board)
    origin = board_origin(session, board)

    score_before = shoot(session).region(*offset(origin, rect(*SCORE)))
    slot, _ = poll(lambda: shown_creature(session, origin), 3.5, "a creature shows", interval=0.05)
    figure("first creature after the board is back (s)", round(time.monotonic() - shown_at - counted, 3))
    figure("first creature in slot", slot)
    x, y = SLOTS[slot]
    session.click(origin[0] + px(x) + SLOT_SIZE[0] // 2, origin[1] + px(y) + SLOT_SIZE[1] // 2)

    def hit_scored():
        shot = shoot(session)
        return maroon_in_slot(shot, origin, slot) == 0 and shot.region(*offset(origin, rect(*SCORE))) != score_before

    poll(hit_scored, 1, "the clicked creature goes and the score changes")
    game.check_running()


def case_countdown_close(session, binary):
    game = Game(session, binary)
    board = wait_for_board(session)
    with ClientSpy(session) as spy:
        countdown = start_new_game(session, game, board)
        session.wait_active(countdown, "the countdown window")
        session.key("alt+F4")
        session.keyup("alt", "F4")  # the window went between press and release
        box = answer_the_terminate_box(session, game)
        check(spy.seen() == [board, countdown, box], f"windows mapped after the board: {spy.seen()}")


def case_terminate(session, binary):
    """The task manager's way out: every window unloads, and the board's Terminate box has the last word."""
    game = Game(session, binary)
    board = wait_for_board(session)
    with ClientSpy(session) as spy:
        game.process.send_signal(signal.SIGTERM)
        box = answer_the_terminate_box(session, game)
        check(spy.seen() == [board, box], f"windows mapped after the board: {spy.seen()}")


def case_log_off(session, binary):
    """A desktop's log-off through its session manager: save for a shutdown, then die. Every window
    unloads, whichever are open, and the board's Terminate box has the last word."""
    paths = [("the board alone", None, None),
             ("the instructions window open", "alt+i", "Istruzioni per l'uso"),
             ("the About window open", "alt+a", "About frobbi")]
    for what, keys, opened in paths:
        manager = SessionManager(session)
        game = Game(session, binary, manager.environment())
        manager.wait_for("registered", 10)
        manager.wait_for("save-done", 5)  # the first save, as every new client gets
        board = wait_for_board(session)
        if keys:
            session.key(keys)
            session.wait_active(window_named(session, opened), opened)
        before = session.clients()
        with ClientSpy(session) as spy:
            done = manager.wait_for("save-done", 5, after=manager.send("shutdown"))
            figure(f"{what}: answer to the shutdown save", done)
            check(done == "save-done success=1", f"{what}: the game did not save for the shutdown")
            check(session.clients() == before, f"{what}: windows changed by the save alone: {session.clients()}")
            game.check_running()
            mark = manager.send("die")
            box = answer_the_terminate_box(session, game)
            check(spy.seen() == before + [box], f"{what}: windows mapped after the log-off: {spy.seen()}")
        figure(f"{what}: the game leaves the session", manager.wait_for("closed", 2, after=mark))
        manager.close()


def case_exit_esci(session, binary):
    game = Game(session, binary)
    board = wait_for_board(session)
    with ClientSpy(session) as spy:
        choose(session, open_file_menu(session, game), "last")
        game.wait_clean_end(2, '"Esci"')
        check(spy.seen() == [board], f"windows mapped on the way out: {spy.seen()}")


def case_exit_close_button(session, binary):
    game = Game(session, binary)
    board = wait_for_board(session)
    x, y, w, h = session.outer_geometry(board)
    with ClientSpy(session) as spy:
        session.click(x + w - 11, y + 10)  # openbox's close button, at the right end of the title bar
        game.wait_clean_end(2, "the board's close button")
        check(spy.seen() == [board], f"windows mapped on the way out: {spy.seen()}")


def case_windows(session, binary):
    marker = os.path.join(session.workdir, "sysinfo-started")
    registry = os.path.join(session.workdir, "registry.reg")
    game = Game(session, binary, {"FROBBI_REGISTRY": registry, "FROBBI_E2E_MARKER": marker})
    board = wait_for_board(session)

    session.key("alt+i")
    instructions = window_named(session, "Istruzioni per l'uso")
    origin = check_client_place(session, instructions, "the instructions window", "instructions",
                                (px(3300), px(4890), px(11445), px(3975)))
    hints = session.motif_hints(instructions)
    check(hints and hints[2] & MWM_DECOR_MINIMIZE and hints[2] & MWM_DECOR_MAXIMIZE,
          f"the instructions window lacks a minimise or maximise box: {hints}")
    allowed = session.atoms(instructions, "_NET_WM_ALLOWED_ACTIONS")
    check({"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ"} <= allowed, "the instructions cannot be resized")
    check(on_taskbar(session, instructions), "the instructions window is off the taskbar")
    shot = shoot(session)
    check_pixel(shot, origin, (10, 10), RED, "the warning's back")
    check_pixel(shot, origin, (10, 74), LIGHT_YELLOW, "the heading's back")
    check_pixel(shot, origin, (750, 245), WHITE, "the instructions text's back")
    session.wait_active(instructions, "the instructions window")
    session.key("alt+r")
    wait_gone(session, instructions, "the instructions window")

    session.wait_active(board, "the board")
    session.key("alt+a")
    about = window_named(session, "About frobbi")
    origin = check_client_place(session, about, "the About window", "About",
                                (px(6705), px(6300), px(5730), px(3555)))
    check_fixed_with_close_box_only(session, about, "the About window")
    check(not on_taskbar(session, about), "the About window is on the taskbar")
    shot = shoot(session)
    check_pixel(shot, origin, (px(960) + 2, px(120) + 2), LIGHT_GREEN, "the title's back")
    check_some(shot, origin, rect(3945, 780, 990, 240), LIGHT_RED, "the version's back")

    # It has no minimise box, yet openbox minimises it on request; "&About" then brings it back.
    session.wait_active(about, "the About window")
    session.run("xdotool", "windowminimize", str(about))
    poll(lambda: not viewable(session, about), 3, "the About window is minimised")
    session.click(*offset(board_origin(session, board), (100, 230, 0, 0))[:2])  # on the lawn: does nothing
    session.wait_active(board, "the board, once the About window is minimised")
    session.key("alt+a")
    poll(lambda: viewable(session, about), 3, 'the minimised About window is back with "&About"')
    check("_NET_WM_STATE_HIDDEN" not in session.atoms(about, "_NET_WM_STATE"), "the About window is still hidden")
    check(window_named(session, "About frobbi") == about and len(session.clients()) == 2,
          f"not the same About window: {session.clients()}")
    session.wait_active(about, "the About window, back from minimised")
    session.key("alt+s")  # no registry file
    box = window_named(session, "frobbi", 3)
    check(not os.path.exists(marker), "a tool started without a registry file")
    session.wait_active(box, 'the box "frobbi"')
    session.key("Return")
    wait_gone(session, box, 'the box "frobbi"')
    check(about in session.clients(), "the About window went with the box")

    tool = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sysinfo-tool.sh")
    with open(registry, "w", encoding="ascii") as file:
        file.write("Windows Registry Editor Version 5.00\r\n\r\n"
                   "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\n"
                   f'"PATH"="{tool.replace("/", chr(92) * 2)}"\r\n')
    session.wait_active(about, "the About window, active again once the box is gone")
    session.key("alt+s")
    poll(lambda: os.path.exists(marker), 5, "the system-information tool leaves its marker")
    check(sorted(session.clients()) == sorted([board, about]), f"besides board and About: {session.clients()}")
    session.key("Escape")
    wait_gone(session, about, "the About window")
    check(session.clients() == [board], "the board went with the About window")
    game.check_running()


def case_no_display(_binary_dir, binary):
    """Not in X: without a display the game says so in one line and exits; Qt does not abort. A platform
    the user chose is Qt's to try, and its failure is told in one line too."""
    free = next(n for n in range(940, 1000) if not os.path.exists(f"/tmp/.X11-unix/X{n}")
                and not os.path.exists(f"/tmp/.X{n}-lock"))
    base = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    no_display, cannot_open = "frobbi: no display", "frobbi: cannot open the game's windows"
    # (what, environment, arguments, how the one line starts)
    cases = [("no display at all", {}, [], no_display),
             ("a display that does not answer", {"DISPLAY": f":{free}"}, [], cannot_open),
             ("a platform plugin that is not there", {"DISPLAY": f":{free}", "QT_QPA_PLATFORM": "nosuchplugin"}, [],
              cannot_open),
             ("no display, a platform chosen with -platform", {}, ["-platform", "nosuchplugin"], cannot_open)]
    for what, extra, arguments, start in cases:
        result = subprocess.run([binary, *arguments], env={**base, **extra}, capture_output=True, text=True,
                                timeout=20)
        lines = result.stderr.splitlines()
        figure(f"{what}: status", result.returncode)
        figure(f"{what}: stderr", result.stderr.strip())
        check(result.returncode > 0, f"{what}: status {result.returncode}, expected a failure status, no signal")
        check(len(lines) == 1 and lines[0].startswith(start), f"{what}: not one line starting {start!r}")


def case_wayland(_no_session, binary):
    """On a Wayland desktop with XWayland the game is an X client, where its windows have their places
    (the splash's outer corner lies its drawn edge out from its client area);
    a platform the user chose is the one it runs on; with Wayland alone it runs there."""
    with tempfile.TemporaryDirectory(prefix="frobbi-e2e-wayland-") as workdir, WestonSession(workdir) as desktop:
        game = Game(desktop, binary)
        platform = poll(lambda: desktop.platform_of(game.process.pid), 10, "Qt loads a platform plugin")
        figure("platform with both displays", platform)
        check(platform == "xcb", f"with XWayland there the game runs on {platform}, not on the X display")
        splash = poll(lambda: next(iter(desktop.visible_windows_of(game.process.pid)), None), 10,
                      "the splash is mapped on the XWayland display")
        hints = desktop.run("xprop", "-id", str(splash), "WM_NORMAL_HINTS")
        figure("splash's place asked of the compositor", hints.split("location:")[-1].split("\n")[0].strip())
        check(desktop.name(splash) == "frobbi" and f"location: {px(4725) - DIALOG_EDGE}, {px(4125) - DIALOG_EDGE}" in hints,
              f"the splash does not ask for its place:\n{hints}")
        board = poll(lambda: next((w for w in desktop.visible_windows_of(game.process.pid)
                                   if desktop.name(w) == BOARD), None), 8, "the board is mapped on XWayland")
        figure("board on XWayland (x, y, w, h)", desktop.client_geometry(board))
        game.check_running()
        game.kill()

        for what, extra, expected in [("the user's choice of Wayland", {"QT_QPA_PLATFORM": "wayland"}, "wayland"),
                                      ("the user's choice of X", {"QT_QPA_PLATFORM": "xcb"}, "xcb"),
                                      ("Wayland alone", {"DISPLAY": None}, "wayland")]:
            game = Game(desktop, binary, extra)
            platform = poll(lambda: desktop.platform_of(game.process.pid), 10, f"{what}: a platform plugin loads")
            figure(f"platform with {what}", platform)
            check(platform == expected, f"{what}: the game runs on {platform}, not on {expected}")
            time.sleep(3)  # past the splash's hand-over to the board
            game.check_running()
            x_windows = desktop.visible_windows_of(game.process.pid)
            check((expected == "xcb") == bool(x_windows), f"{what}: the game's X windows: {x_windows}")
            game.kill()


CASES = {name[len("case_"):].replace("_", "-"): function
         for name, function in globals().items() if name.startswith("case_")}
WITHOUT_X = {"no-display", "wayland"}


def main(argv):
    if len(argv) != 3 or argv[2] not in CASES:
        print(f"usage: {argv[0]} BINARY {{{'|'.join(CASES)}}}", file=sys.stderr)
        return 2
    binary, case = os.path.abspath(argv[1]), argv[2]

    def out_of_time(*_):
        raise Failure(f"the case ran past {HARD_LIMIT_S} s")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, out_of_time)
    signal.alarm(HARD_LIMIT_S)
    try:
        if case in WITHOUT_X:
            CASES[case](None, binary)
        else:
            missing = missing_tools()
            check(not missing, f"missing tools (install xvfb openbox xdotool x11-utils imagemagick): {missing}")
            with tempfile.TemporaryDirectory(prefix=f"frobbi-e2e-{case}-") as workdir:
                with XSession(workdir) as session:
                    try:
                        CASES[case](session, binary)
                    except Failure:
                        print(f"--- the game's output:\n{session.log_of('frobbi')}", file=sys.stderr)
                        raise
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    print(f"passed: {case}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
