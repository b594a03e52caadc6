#!/usr/bin/python3
"""Writes the wheel's two geometry tables into the program folder.

HCDATA.DAT (121 whole numbers): for each cusp index i = 1..12 (Midheaven
first: 1 = cusp of the 10th house at the top, 4 = Ascendant at the left,
10 = Descendant at the right) the five (x, y) points of its label in the
wheel's logical units (y upward, rim radius 217): degree tens, degree units,
sign glyph, minute tens, minute units; then one unused 0. The points start
from the rim-label formula of the European wheel at the cusp's equal-house
angle 90 + 30 (i - 1), with a tighter row (PIECE_X); a row whose
character cells would touch the rim is moved outward along its radius, and
then held inside both the window's extent (x -300..300, y 225..-225) and
the printed page's (x -251..251). Text hangs down-right from each point.

RADIUS.DAT (361 whole numbers): the outer ring's glyph radius at each whole
degree of wheel angle, the largest radius at which the glyph's cell, hanging
down-right from its point, stays inside the rim with a margin.

The character cells are nominal sizes in logical units: the wheel at about
800 x 600 pixels with the default option sizes. Run from the repository
root: /usr/bin/python3 tools/gen_wheel_tables.py
"""
import math
import os

RIM = 217.0
RIM_FACTOR = 0.91984662
RIM_RADIUS = 236.0

# Nominal cells (width, height) in logical units.
GLYPH_CELL = (14.0, 13.0)      # body glyph
DIGIT_CELL = (5.0, 7.0)        # cusp-label digit
SIGN_CELL = (7.0, 7.0)         # cusp-label sign glyph
GLYPH_MARGIN = 2.0             # glyph cell to the rim
LABEL_MARGIN = 1.0             # label cell to the rim
# The window (x -300..300, y 225..-225) and the printed page (x -251..251,
# y 260..-366) both hold every label.
EXTENT_X, EXTENT_TOP, EXTENT_BOTTOM = 251.0, 225.0, -225.0
EDGE_MARGIN = 1.0

# The rim row of the table labels: the pieces' offsets from the row's start,
# tighter than the window's European rim row (-2, 6, 16, 33, 40), so that the
# Ascendant's and the Descendant's labels fit between the rim and the edge of
# the printed page (x within +-0.9475 x 265 = +-251); the start shifts of the
# row scaled to its width (window -23, -49 for a row 42 wide).
PIECE_X = (-2.0, 3.0, 9.0, 20.0, 25.0)
SHIFT_TOP_BOTTOM, SHIFT_LEFT_HALF = -23.0 * 32 / 42, -49.0 * 32 / 42


def cos_deg(a):
    return math.cos(math.radians(a))


def sin_deg(a):
    return math.sin(math.radians(a))


def cell_corners(x, y, w, h):
    return [(x, y), (x + w, y), (x, y - h), (x + w, y - h)]


def farthest(x, y, w, h):
    return max(math.hypot(px, py) for px, py in cell_corners(x, y, w, h))


def nearest(x, y, w, h):
    """Distance from the origin to the nearest point of the cell."""
    nx = min(max(0.0, x), x + w)
    ny = min(max(0.0, y - h), y)
    return math.hypot(nx, ny)


def glyph_radius(a):
    w, h = GLYPH_CELL
    for r in range(int(RIM), 100, -1):
        if farthest(r * cos_deg(a), r * sin_deg(a), w, h) <= RIM - GLYPH_MARGIN:
            return r
    raise SystemExit("no glyph radius at %d" % a)


def rim_shift(a):
    if a <= 80 or a >= 280:
        return 0.0
    if 100 <= a <= 260:
        return SHIFT_LEFT_HALF
    return SHIFT_TOP_BOTTOM


def label_cells(points):
    cells = []
    for k, (x, y) in enumerate(points):
        w, h = SIGN_CELL if k == 2 else DIGIT_CELL
        cells.append((x, y, w, h))
    return cells


def label_points(i):
    a = (90 + 30 * (i - 1)) % 360
    x0 = RIM_FACTOR * (RIM_RADIUS * cos_deg(a)) + 4
    y0 = RIM_FACTOR * (RIM_RADIUS * sin_deg(a)) + 4
    xs = x0 + rim_shift(a)
    points = [(xs + dx, y0) for dx in PIECE_X]
    # Outward along the cusp's radius until no cell touches the rim.
    step = 0
    while min(nearest(*cell) for cell in label_cells(points)) < RIM + LABEL_MARGIN:
        step += 1
        if step > 200:
            raise SystemExit("label %d does not clear the rim" % i)
        points = [(x + 0.25 * cos_deg(a), y + 0.25 * sin_deg(a)) for x, y in points]
    # Held inside the window's extent, the row moved as a whole.
    cells = label_cells(points)
    dx = dy = 0.0
    right = max(x + w for x, y, w, h in cells)
    left = min(x for x, y, w, h in cells)
    top = max(y for x, y, w, h in cells)
    bottom = min(y - h for x, y, w, h in cells)
    if right > EXTENT_X - EDGE_MARGIN:
        dx = EXTENT_X - EDGE_MARGIN - right
    if left < -EXTENT_X + EDGE_MARGIN:
        dx = -EXTENT_X + EDGE_MARGIN - left
    if top > EXTENT_TOP - EDGE_MARGIN:
        dy = EXTENT_TOP - EDGE_MARGIN - top
    if bottom < EXTENT_BOTTOM + EDGE_MARGIN:
        dy = EXTENT_BOTTOM + EDGE_MARGIN - bottom
    points = [(x + dx, y + dy) for x, y in points]
    # Whole numbers: x to the nearest, y upward (away from the rim) at the
    # top half and downward at the bottom half, so rounding never nears it.
    out = []
    for x, y in points:
        out.append(int(round(x)))
        out.append(int(math.ceil(y)) if y > 0 else int(math.floor(y)))
    return out


def write(path, lines):
    with open(path, "w", newline="") as f:
        for line in lines:
            f.write(line + "\r\n")


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app")
    hc = []
    for i in range(1, 13):
        hc.append(", ".join(str(v) for v in label_points(i)))
    hc.append("0")
    radius = [glyph_radius(a) for a in range(361)]
    rlines = [", ".join(str(v) for v in radius[k:k + 10]) for k in range(0, 361, 10)]
    write(os.path.join(root, "HCDATA.DAT"), hc)
    write(os.path.join(root, "RADIUS.DAT"), rlines)
    count_hc = sum(len(line.split(",")) for line in hc)
    count_r = sum(len(line.split(",")) for line in rlines)
    assert count_hc == 121 and count_r == 361, (count_hc, count_r)


if __name__ == "__main__":
    main()
