#!/usr/bin/env python3
"""Draws the game's pictures from shapes and writes them as XPM files next to assets/CMakeLists.txt.

The XPMs are what the build uses; this script is how they were made, so a change to a picture starts
here and shows up as a readable diff of the XPM. Standard library only. Run it from anywhere:

    python3 assets/tools/draw_pictures.py

Every picture is checked against the facts the board relies on before it is written, so a drawing
change that breaks one of them fails here, loudly, instead of on the board.
"""

import math
import os
import random

ASSETS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

SUBSAMPLES = 4  # per pixel side: a shape takes a pixel when it covers at least half of it


class Canvas:
    """A grid of palette keys, one per pixel, painted by coverage so that edges come out crisp."""

    def __init__(self, width, height, key):
        self.width = width
        self.height = height
        self.rows = [[key] * width for _ in range(height)]

    def get(self, x, y):
        return self.rows[y][x]

    def set(self, x, y, key):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = key

    def hline(self, y, x0, x1, key):
        for x in range(x0, x1 + 1):
            self.set(x, y, key)

    def vline(self, x, y0, y1, key):
        for y in range(y0, y1 + 1):
            self.set(x, y, key)

    def paint(self, inside, key, box=None):
        """Sets every pixel that `inside(px, py)` covers for at least half of its subsamples."""
        x0, y0, x1, y1 = box if box else (0, 0, self.width - 1, self.height - 1)
        x0, y0 = max(0, math.floor(x0)), max(0, math.floor(y0))
        x1, y1 = min(self.width - 1, math.ceil(x1)), min(self.height - 1, math.ceil(y1))
        step = 1.0 / SUBSAMPLES
        need = SUBSAMPLES * SUBSAMPLES / 2
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                hits = 0
                for j in range(SUBSAMPLES):
                    for i in range(SUBSAMPLES):
                        if inside(x + (i + 0.5) * step, y + (j + 0.5) * step):
                            hits += 1
                if hits >= need:
                    self.rows[y][x] = key

    def mask(self, keys):
        return {(x, y) for y in range(self.height) for x in range(self.width) if self.rows[y][x] in keys}

    def outline(self, keys, outline_key):
        """Turns the edge pixels of the region made of `keys` into `outline_key` (a one-pixel line inside)."""
        region = self.mask(keys)
        steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        edge = []
        for x, y in region:
            for dx, dy in steps:
                nx, ny = x + dx, y + dy
                if 0 <= nx < self.width and 0 <= ny < self.height and (nx, ny) not in region:
                    edge.append((x, y))
                    break
        for x, y in edge:
            self.rows[y][x] = outline_key


# ---- geometry helpers: each returns an inside(px, py) test ---------------------------------------


def polygon(points):
    def inside(px, py):
        hit = False
        n = len(points)
        for k in range(n):
            ax, ay = points[k]
            bx, by = points[(k + 1) % n]
            if (ay > py) != (by > py):
                cx = ax + (py - ay) * (bx - ax) / (by - ay)
                if cx > px:
                    hit = not hit
        return hit

    return inside


def ellipse(cx, cy, rx, ry):
    return lambda px, py: ((px - cx) / rx) ** 2 + ((py - cy) / ry) ** 2 <= 1.0


def bezier_points(p0, p1, p2, samples=80, p3=None):
    pts = []
    for k in range(samples + 1):
        t = k / samples
        if p3 is None:
            x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0]
            y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]
        else:
            a, b, c, d = (1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t**3
            x = a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0]
            y = a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]
        pts.append((x, y, t))
    return pts


def stroke(points, width_start, width_end, taper=1.0):
    """A tapered line through `points` (x, y, t), round at both ends, `t` running 0..1 along it; a
    `taper` above 1 keeps it thick for longer."""

    def inside(px, py):
        for k in range(len(points) - 1):
            ax, ay, ta = points[k]
            bx, by, tb = points[k + 1]
            dx, dy = bx - ax, by - ay
            length2 = dx * dx + dy * dy
            u = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
            qx, qy = ax + u * dx, ay + u * dy
            t = ta + u * (tb - ta)
            radius = (width_start + (width_end - width_start) * t**taper) / 2
            if (px - qx) ** 2 + (py - qy) ** 2 <= radius * radius:
                return True
        return False

    return inside


