"""Screenshots of the whole screen, read at the places that matter.

The root window is shot, not a single window: a shot of one window leaves popup menus black.
"""

import subprocess


class Shot:
    """An RGB picture of the screen; coordinates are screen pixels."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def pixel(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self.data[offset:offset + 3])

    def region(self, x, y, w, h):
        """The pixels of a rectangle, row by row, as one bytes object (for comparing two shots)."""
        rows = [self.data[((y + r) * self.width + x) * 3:((y + r) * self.width + x + w) * 3] for r in range(h)]
        return b"".join(rows)

    def pixels(self, x, y, w, h):
        """The colours of a rectangle's pixels, row by row."""
        region = self.region(x, y, w, h)
        return (tuple(region[i:i + 3]) for i in range(0, len(region), 3))

    def count(self, x, y, w, h, colour):
        """How many pixels of the rectangle have exactly this colour."""
        return sum(1 for pixel in self.pixels(x, y, w, h) if pixel == tuple(colour))

    def colours(self, x, y, w, h):
        return set(self.pixels(x, y, w, h))


def shoot(session):
    ppm = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"],
                         env=session.environment(), capture_output=True, timeout=20, check=True).stdout
    return parse_ppm(ppm)


def parse_ppm(ppm):
    """A binary PPM (P6, 8 bits) as written by ImageMagick."""
    fields, position = [], 0
    while len(fields) < 4:
        while ppm[position:position + 1].isspace():
            position += 1
        if position >= len(ppm):
            raise ValueError("PPM header cut short")
        if ppm[position:position + 1] == b"#":
            position = ppm.index(b"\n", position) + 1
            continue
        start = position
        while position < len(ppm) and not ppm[position:position + 1].isspace():
            position += 1
        fields.append(ppm[start:position])
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise ValueError("not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    data = ppm[position + 1:position + 1 + width * height * 3]
    if len(data) != width * height * 3:
        raise ValueError("PPM shorter than its size")
    return Shot(width, height, data)