def bounds(points, margin):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return (min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin)


def blade(canvas, key, p0, p1, p2, width_start, width_end, p3=None):
    pts = bezier_points(p0, p1, p2, p3=p3)
    canvas.paint(stroke(pts, width_start, width_end), key, bounds(pts, max(width_start, width_end)))


# ---- XPM output ----------------------------------------------------------------------------------


def write_xpm(name, canvas, palette):
    """palette: key -> '#RRGGBB' or 'None'; keys are single characters."""
    used = sorted({k for row in canvas.rows for k in row})
    for k in used:
        assert k in palette, f"{name}: pixel key {k!r} has no colour"
    var = name.replace(".", "_").replace("-", "_")
    lines = ["/* XPM */", f"static const char* {var}[] = {{"]
    lines.append(f'"{canvas.width} {canvas.height} {len(used)} 1",')
    for k in used:
        lines.append(f'"{k} c {palette[k]}",')
    for y, row in enumerate(canvas.rows):
        end = "," if y < canvas.height - 1 else ""
        lines.append('"' + "".join(row) + '"' + end)
    lines.append("};")
    with open(os.path.join(ASSETS_DIR, name), "w", encoding="ascii") as f:
        f.write("\n".join(lines) + "\n")


BACKGROUND = "#00FF80"  # the one green shared by the lawn, the creature and the holes


# ---- lawn cell -----------------------------------------------------------------------------------


def draw_tuft():
    c = Canvas(46, 24, ".")
    g = "#"
    # The clump: five pixels at the foot, widening to columns 14..36 in row 14, leaning to the right
    # where most of the blades go.
    c.paint(polygon([(18, 24), (23, 24), (23.3, 23), (37, 15.2), (37, 14.0), (35, 13.4), (30, 12.8),
                     (22, 12.8), (15, 14), (14.1, 14.9)]), g)
    # Blades, each from a root inside the clump to its tip, thick at the root and narrowing.
    blade(c, g, (21.5, 13.5), (18, 7), (12.5, 0.7), 4, 3)  # the tall one, to the top row
    blade(c, g, (18.0, 13.5), (10, 9.5), (3.9, 4.9), 3, 2)  # up and out to the left
    blade(c, g, (16, 17), (6, 14.8), (3.0, 20.2), 3, 2)  # drooping out to the left
    blade(c, g, (24.5, 13), (26, 5), (32, 3.5), 3, 2, p3=(38.1, 5.0))  # right, high
    blade(c, g, (28, 13), (30, 9), (34, 7.0), 3, 2, p3=(38.1, 8.0))  # right, middle
    blade(c, g, (31.5, 13.2), (33, 11.5), (36, 10.8), 2.5, 2, p3=(38.1, 12.6))  # right, low
    blade(c, g, (34, 13.5), (38.5, 14.2), (42.1, 13.5), 2.0, 1.8)  # the long one, low to the right
    c.set(37, 14, ".")  # where it leaves the clump, keeping the clump's row 14 to columns 14..36
    blade(c, g, (33, 16), (35.5, 15.5), (36.2, 17.6), 2.5, 2)  # drooping to the right
    return c


# ---- creature -----------------------------------------------------------------------------------


# The head's width in each of its rows 28..61, centred on column 31: a dome, widest in rows 46..50,
# narrowing to the jaw.
HEAD_WIDTHS = [11, 17, 21, 25, 27, 29, 29, 31, 31, 33, 33, 33, 35, 35, 35, 37, 37, 37,
               39, 39, 39, 39, 39, 37, 37, 35, 35, 33, 31, 29, 27, 25, 23, 21]


def draw_creature():
    c = Canvas(63, 72, ".")
    axis = 31.5  # the horns mirror each other about column 31, the head's middle

    def mirrored(x):
        return 2 * axis - x

    # Shoulders and neck, one outlined body under the head; the shoulders reach columns 7..53 at the
    # bottom edge, where they stand on the mound.
    c.paint(polygon([(25, 60), (38, 60), (38, 65.5), (45, 67), (51, 69), (54, 70.5), (54, 72), (7, 72),
                     (7, 70.5), (10, 69), (16, 67), (25, 65.5)]), "m")
    c.outline("m", "k")

    # Horns: from the side of the head out and up, curling back in to their tips in row 8.
    for side in (1, -1):
        def hx(x):
            return x if side == 1 else mirrored(x)

        pts = bezier_points((hx(18.5), 34.5), (hx(2.5), 30.5), (hx(2.5), 16), p3=(hx(11.9), 8.6))
        horn = Canvas(63, 72, ".")
        horn.paint(stroke(pts, 9, 1.2, taper=1.6), "g", bounds(pts, 5))
        # Streaks of red and black across the upper part, toward the tip.
        for y in range(72):
            for x in range(63):
                if horn.get(x, y) == "g" and y < 20:
                    band = (y + (x if side == 1 else 62 - x) // 3) % 4
                    horn.set(x, y, "k" if band == 0 else "r")
        horn.outline("grk", "k")
        for y in range(72):
            for x in range(63):
                if horn.get(x, y) != ".":
                    c.set(x, y, horn.get(x, y))

    # The head, over the horns' roots and the top of the neck.
    head = Canvas(63, 72, ".")
    for i, width in enumerate(HEAD_WIDTHS):
        head.hline(28 + i, 31 - width // 2, 31 + width // 2, "m")
    head.outline("m", "k")
    for y in range(72):
        for x in range(63):
            if head.get(x, y) != ".":
                c.set(x, y, head.get(x, y))

    # Eyes: red rings round 2 x 2 black pupils, lidded in black below and at the sides.
    for left in (24, 35):
        for y in range(41, 47):
            for x in range(left, left + 6):
                corner = (y in (41, 46)) and (x in (left, left + 5))
                if not corner:
                    c.set(x, y, "r")
        for y in (43, 44):
            c.hline(y, left + 2, left + 3, "k")
        c.hline(47, left + 1, left + 4, "k")
        c.set(left, 46, "k")
        c.set(left + 5, 46, "k")
        c.vline(left - 1, 42, 45, "k")
        c.vline(left + 6, 42, 45, "k")

    # Angry eyebrows, slanting down to the nose and cutting into the top of the eyes.
    c.paint(stroke([(20.5, 37.8, 0), (30.0, 41.3, 1)], 2.4, 2.4), "k", (18, 35, 32, 43))
    c.paint(stroke([(44.5, 37.8, 0), (35.0, 41.3, 1)], 2.4, 2.4), "k", (33, 35, 47, 43))

    # The mouth: a black outline round white teeth above a red throat.
    mouth = [
        (55, "kkkkkkkkkkkkk", 25),
        (56, "kkkkkkkkkkkkkkk", 24),
        (57, "krrrrrwwwwwrrrrrk", 23),
        (58, "krrrrrrwwwrrrrrrk", 23),
        (59, "krrrrrrrrrrrrrk", 24),
        (60, "kkkkkkkkkkkkk", 25),
    ]
    for y, keys, x0 in mouth:
        for i, k in enumerate(keys):
            c.set(x0 + i, y, k)
    return c


# ---- hole ---------------------------------------------------------------------------------------


MOUND_BULGE = 1.15  # above 1 the slopes bulge outward a little, like heaped earth


def mound_slope(top_x, bottom_y, y):
    """Distance from the picture's side to a slope at height y: top_x at the top edge, 0 at bottom_y,
    and below that running on steeply just outside the picture, so its spray frays the sides a little
    further down."""
    if y <= bottom_y:
        return top_x * (1 - y / bottom_y) ** MOUND_BULGE
    return -(y - bottom_y) * 0.25


def mound_edges(y):
    """Left and right edge of the mound at height y (continuous, x = 0 at the picture's left side)."""
    return mound_slope(26.0, 26.5, y), 115.0 - mound_slope(24.0, 27.5, y)


def draw_hole():
    c = Canvas(115, 50, ".")
    c.paint(lambda px, py: mound_edges(py)[0] <= px <= mound_edges(py)[1], "b")
    c.hline(0, 26, 90, "b")  # the flat top, cut by the picture's edge
    for x in list(range(0, 26)) + list(range(91, 115)):
        c.set(x, 0, ".")

    # Each slope as a line of points, for the distance of a pixel from it.
    slopes = [[(mound_edges(k / 4)[side], k / 4) for k in range(0, 4 * 36)] for side in (0, 1)]

    def distance_to_slope(px, py):
        return min(math.hypot(px - x, py - y) for line in slopes for x, y in line)

    # A sprayed edge: single pixels of earth just outside the slopes and single holes just inside,
    # thinning out with the distance. Seeded, so the picture never changes by itself. Row 0 (the flat
    # top) and the base from row 40 down stay solid.
    rng = random.Random(1187)
    chance_outside = [0.5, 0.32, 0.2, 0.1, 0.05]  # by whole pixels of distance
    chance_inside = [0.35, 0.2, 0.08]
    base = [row[:] for row in c.rows]

    def lonely(x, y, key):
        """No 8-neighbour has been turned into `key` by the spray already."""
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                nx, ny = x + dx, y + dy
                if (dx or dy) and 0 <= nx < c.width and 0 <= ny < c.height:
                    if c.get(nx, ny) == key and base[ny][nx] != key:
                        return False
        return True

    for y in range(1, 40):
        for x in range(c.width):
            step = int(distance_to_slope(x + 0.5, y + 0.5))
            if base[y][x] == ".":
                if step < len(chance_outside) and rng.random() < chance_outside[step] and lonely(x, y, "b"):
                    c.set(x, y, "b")
            elif step < len(chance_inside) and rng.random() < chance_inside[step] and lonely(x, y, "."):
                c.set(x, y, ".")
    return c


# ---- hammer icon --------------------------------------------------------------------------------


def layer(canvas, part, fill, outline_key="k"):
    """Paints `part` (a Canvas with '#' where the part is) over `canvas`: filled, with a one-pixel
    outline, so a part drawn later sits in front with its own edge."""
    part.outline("#", "@")
    for y in range(canvas.height):
        for x in range(canvas.width):
            k = part.get(x, y)
            if k == "#":
                canvas.set(x, y, fill)
            elif k == "@":
                canvas.set(x, y, outline_key)


def draw_hammer32():
    size = 32
    c = Canvas(size, size, "l")
    last = size - 1
    # The raised square: black edge, white light from the top left, grey shadow at the bottom right.
    c.hline(1, 1, last - 1, "w")
    c.vline(1, 1, last - 1, "w")
    c.hline(last - 1, 1, last - 1, "g")
    c.vline(last - 1, 1, last - 1, "g")
    for i in (0, last):
        c.hline(i, 0, last, "k")
        c.vline(i, 0, last, "k")
    for x, y in ((0, 0), (last, 0), (0, last), (last, last)):
        c.set(x, y, " ")

    # The hammer, in its own frame: s runs along the head from the claw (negative) to the striking
    # end, t along the handle from the head down to the lower-left corner.
    hx, hy = 18.5, 9.5
    vx, vy = -0.55, 0.84
    norm = math.hypot(vx, vy)
    vx, vy = vx / norm, vy / norm
    ux, uy = vy, -vx  # perpendicular, pointing down to the right

    def frame(px, py):
        dx, dy = px - hx, py - hy
        return dx * ux + dy * uy, dx * vx + dy * vy

    claw_length = 12.5
    head_half = 3.2
    handle_half = 2.2

    def handle(px, py):
        s, t = frame(px, py)
        return abs(s) <= handle_half and 0 <= t <= 22.5

    def head(px, py):
        s, t = frame(px, py)
        if 0 <= s <= 5.0:
            return abs(t) <= head_half
        if 0 <= s <= 8.5:  # the striking end, a little thicker
            return abs(t) <= head_half + 0.5
        if -claw_length <= s < 0:
            f = -s / claw_length  # 0 at the head, 1 at the claw's tip
            bend = 4.0 * f * f  # the claw curls down toward the handle
            return abs(t - bend) <= head_half * (1 - 0.7 * f)
        return False

    handle_part = Canvas(size, size, ".")
    handle_part.paint(handle, "#", (2, 2, last - 2, last - 2))
    layer(c, handle_part, "w")
    head_part = Canvas(size, size, ".")
    head_part.paint(head, "#", (2, 2, last - 2, last - 2))
    layer(c, head_part, "g")

    # Light along the head's upper edge, a shadow down the handle's right side.
    for y in range(size):
        for x in range(size):
            s, t = frame(x + 0.5, y + 0.5)
            if head_part.get(x, y) == "#" and t < -head_half + 1.7 and s > -claw_length * 0.6:
                c.set(x, y, "w")
            if handle_part.get(x, y) == "#" and c.get(x, y) == "w" and s > 0.4:
                c.set(x, y, "g")
    return c


# At 16 pixels shapes come out muddy, so the small image is drawn by hand: the same design as the
# large one, pixel by pixel (" " is transparent).
HAMMER16 = [
    " kkkkkkkkkkkkkk ",
    "kwwwwwwwwwwwwwgk",
    "kwllllllllllllgk",
    "kwlkkkkkklllllgk",
    "kwllkkwwwkklllgk",
    "kwllllkggwwkklgk",
    "kwlllllkgggggkgk",
    "kwllllkwgkkkkkgk",
    "kwlllkwgklllllgk",
    "kwlllkwgklllllgk",
    "kwllkwgkllllllgk",
    "kwlkwgklllllllgk",
    "kwlkwgklllllllgk",
    "kwkkkkllllllllgk",
    "kggggggggggggggk",
    " kkkkkkkkkkkkkk ",
]


def draw_hammer16():
    c = Canvas(16, 16, "l")
    c.rows = [list(row) for row in HAMMER16]
    return c


# ---- logo ---------------------------------------------------------------------------------------

GLYPHS = {
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "I": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
}


def draw_lettering(c, text, left, top, scale, advance, drop, key):
    """Block capitals, each letter `drop` pixels lower than the one before."""
    for n, letter in enumerate(text):
        x0, y0 = left + n * advance, top + n * drop
        for gy, line in enumerate(GLYPHS[letter]):
            for gx, bit in enumerate(line):
                if bit == "#":
                    for dy in range(scale):
                        c.hline(y0 + gy * scale + dy, x0 + gx * scale, x0 + gx * scale + scale - 1, key)


def draw_skull(c, x0, y0):
    """A skull from the front, 28 x 40 pixels from (x0, y0)."""
    cx = x0 + 14.0
    bone = Canvas(c.width, c.height, ".")
    bone.paint(ellipse(cx, y0 + 14.5, 14.0, 14.5), "S")  # the cranium
    bone.paint(polygon([(x0 + 2, y0 + 20), (x0 + 26, y0 + 20), (x0 + 23, y0 + 32), (x0 + 5, y0 + 32)]), "S")
    bone.paint(polygon([(x0 + 6, y0 + 31), (x0 + 22, y0 + 31), (x0 + 21, y0 + 38), (x0 + 18, y0 + 40),
                        (x0 + 10, y0 + 40), (x0 + 7, y0 + 38)]), "S")  # the jaw
    # Shade toward the lower right, as if lit from the upper left.
    for y in range(c.height):
        for x in range(c.width):
            right, below = bone.get(min(x + 2, c.width - 1), y), bone.get(x, min(y + 1, c.height - 1))
            if bone.get(x, y) == "S" and "." in (right, below):
                bone.set(x, y, "s")
    for x, y in list(bone.mask("Ss")):
        c.set(x, y, bone.get(x, y))
    # Temples and cheekbones.
    c.paint(ellipse(x0 + 3.5, y0 + 19, 1.6, 3.5), "s")
    c.paint(ellipse(x0 + 24.5, y0 + 19, 1.6, 3.5), "s")
    # Eye sockets, the nose, the teeth.
    c.paint(ellipse(x0 + 8.5, y0 + 19.5, 4.6, 4.2), "d")
    c.paint(ellipse(x0 + 19.5, y0 + 19.5, 4.6, 4.2), "d")
    c.paint(polygon([(cx, y0 + 24), (cx + 2.6, y0 + 28.5), (cx, y0 + 29.5), (cx - 2.6, y0 + 28.5)]), "d")
    c.hline(y0 + 31, x0 + 7, x0 + 20, "d")
    c.hline(y0 + 34, x0 + 8, x0 + 19, "d")
    for x in range(x0 + 8, x0 + 21, 2):
        c.vline(x, y0 + 32, y0 + 33, "d")
        c.vline(x, y0 + 35, y0 + 36, "d")
    c.hline(y0 + 32, x0 + 7, x0 + 7, "d")


def draw_ram(c, x0, y0):
    """A woolly ram facing left, 40 x 38 pixels from (x0, y0), outlined in white."""
    ram = Canvas(c.width, c.height, ".")
    # Legs first, under the fleece.
    for lx in (11, 17, 28, 34):
        ram.paint(polygon([(x0 + lx, y0 + 26), (x0 + lx + 3, y0 + 26), (x0 + lx + 3, y0 + 36),
                           (x0 + lx, y0 + 36)]), "n")
        ram.hline(y0 + 35, x0 + lx, x0 + lx + 2, "k")  # hooves
    # The fleece: a body of overlapping tufts, each lit on its upper left.
    bx, by = x0 + 24.5, y0 + 18.5
    ram.paint(ellipse(bx, by, 14.0, 8.5), "B")
    tufts = [(bx + 12.5 * math.cos(2 * math.pi * k / 14), by + 7.0 * math.sin(2 * math.pi * k / 14))
             for k in range(14)]
    tufts += [(x0 + fx, y0 + fy) for fx, fy in ((17, 15), (23, 14), (29, 14), (34, 17), (20, 20),
                                                (26, 19), (32, 21), (23, 24), (17, 24), (29, 25))]
    for tx, ty in tufts:
        ram.paint(ellipse(tx, ty, 3.4, 3.4), "B")

    def lit_edge(tx, ty):
        def inside(px, py):
            d = math.hypot(px - tx, py - ty)
            return 1.6 <= d <= 2.9 and (px - tx) + (py - ty) < -0.8

        return inside

    for tx, ty in tufts:
        ram.paint(lit_edge(tx, ty), "b", (tx - 4, ty - 4, tx + 4, ty + 4))
    # The head, with its muzzle to the left.
    ram.paint(ellipse(x0 + 9.5, y0 + 13.5, 5.8, 7.2), "n")
    ram.paint(ellipse(x0 + 5.0, y0 + 18.5, 4.3, 3.7), "n")
    ram.set(x0 + 2, y0 + 19, "k")  # nostril
    # The horn: a green spiral curling back from the crown and round in front of the ear.
    turn = [(x0 + 11.5 + (8.0 - 6.0 * u) * math.cos(math.pi * (1.3 + 2.2 * u)),
             y0 + 11.0 + (8.0 - 6.0 * u) * math.sin(math.pi * (1.3 + 2.2 * u)), u)
            for u in (k / 120 for k in range(121))]
    ram.paint(stroke(turn, 5.0, 2.0), "G")
    for k in range(8, 116, 13):  # ridges across the horn
        x, y, _ = turn[k]
        ram.set(math.floor(x), math.floor(y), "g")
    ram.set(x0 + 5, y0 + 14, "W")  # the eye
    ram.set(x0 + 6, y0 + 14, "k")
    # Outline the whole beast in white, just outside its shape.
    body = ram.mask("BbnGgkW")
    for x, y in body:
        c.set(x, y, ram.get(x, y))
    for x, y in body:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                if (x + dx, y + dy) not in body:
                    c.set(x + dx, y + dy, "W")


def draw_logo():
    c = Canvas(210, 104, ".")
    draw_lettering(c, "ZORMITT", left=8, top=3, scale=4, advance=27, drop=3, key="W")
    draw_skull(c, 14, 60)
    draw_ram(c, 162, 61)
    return c


LOGO_PALETTE = {
    ".": "#000000",
    "W": "#FFFFFF",
    "S": "#EEE6FF",  # pale lilac-white bone
    "s": "#BFB0E0",  # its shade
    "d": "#2A1838",  # sockets and gaps
    "B": "#1C2A8C",  # dark-blue fleece
    "b": "#3A52C0",  # curls in it
    "n": "#101A66",  # face and legs
    "G": "#00FF00",  # bright-green horn
    "g": "#00A000",  # its ridges
    "k": "#000000",
}


# ---- palettes, checks, output --------------------------------------------------------------------

TUFT_PALETTE = {".": BACKGROUND, "#": "#3CD52B"}
CREATURE_PALETTE = {".": BACKGROUND, "m": "#800000", "k": "#000000", "g": "#808080", "r": "#FF0000",
                    "w": "#FFFFFF"}
HOLE_PALETTE = {".": BACKGROUND, "b": "#804000"}
HAMMER_PALETTE = {" ": "None", "k": "#000000", "g": "#808080", "l": "#C0C0C0", "w": "#FFFFFF"}


def cols_of(c, y, key):
    return [x for x in range(c.width) if c.get(x, y) == key]


def rows_of(c, x, key):
    return [y for y in range(c.height) if c.get(x, y) == key]


def check_tuft(c):
    assert (c.width, c.height) == (46, 24)
    for x in (0, 1, 43, 44, 45):  # five background columns between neighbouring tufts
        assert not rows_of(c, x, "#"), x
    assert cols_of(c, 23, "#") == list(range(18, 23))
    row14 = cols_of(c, 14, "#")
    assert set(range(14, 37)) <= set(row14) and 13 not in row14 and 37 not in row14
    assert cols_of(c, 0, "#") == [11, 12, 13]
    assert rows_of(c, 2, "#") == [19, 20]
    assert rows_of(c, 42, "#") == [13]
    assert min(cols_of(c, 4, "#")) == 3 and min(rows_of(c, 3, "#")) == 4
    for y, right in ((4, 38), (7, 38), (12, 38), (13, 42), (17, 36)):
        assert max(cols_of(c, y, "#")) == right, (y, max(cols_of(c, y, "#")))


def check_creature(c):
    assert (c.width, c.height) == (63, 72)
    for y in range(8):
        assert set(c.rows[y]) == {"."}
    assert [x for x in range(63) if c.get(x, 8) != "."] == [11, 51]
    assert [x for x in range(63) if c.get(x, 71) != "."] == list(range(7, 54))
    assert cols_of(c, 57, "w") == list(range(29, 34)) and cols_of(c, 58, "w") == [30, 31, 32]
    def run_through_centre(y):
        left = right = 31
        while left > 0 and c.get(left - 1, y) != ".":
            left -= 1
        while right < 62 and c.get(right + 1, y) != ".":
            right += 1
        return right - left + 1

    widths = {y: run_through_centre(y) for y in range(38, 62)}  # below the horns' roots
    assert [y for y in widths if widths[y] >= 39] == list(range(46, 51)), widths


def check_hole(c):
    assert (c.width, c.height) == (115, 50)
    for y in range(40, 50):
        assert set(c.rows[y]) == {"b"}, y
    assert cols_of(c, 0, "b") == list(range(26, 91))
    # The slopes meet the sides at about rows 26 (left) and 27 (right): so much of each side is earth.
    assert abs(len(rows_of(c, 0, "b")) - (50 - 26)) <= 2 and abs(len(rows_of(c, 114, "b")) - (50 - 27)) <= 2
    assert c.get(0, 0) == "." and c.get(114, 0) == "."


def check_hammer(c):
    last = c.width - 1
    assert c.mask(" ") == {(0, 0), (last, 0), (0, last), (last, last)}


def check_logo(c):
    assert (c.width, c.height) == (210, 104)


PICTURES = [
    ("tuft.xpm", draw_tuft, TUFT_PALETTE, check_tuft),
    ("creature.xpm", draw_creature, CREATURE_PALETTE, check_creature),
    ("hole.xpm", draw_hole, HOLE_PALETTE, check_hole),
    ("hammer32.xpm", draw_hammer32, HAMMER_PALETTE, check_hammer),
    ("hammer16.xpm", draw_hammer16, HAMMER_PALETTE, check_hammer),
    ("logo.xpm", draw_logo, LOGO_PALETTE, check_logo),
]


def main():
    for name, draw, palette, check in PICTURES:
        canvas = draw()
        check(canvas)
        write_xpm(name, canvas, palette)
        print("wrote", os.path.join(ASSETS_DIR, name))


if __name__ == "__main__":
    main()
