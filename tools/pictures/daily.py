#!/usr/bin/env python3
"""Draws the daily puzzle pool: simple pictures made of shapes, each at one or two board sizes.

    daily.py            writes tools/pictures/daily/<NNN>-<slug>.txt (sources, as for the packs)
                        and assets/daily/"<NNN>a <name>.png", "<NNN>b <name>.png"
    daily.py --check    only reports what the pool breaks (see check.py's daily rules)

Each picture is described on a unit square (x to the right, y down, both 0..1) as layers of
shapes, later layers over earlier ones, and sampled at the centre of every square. A sampled
picture that line logic cannot solve on its own gets a few squares flipped (the greedy fix of
check.py) so that every daily puzzle is fair: unique and solvable without a guess. A picture
that needs too many flips at a size is left out at that size.

The pool's order (spread_out) lets neighbouring days differ in size and picture and brings a
picture back only after three months; the game takes the puzzle of a day by counting days round
the pool.
"""

import math
import random
import sys
from pathlib import Path

from linesolver import line_solve, unknown_cells
from picture_source import PaletteEntry, PictureSource, clues
from png import write_png

HERE = Path(__file__).resolve().parent
SOURCES = HERE / "daily"
ASSETS = HERE.parent.parent / "assets" / "daily"
MAX_FLIPS = 8
# As for the packs: clues short enough for the board's larger fonts, pictures that fill the board.
MAX_COLUMN_NUMBERS = 5
MAX_ROW_NUMBERS = 6
MAX_EMPTY_LINES = 2
# A picture comes again (at another size) only after three months.
MIN_DAYS_BETWEEN_REPEATS = 91
FIRST_SEED = 20261225


# --- shapes: predicates on (x, y) in the unit square ---

def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def ring(cx, cy, r_out, r_in):
    return lambda x, y: r_in * r_in < (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def poly(*points):
    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                hit = not hit
        return hit
    return inside


def star(cx, cy, r_out, r_in, tips=5, turn=-math.pi / 2):
    pts = []
    for i in range(tips * 2):
        r = r_out if i % 2 == 0 else r_in
        a = turn + i * math.pi / tips
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(*pts)


def both(a, b):
    return lambda x, y: a(x, y) and b(x, y)


def either(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def heart_shape(cx, cy, s):
    return either(circle(cx - s * 0.5, cy - s * 0.25, s * 0.55), circle(cx + s * 0.5, cy - s * 0.25, s * 0.55),
                  poly((cx - s * 1.02, cy - s * 0.05), (cx + s * 1.02, cy - s * 0.05), (cx, cy + s * 1.15)))


# --- the pictures: name, background colour, layers of (colour, solid, shape) ---

SKY, CREAM, MINT, ROSE, SAND, LILAC = "#dff1ff", "#fff6dc", "#e3f7e6", "#ffe8ee", "#fbf0d9", "#efe8ff"

PICTURES = [
    ("Heart", ROSE, [("#d8283e", True, heart_shape(0.5, 0.45, 0.42))]),
    ("Star", SKY, [("#e9a400", True, star(0.5, 0.54, 0.5, 0.21))]),
    ("Crescent Moon", "#dde4ff", [("#c79a00", True, minus(circle(0.5, 0.5, 0.46), circle(0.68, 0.4, 0.38)))]),
    ("Sun", SKY, [("#e07b00", True, either(*[poly((0.5 + 0.5 * math.cos(a) - 0.07 * math.sin(a), 0.5 + 0.5 * math.sin(a) + 0.07 * math.cos(a)),
                                                (0.5 + 0.5 * math.cos(a) + 0.07 * math.sin(a), 0.5 + 0.5 * math.sin(a) - 0.07 * math.cos(a)),
                                                (0.5, 0.5)) for a in [i * math.pi / 4 for i in range(8)]])),
                  ("#f0b400", True, circle(0.5, 0.5, 0.28))]),
    ("Diamond", LILAC, [("#5b3fc4", True, poly((0.5, 0.02), (0.95, 0.5), (0.5, 0.98), (0.05, 0.5)))]),
    ("House", SKY, [("#a33b2a", True, poly((0.5, 0.05), (0.98, 0.48), (0.02, 0.48))),
                    ("#b07a4a", True, rect(0.12, 0.45, 0.88, 0.98)),
                    (SKY, False, rect(0.22, 0.55, 0.4, 0.72)), ("#5a3a1e", True, rect(0.56, 0.62, 0.76, 0.98))]),
    ("Pine Tree", SKY, [("#2f7d32", True, poly((0.5, 0.02), (0.9, 0.8), (0.1, 0.8))),
                        ("#6b4423", True, rect(0.4, 0.78, 0.6, 0.98))]),
    ("Mushroom", MINT, [("#c62828", True, minus(ellipse(0.5, 0.5, 0.48, 0.45), rect(0, 0.5, 1, 1))),
                        ("#8d6e63", True, rect(0.33, 0.48, 0.67, 0.98)),
                        ("#ffffff", False, circle(0.3, 0.3, 0.08)), ("#ffffff", False, circle(0.66, 0.22, 0.08))]),
    ("Fish", "#d5f0ff", [("#f57c00", True, either(ellipse(0.42, 0.5, 0.36, 0.28), poly((0.7, 0.5), (0.98, 0.2), (0.98, 0.8)))),
                         ("#d5f0ff", False, circle(0.25, 0.42, 0.06))]),
    ("Snowman", SKY, [("#546e7a", True, either(circle(0.5, 0.72, 0.26), circle(0.5, 0.34, 0.19))),
                      ("#263238", True, rect(0.33, 0.02, 0.67, 0.16)), ("#263238", True, rect(0.25, 0.14, 0.75, 0.19))]),
    ("Umbrella", CREAM, [("#6a1b9a", True, minus(circle(0.5, 0.52, 0.47), rect(0, 0.52, 1, 1))),
                         ("#37474f", True, rect(0.46, 0.5, 0.56, 0.88)), ("#37474f", True, rect(0.3, 0.84, 0.56, 0.95)),
                         ("#37474f", True, rect(0.3, 0.74, 0.38, 0.95))]),
    ("Cup", CREAM, [("#1565c0", True, rect(0.12, 0.2, 0.68, 0.88)), ("#1565c0", True, ring(0.7, 0.5, 0.22, 0.1)),
                    ("#5d4037", True, rect(0.05, 0.9, 0.8, 0.98))]),
    ("Ice Cream", ROSE, [("#d4a056", True, poly((0.28, 0.48), (0.72, 0.48), (0.5, 0.98))),
                         ("#ec407a", True, circle(0.5, 0.34, 0.28))]),
    ("Balloon", SKY, [("#e53935", True, ellipse(0.5, 0.36, 0.34, 0.35)), ("#e53935", True, poly((0.5, 0.68), (0.6, 0.8), (0.4, 0.8))),
                      ("#455a64", True, rect(0.46, 0.8, 0.56, 0.98))]),
    ("Sailboat", "#d5f0ff", [("#f9a825", True, poly((0.52, 0.02), (0.52, 0.66), (0.92, 0.66))),
                             ("#ef6c00", True, poly((0.45, 0.12), (0.45, 0.66), (0.12, 0.66))),
                             ("#5d4037", True, poly((0.04, 0.72), (0.96, 0.72), (0.8, 0.94), (0.2, 0.94)))]),
    ("Key", CREAM, [("#c18f00", True, ring(0.28, 0.5, 0.24, 0.1)), ("#c18f00", True, rect(0.48, 0.44, 0.98, 0.58)),
                    ("#c18f00", True, rect(0.72, 0.56, 0.82, 0.74)), ("#c18f00", True, rect(0.88, 0.56, 0.98, 0.7))]),
    ("Bell", CREAM, [("#d89a00", True, either(poly((0.25, 0.3), (0.75, 0.3), (0.9, 0.8), (0.1, 0.8)), circle(0.5, 0.32, 0.25))),
                     ("#8d6e00", True, rect(0.05, 0.78, 0.95, 0.86)), ("#8d6e00", True, circle(0.5, 0.92, 0.08))]),
    ("Lightning", "#e8eaf6", [("#f9a825", True, poly((0.6, 0.02), (0.2, 0.56), (0.48, 0.56), (0.36, 0.98), (0.82, 0.4), (0.54, 0.4), (0.72, 0.02)))]),
    ("Raindrop", "#eef5ff", [("#1e88e5", True, either(circle(0.5, 0.64, 0.32), poly((0.5, 0.02), (0.79, 0.54), (0.21, 0.54))))]),
    ("Leaf", CREAM, [("#388e3c", True, both(circle(0.25, 0.25, 0.7), circle(0.75, 0.75, 0.7))),
                     ("#1b5e20", True, poly((0.12, 0.9), (0.88, 0.1), (0.9, 0.14), (0.16, 0.94)))]),
    ("Apple", CREAM, [("#c62828", True, either(circle(0.35, 0.58, 0.32), circle(0.65, 0.58, 0.32))),
                      ("#5d4037", True, rect(0.46, 0.08, 0.56, 0.3)), ("#43a047", True, ellipse(0.7, 0.14, 0.16, 0.08))]),
    ("Cherries", MINT, [("#b71c1c", True, circle(0.28, 0.74, 0.2)), ("#b71c1c", True, circle(0.72, 0.74, 0.2)),
                        ("#33691e", True, poly((0.26, 0.56), (0.56, 0.04), (0.62, 0.08), (0.34, 0.58))),
                        ("#33691e", True, poly((0.68, 0.56), (0.56, 0.04), (0.62, 0.04), (0.76, 0.56)))]),
    ("Cloud", SKY, [("#546e7a", True, either(circle(0.3, 0.6, 0.2), circle(0.55, 0.45, 0.26), circle(0.78, 0.62, 0.18),
                                            rect(0.1, 0.6, 0.9, 0.8)))]),
    ("Arrow", MINT, [("#00897b", True, either(poly((0.98, 0.5), (0.55, 0.08), (0.55, 0.92)), rect(0.04, 0.36, 0.6, 0.64)))]),
    ("Plus", ROSE, [("#c2185b", True, either(rect(0.34, 0.04, 0.66, 0.96), rect(0.04, 0.34, 0.96, 0.66)))]),
    ("Ring", LILAC, [("#6a1b9a", True, ring(0.5, 0.58, 0.38, 0.24)), ("#29b6f6", True, poly((0.5, 0.02), (0.7, 0.16), (0.5, 0.3), (0.3, 0.16)))]),
    ("Rocket", "#e8eaf6", [("#90a4ae", True, either(ellipse(0.5, 0.45, 0.2, 0.42))),
                           ("#d32f2f", True, poly((0.3, 0.6), (0.1, 0.9), (0.34, 0.84))), ("#d32f2f", True, poly((0.7, 0.6), (0.9, 0.9), (0.66, 0.84))),
                           ("#e8eaf6", False, circle(0.5, 0.38, 0.08)), ("#ff8f00", True, poly((0.4, 0.86), (0.6, 0.86), (0.5, 0.99)))]),
    ("Tulip", MINT, [("#e91e63", True, either(poly((0.2, 0.1), (0.35, 0.25), (0.5, 0.08), (0.65, 0.25), (0.8, 0.1), (0.8, 0.35)),
                                             ellipse(0.5, 0.38, 0.3, 0.24))),
                     ("#2e7d32", True, rect(0.45, 0.58, 0.55, 0.98)), ("#2e7d32", True, ellipse(0.68, 0.76, 0.16, 0.07))]),
    ("Cat Face", CREAM, [("#424242", True, either(circle(0.5, 0.58, 0.4), poly((0.12, 0.02), (0.46, 0.28), (0.12, 0.44)),
                                                 poly((0.88, 0.02), (0.54, 0.28), (0.88, 0.44)))),
                         ("#c0ca33", False, circle(0.34, 0.52, 0.08)), ("#c0ca33", False, circle(0.66, 0.52, 0.08)),
                         ("#f48fb1", False, poly((0.44, 0.68), (0.56, 0.68), (0.5, 0.76)))]),
    ("Smile", CREAM, [("#f9a825", True, circle(0.5, 0.5, 0.47)), (CREAM, False, circle(0.34, 0.36, 0.07)),
                      (CREAM, False, circle(0.66, 0.36, 0.07)), (CREAM, False, minus(ring(0.5, 0.5, 0.32, 0.22), rect(0, 0, 1, 0.55)))]),
    ("Bow Tie", ROSE, [("#ad1457", True, either(poly((0.02, 0.15), (0.5, 0.45), (0.5, 0.55), (0.02, 0.85)),
                                               poly((0.98, 0.15), (0.5, 0.45), (0.5, 0.55), (0.98, 0.85)), rect(0.38, 0.36, 0.62, 0.64)))]),
    ("Hourglass", SAND, [("#6d4c41", True, either(rect(0.1, 0.02, 0.9, 0.12), rect(0.1, 0.88, 0.9, 0.98))),
                         ("#e0a030", True, either(poly((0.2, 0.12), (0.8, 0.12), (0.54, 0.5), (0.8, 0.88), (0.2, 0.88), (0.46, 0.5))))]),
    ("Anchor", SKY, [("#1a237e", True, either(ring(0.5, 0.14, 0.12, 0.05), rect(0.45, 0.24, 0.55, 0.9), rect(0.25, 0.3, 0.75, 0.38),
                                             minus(ring(0.5, 0.52, 0.44, 0.34), rect(0, 0, 1, 0.62))))]),
    ("Shield", LILAC, [("#283593", True, either(rect(0.1, 0.04, 0.9, 0.5), poly((0.1, 0.5), (0.9, 0.5), (0.5, 0.98)))),
                       ("#fbc02d", True, either(rect(0.44, 0.12, 0.56, 0.78), rect(0.2, 0.3, 0.8, 0.42)))]),
    ("Crown", LILAC, [("#f9a825", True, either(poly((0.04, 0.2), (0.28, 0.5), (0.5, 0.12), (0.72, 0.5), (0.96, 0.2), (0.88, 0.82), (0.12, 0.82)))),
                      ("#c62828", True, rect(0.12, 0.86, 0.88, 0.96))]),
    ("Flag", SKY, [("#4e342e", True, rect(0.1, 0.04, 0.2, 0.98)), ("#e53935", True, poly((0.2, 0.06), (0.95, 0.26), (0.2, 0.5)))]),
    ("Bottle", MINT, [("#2e7d32", True, either(rect(0.4, 0.02, 0.6, 0.3), ellipse(0.5, 0.36, 0.26, 0.1), rect(0.24, 0.36, 0.76, 0.98))),
                      ("#ffffff", False, rect(0.32, 0.56, 0.68, 0.76))]),
    ("Mug Cake", ROSE, [("#795548", True, rect(0.14, 0.5, 0.86, 0.98)), ("#f8bbd0", True, ellipse(0.5, 0.46, 0.4, 0.16)),
                        ("#d32f2f", True, circle(0.5, 0.22, 0.12))]),
    ("Glasses", CREAM, [("#263238", True, either(ring(0.25, 0.55, 0.22, 0.13), ring(0.75, 0.55, 0.22, 0.13),
                                                 rect(0.42, 0.46, 0.58, 0.54), rect(0.0, 0.4, 0.06, 0.5), rect(0.94, 0.4, 1.0, 0.5)))]),
    ("Spade", LILAC, [("#212121", True, either(heart_shape(0.5, 0.5, 0.36), rect(0.44, 0.5, 0.56, 0.9), rect(0.3, 0.86, 0.7, 0.98))),
                      ("#212121", True, poly((0.5, 0.02), (0.88, 0.5), (0.12, 0.5)))]),
    ("Club", MINT, [("#1b5e20", True, either(circle(0.5, 0.26, 0.22), circle(0.26, 0.58, 0.22), circle(0.74, 0.58, 0.22),
                                            poly((0.44, 0.5), (0.56, 0.5), (0.7, 0.98), (0.3, 0.98))))]),
    ("Butterfly", MINT, [("#8e24aa", True, either(ellipse(0.27, 0.32, 0.24, 0.26), ellipse(0.73, 0.32, 0.24, 0.26),
                                                 ellipse(0.3, 0.72, 0.18, 0.2), ellipse(0.7, 0.72, 0.18, 0.2))),
                         ("#3e2723", True, rect(0.45, 0.12, 0.55, 0.92))]),
    ("Pear", CREAM, [("#9e9d24", True, either(circle(0.5, 0.7, 0.28), ellipse(0.5, 0.38, 0.17, 0.22))),
                     ("#5d4037", True, rect(0.47, 0.02, 0.55, 0.18))]),
    ("Traffic Cone", SKY, [("#ef6c00", True, poly((0.42, 0.04), (0.58, 0.04), (0.84, 0.88), (0.16, 0.88))),
                           ("#ffffff", False, poly((0.33, 0.34), (0.67, 0.34), (0.73, 0.52), (0.27, 0.52))),
                           ("#424242", True, rect(0.04, 0.86, 0.96, 0.98))]),
    ("Castle", SKY, [("#78909c", True, either(rect(0.08, 0.3, 0.92, 0.98), rect(0.08, 0.14, 0.22, 0.3), rect(0.36, 0.14, 0.5, 0.3),
                                             rect(0.64, 0.14, 0.78, 0.3), rect(0.86, 0.14, 0.92, 0.3))),
                     ("#4e342e", True, minus(rect(0.36, 0.62, 0.64, 0.98), rect(0, 0, 1, 0.0))),
                     (SKY, False, rect(0.2, 0.44, 0.3, 0.56)), (SKY, False, rect(0.7, 0.44, 0.8, 0.56))]),
    ("Tent", "#e8f5e9", [("#f57f17", True, poly((0.5, 0.06), (0.98, 0.92), (0.02, 0.92))),
                         ("#3e2723", True, poly((0.5, 0.4), (0.66, 0.92), (0.34, 0.92))),
                         ("#33691e", True, rect(0.0, 0.92, 1.0, 1.0))]),
    ("Candle", LILAC, [("#ff8f00", True, ellipse(0.5, 0.16, 0.1, 0.15)), ("#5c6bc0", True, rect(0.34, 0.34, 0.66, 0.9)),
                       ("#3949ab", True, rect(0.16, 0.88, 0.84, 0.98))]),
    ("Carrot", MINT, [("#ef6c00", True, poly((0.3, 0.3), (0.7, 0.3), (0.5, 0.98))),
                      ("#2e7d32", True, either(poly((0.5, 0.32), (0.3, 0.02), (0.42, 0.02)), poly((0.5, 0.32), (0.58, 0.0), (0.7, 0.04))))]),
    ("Bird", SKY, [("#1565c0", True, either(ellipse(0.46, 0.6, 0.34, 0.24), circle(0.7, 0.36, 0.16), poly((0.14, 0.5), (0.0, 0.32), (0.02, 0.6)))),
                   ("#f9a825", True, poly((0.84, 0.3), (0.98, 0.38), (0.84, 0.44))), (SKY, False, circle(0.72, 0.32, 0.04)),
                   ("#5d4037", True, rect(0.36, 0.84, 0.62, 0.9))]),
    ("Snail", MINT, [("#8d6e63", True, circle(0.56, 0.5, 0.32)), (MINT, False, ring(0.56, 0.5, 0.2, 0.12)),
                     ("#a1887f", True, either(rect(0.04, 0.78, 0.9, 0.92), rect(0.06, 0.5, 0.18, 0.8)))]),
    ("Lollipop", ROSE, [("#d81b60", True, circle(0.5, 0.34, 0.32)), (ROSE, False, ring(0.5, 0.34, 0.18, 0.1)),
                        ("#6d4c41", True, rect(0.46, 0.64, 0.56, 0.98))]),
    ("Music Note", LILAC, [("#311b92", True, either(ellipse(0.3, 0.8, 0.2, 0.14), rect(0.42, 0.06, 0.52, 0.8),
                                                    poly((0.52, 0.06), (0.86, 0.2), (0.86, 0.38), (0.52, 0.24))))]),
    ("Trophy", CREAM, [("#f9a825", True, either(minus(circle(0.5, 0.16, 0.4), rect(0, 0, 1, 0.14)), ring(0.16, 0.28, 0.14, 0.06),
                                               ring(0.84, 0.28, 0.14, 0.06), rect(0.44, 0.5, 0.56, 0.8))),
                       ("#6d4c41", True, rect(0.24, 0.8, 0.76, 0.98))]),
    ("Top Hat", LILAC, [("#212121", True, either(rect(0.22, 0.04, 0.78, 0.78), rect(0.02, 0.78, 0.98, 0.92))),
                        ("#c62828", True, rect(0.22, 0.62, 0.78, 0.72))]),
    ("Sword", LILAC, [("#90a4ae", True, poly((0.44, 0.62), (0.44, 0.1), (0.5, 0.0), (0.56, 0.1), (0.56, 0.62))),
                      ("#8d6e00", True, rect(0.26, 0.62, 0.74, 0.7)), ("#5d4037", True, rect(0.45, 0.7, 0.55, 0.9)),
                      ("#8d6e00", True, circle(0.5, 0.94, 0.06))]),
    ("Duck", "#d5f0ff", [("#f9a825", True, either(ellipse(0.5, 0.66, 0.4, 0.24), circle(0.32, 0.32, 0.18), poly((0.8, 0.5), (0.98, 0.38), (0.9, 0.62)))),
                         ("#ef6c00", True, poly((0.14, 0.3), (0.0, 0.36), (0.14, 0.4))), ("#d5f0ff", False, circle(0.28, 0.28, 0.04))]),
    ("Owl", MINT, [("#6d4c41", True, either(ellipse(0.5, 0.56, 0.4, 0.42), poly((0.14, 0.02), (0.34, 0.2), (0.14, 0.3)),
                                           poly((0.86, 0.02), (0.66, 0.2), (0.86, 0.3)))),
                   ("#fff59d", False, circle(0.34, 0.38, 0.12)), ("#fff59d", False, circle(0.66, 0.38, 0.12)),
                   ("#ff8f00", True, poly((0.44, 0.5), (0.56, 0.5), (0.5, 0.62)))]),
    ("Whale", "#d5f0ff", [("#1565c0", True, either(minus(ellipse(0.42, 0.62, 0.4, 0.3), rect(0, 0.8, 1, 1)),
                                                  poly((0.76, 0.6), (0.98, 0.4), (0.98, 0.72)), rect(0.02, 0.62, 0.82, 0.8))),
                          ("#64b5f6", True, either(rect(0.26, 0.1, 0.32, 0.3), rect(0.16, 0.04, 0.42, 0.12))),
                          ("#d5f0ff", False, circle(0.2, 0.58, 0.04))]),
    ("Turtle", SAND, [("#2e7d32", True, minus(ellipse(0.46, 0.6, 0.36, 0.4), rect(0, 0.62, 1, 1))),
                      ("#8bc34a", True, either(circle(0.88, 0.54, 0.1), rect(0.14, 0.6, 0.26, 0.8), rect(0.62, 0.6, 0.74, 0.8),
                                              rect(0.08, 0.56, 0.84, 0.64)))]),
    ("Acorn", CREAM, [("#a1887f", True, either(ellipse(0.5, 0.64, 0.3, 0.34))), ("#5d4037", True, minus(ellipse(0.5, 0.4, 0.42, 0.24), rect(0, 0.42, 1, 1))),
                      ("#5d4037", True, rect(0.46, 0.02, 0.56, 0.18)), ("#5d4037", True, rect(0.08, 0.38, 0.92, 0.44))]),
    ("Gift", ROSE, [("#7b1fa2", True, rect(0.1, 0.42, 0.9, 0.98)), ("#ab47bc", True, rect(0.04, 0.3, 0.96, 0.44)),
                    ("#fdd835", True, either(rect(0.44, 0.3, 0.56, 0.98), ring(0.34, 0.18, 0.14, 0.05), ring(0.66, 0.18, 0.14, 0.05)))]),
    ("Table Lamp", CREAM, [("#ef6c00", True, poly((0.3, 0.04), (0.7, 0.04), (0.9, 0.46), (0.1, 0.46))),
                           ("#5d4037", True, rect(0.45, 0.46, 0.55, 0.86)), ("#5d4037", True, rect(0.24, 0.86, 0.76, 0.98))]),
    ("Chair", MINT, [("#6d4c41", True, either(rect(0.2, 0.02, 0.34, 0.98), rect(0.2, 0.5, 0.84, 0.62), rect(0.7, 0.5, 0.84, 0.98),
                                             rect(0.2, 0.1, 0.6, 0.2), rect(0.2, 0.3, 0.6, 0.4)))]),
    ("Envelope", SKY, [("#e53935", True, rect(0.02, 0.2, 0.98, 0.86)),
                       (SKY, False, minus(poly((0.02, 0.2), (0.98, 0.2), (0.5, 0.6)), poly((0.14, 0.2), (0.86, 0.2), (0.5, 0.48))))]),
    ("T-Shirt", SKY, [("#00897b", True, poly((0.32, 0.06), (0.42, 0.1), (0.58, 0.1), (0.68, 0.06), (0.98, 0.26), (0.86, 0.44), (0.76, 0.38),
                                            (0.76, 0.96), (0.24, 0.96), (0.24, 0.38), (0.14, 0.44), (0.02, 0.26)))]),
    ("Sock", LILAC, [("#d32f2f", True, poly((0.3, 0.02), (0.66, 0.02), (0.66, 0.6), (0.94, 0.76), (0.86, 0.98), (0.44, 0.86), (0.3, 0.7))),
                     ("#ffffff", False, rect(0.3, 0.14, 0.66, 0.22))]),
    ("Ghost", "#e8eaf6", [("#5c6bc0", True, either(circle(0.5, 0.4, 0.38), rect(0.12, 0.4, 0.88, 0.84),
                                                  poly((0.12, 0.84), (0.24, 0.98), (0.36, 0.84)), poly((0.38, 0.84), (0.5, 0.98), (0.62, 0.84)),
                                                  poly((0.64, 0.84), (0.76, 0.98), (0.88, 0.84)))),
                          ("#ffffff", False, ellipse(0.36, 0.4, 0.07, 0.1)), ("#ffffff", False, ellipse(0.64, 0.4, 0.07, 0.1))]),
    ("Robot", "#e8eaf6", [("#607d8b", True, either(rect(0.14, 0.24, 0.86, 0.86), rect(0.46, 0.06, 0.54, 0.24), circle(0.5, 0.06, 0.06),
                                                  rect(0.02, 0.44, 0.14, 0.66), rect(0.86, 0.44, 0.98, 0.66))),
                          ("#ffeb3b", False, circle(0.34, 0.44, 0.08)), ("#ffeb3b", False, circle(0.66, 0.44, 0.08)),
                          ("#e8eaf6", False, rect(0.3, 0.66, 0.7, 0.74))]),
    ("Car", SKY, [("#e53935", True, either(rect(0.02, 0.44, 0.98, 0.76), poly((0.22, 0.44), (0.32, 0.18), (0.7, 0.18), (0.8, 0.44)))),
                  (SKY, False, poly((0.3, 0.42), (0.37, 0.24), (0.48, 0.24), (0.48, 0.42))), (SKY, False, poly((0.54, 0.42), (0.54, 0.24), (0.66, 0.24), (0.72, 0.42))),
                  ("#212121", True, circle(0.26, 0.78, 0.14)), ("#212121", True, circle(0.74, 0.78, 0.14))]),
    ("Magnifier", CREAM, [("#455a64", True, ring(0.4, 0.4, 0.36, 0.24)), ("#6d4c41", True, poly((0.62, 0.7), (0.7, 0.62), (0.98, 0.9), (0.9, 0.98)))]),
    ("Hammer", SKY, [("#607d8b", True, rect(0.1, 0.06, 0.9, 0.3)), ("#8d6e63", True, rect(0.42, 0.3, 0.58, 0.98))]),
    ("Padlock", CREAM, [("#78909c", True, minus(ring(0.5, 0.4, 0.3, 0.18), rect(0, 0.4, 1, 1))), ("#78909c", True, rect(0.2, 0.38, 0.32, 0.5)),
                        ("#78909c", True, rect(0.68, 0.38, 0.8, 0.5)), ("#f9a825", True, rect(0.1, 0.48, 0.9, 0.98)),
                        ("#f9a825", False, either(circle(0.5, 0.66, 0.07), rect(0.46, 0.66, 0.54, 0.84)))]),
    ("Light Bulb", "#e8eaf6", [("#fbc02d", True, either(circle(0.5, 0.36, 0.34), poly((0.26, 0.56), (0.74, 0.56), (0.64, 0.74), (0.36, 0.74)))),
                               ("#616161", True, rect(0.34, 0.74, 0.66, 0.9)), ("#424242", True, rect(0.42, 0.9, 0.58, 0.98))]),
    ("Ladder", SKY, [("#8d6e63", True, either(rect(0.14, 0.02, 0.28, 0.98), rect(0.72, 0.02, 0.86, 0.98),
                                             *[rect(0.28, y, 0.72, y + 0.08) for y in (0.1, 0.32, 0.54, 0.76)]))]),
    ("Daisy", MINT, [("#f06292", True, either(*[circle(0.5 + 0.28 * math.cos(a), 0.42 + 0.28 * math.sin(a), 0.16) for a in [i * math.pi / 3 for i in range(6)]])),
                     ("#fbc02d", True, circle(0.5, 0.42, 0.14)), ("#388e3c", True, rect(0.46, 0.7, 0.54, 0.98))]),
    ("Planet", "#1a237e", [("#ffb74d", True, circle(0.5, 0.5, 0.3)),
                           ("#ff7043", True, minus(both(ellipse(0.5, 0.5, 0.5, 0.14), minus(rect(0, 0, 1, 1), ellipse(0.5, 0.5, 0.4, 0.07))),
                                                   both(circle(0.5, 0.5, 0.3), rect(0, 0, 1, 0.5))))]),
    ("UFO", "#e8eaf6", [("#26a69a", True, minus(circle(0.5, 0.42, 0.22), rect(0, 0.42, 1, 1))), ("#546e7a", True, ellipse(0.5, 0.52, 0.48, 0.14)),
                        ("#fdd835", True, either(circle(0.3, 0.78, 0.06), circle(0.5, 0.82, 0.06), circle(0.7, 0.78, 0.06)))]),
    ("Igloo", "#e3f2fd", [("#90caf9", True, minus(circle(0.5, 0.86, 0.46), rect(0, 0.86, 1, 1))), ("#1565c0", True, rect(0, 0.86, 1, 0.98)),
                          ("#e3f2fd", False, minus(circle(0.5, 0.86, 0.14), rect(0, 0.86, 1, 1)))]),
    ("Volcano", SKY, [("#6d4c41", True, poly((0.36, 0.3), (0.64, 0.3), (0.98, 0.98), (0.02, 0.98))),
                      ("#ff5722", True, either(poly((0.36, 0.3), (0.64, 0.3), (0.56, 0.5), (0.5, 0.42), (0.44, 0.54)), circle(0.5, 0.12, 0.1), circle(0.34, 0.16, 0.06)))]),
    ("Mountains", SKY, [("#5d4037", True, poly((0.34, 0.1), (0.68, 0.98), (0.0, 0.98))), ("#795548", True, poly((0.72, 0.3), (1.0, 0.98), (0.44, 0.98))),
                        ("#ffffff", True, poly((0.34, 0.1), (0.43, 0.34), (0.25, 0.34)))]),
    ("Kite", SKY, [("#e91e63", True, poly((0.5, 0.02), (0.82, 0.3), (0.5, 0.7), (0.18, 0.3))),
                   ("#5d4037", True, either(rect(0.47, 0.7, 0.53, 0.98), rect(0.34, 0.8, 0.66, 0.84)))]),
    ("Donut", CREAM, [("#8d6e63", True, ring(0.5, 0.5, 0.46, 0.18)), ("#f06292", True, ring(0.5, 0.46, 0.42, 0.2)),
                      ("#fff59d", True, either(rect(0.26, 0.26, 0.32, 0.32), rect(0.66, 0.3, 0.72, 0.36), rect(0.6, 0.7, 0.66, 0.76)))]),
    ("Pizza", CREAM, [("#ffca28", True, poly((0.02, 0.1), (0.98, 0.1), (0.5, 0.98))), ("#a1887f", True, rect(0.02, 0.04, 0.98, 0.16)),
                      ("#fff3e0", False, circle(0.34, 0.32, 0.08)), ("#fff3e0", False, circle(0.62, 0.34, 0.08)), ("#fff3e0", False, circle(0.5, 0.6, 0.07))]),
    ("Watermelon", MINT, [("#2e7d32", True, minus(circle(0.5, 0.2, 0.48), rect(0, 0, 1, 0.2))), ("#e53935", True, minus(circle(0.5, 0.2, 0.4), rect(0, 0, 1, 0.2))),
                          (MINT, False, circle(0.36, 0.36, 0.04)), (MINT, False, circle(0.64, 0.36, 0.04)), (MINT, False, circle(0.5, 0.48, 0.04))]),
    ("Banana", SKY, [("#fbc02d", True, minus(circle(0.36, 0.3, 0.62), circle(0.26, 0.12, 0.58))), ("#5d4037", True, rect(0.9, 0.2, 0.98, 0.34))]),
    ("Grapes", MINT, [("#6a1b9a", True, either(*[circle(0.5 + dx, 0.36 + dy, 0.12) for dx, dy in ((-0.24, 0), (0, 0), (0.24, 0), (-0.12, 0.2), (0.12, 0.2), (0, 0.4))])),
                      ("#2e7d32", True, either(rect(0.46, 0.02, 0.54, 0.24), ellipse(0.68, 0.14, 0.16, 0.08)))]),
    ("Strawberry", MINT, [("#e53935", True, either(circle(0.32, 0.42, 0.24), circle(0.68, 0.42, 0.24), poly((0.08, 0.44), (0.92, 0.44), (0.5, 0.98)))),
                          ("#2e7d32", True, poly((0.2, 0.2), (0.5, 0.06), (0.8, 0.2), (0.5, 0.3))), ("#2e7d32", True, rect(0.46, 0.0, 0.54, 0.12)),
                          ("#ffee58", False, either(circle(0.34, 0.5, 0.04), circle(0.66, 0.5, 0.04), circle(0.5, 0.7, 0.04)))]),
    ("Cookie", SKY, [("#d7a86e", True, circle(0.5, 0.5, 0.46)), (SKY, False, either(circle(0.34, 0.34, 0.07), circle(0.64, 0.3, 0.06),
                                                                                   circle(0.6, 0.62, 0.08), circle(0.32, 0.66, 0.06)))]),
    ("Teapot", ROSE, [("#00897b", True, either(ellipse(0.48, 0.6, 0.32, 0.3), poly((0.76, 0.56), (0.98, 0.3), (0.98, 0.4), (0.8, 0.76)),
                                              ring(0.16, 0.6, 0.16, 0.08), rect(0.36, 0.22, 0.6, 0.32), circle(0.48, 0.18, 0.06))),
                      ("#5d4037", True, rect(0.2, 0.9, 0.76, 0.98))]),
    ("Bucket", SKY, [("#1e88e5", True, poly((0.12, 0.36), (0.88, 0.36), (0.76, 0.98), (0.24, 0.98))),
                     ("#616161", True, minus(ring(0.5, 0.36, 0.34, 0.26), rect(0, 0.36, 1, 1)))]),
    ("Pawn", CREAM, [("#3e2723", True, either(circle(0.5, 0.2, 0.16), poly((0.38, 0.36), (0.62, 0.36), (0.74, 0.8), (0.26, 0.8)),
                                             rect(0.3, 0.32, 0.7, 0.4), rect(0.14, 0.8, 0.86, 0.98)))]),
    ("Dice", ROSE, [("#c62828", True, rect(0.04, 0.04, 0.96, 0.96)),
                    ("#ffffff", False, either(circle(0.26, 0.26, 0.09), circle(0.74, 0.26, 0.09), circle(0.5, 0.5, 0.09),
                                              circle(0.26, 0.74, 0.09), circle(0.74, 0.74, 0.09)))]),
    ("Magnet", SKY, [("#d32f2f", True, either(minus(ring(0.5, 0.56, 0.44, 0.2), rect(0, 0, 1, 0.56)), rect(0.06, 0.16, 0.3, 0.56), rect(0.7, 0.16, 0.94, 0.56))),
                     ("#b0bec5", True, either(rect(0.06, 0.02, 0.3, 0.16), rect(0.7, 0.02, 0.94, 0.16)))]),
    ("Paw Print", SAND, [("#6d4c41", True, either(ellipse(0.5, 0.68, 0.26, 0.22), ellipse(0.18, 0.38, 0.1, 0.13), ellipse(0.38, 0.2, 0.1, 0.13),
                                                 ellipse(0.62, 0.2, 0.1, 0.13), ellipse(0.82, 0.38, 0.1, 0.13)))]),
    ("Bone", SKY, [("#8d6e63", True, either(rect(0.2, 0.38, 0.8, 0.62), circle(0.14, 0.34, 0.13), circle(0.14, 0.66, 0.13),
                                           circle(0.86, 0.34, 0.13), circle(0.86, 0.66, 0.13)))]),
    ("Mouse", CREAM, [("#757575", True, either(circle(0.5, 0.6, 0.32), circle(0.2, 0.24, 0.18), circle(0.8, 0.24, 0.18))),
                      (CREAM, False, circle(0.38, 0.54, 0.05)), (CREAM, False, circle(0.62, 0.54, 0.05)), ("#f48fb1", True, circle(0.5, 0.74, 0.07))]),
    ("Bear", MINT, [("#6d4c41", True, either(circle(0.5, 0.58, 0.38), circle(0.18, 0.2, 0.14), circle(0.82, 0.2, 0.14))),
                    ("#d7ccc8", False, ellipse(0.5, 0.72, 0.16, 0.12)), (MINT, False, circle(0.36, 0.48, 0.05)), (MINT, False, circle(0.64, 0.48, 0.05))]),
    ("Frog", "#e1f5fe", [("#43a047", True, either(ellipse(0.5, 0.64, 0.46, 0.3), circle(0.26, 0.3, 0.16), circle(0.74, 0.3, 0.16))),
                         ("#e1f5fe", False, circle(0.26, 0.3, 0.07)), ("#e1f5fe", False, circle(0.74, 0.3, 0.07)),
                         ("#1b5e20", True, rect(0.3, 0.74, 0.7, 0.8))]),
    ("Penguin", "#e1f5fe", [("#263238", True, either(ellipse(0.5, 0.56, 0.34, 0.42), ellipse(0.16, 0.6, 0.1, 0.24), ellipse(0.84, 0.6, 0.1, 0.24))),
                            ("#ffffff", False, ellipse(0.5, 0.64, 0.2, 0.28)), ("#ff8f00", True, either(rect(0.3, 0.94, 0.46, 1.0), rect(0.54, 0.94, 0.7, 1.0))),
                            ("#ff8f00", True, poly((0.44, 0.3), (0.56, 0.3), (0.5, 0.38)))]),
    ("Octopus", "#e1f5fe", [("#8e24aa", True, either(minus(circle(0.5, 0.42, 0.38), rect(0, 0.5, 1, 1)), rect(0.12, 0.42, 0.88, 0.6),
                                                    *[rect(x, 0.58, x + 0.1, 0.96) for x in (0.12, 0.32, 0.58, 0.78)])),
                            ("#ffffff", False, circle(0.36, 0.34, 0.07)), ("#ffffff", False, circle(0.64, 0.34, 0.07))]),
    ("Bee", SKY, [("#fbc02d", True, ellipse(0.5, 0.62, 0.4, 0.3)), ("#212121", True, either(rect(0.36, 0.34, 0.46, 0.9), rect(0.6, 0.34, 0.7, 0.9))),
                  ("#b3e5fc", True, either(ellipse(0.34, 0.2, 0.16, 0.16), ellipse(0.66, 0.2, 0.16, 0.16)))]),
]

# The longer edge of a picture's boards: every picture is drawn at each of these that line
# logic can solve with few flips.
SIDES = [10, 15, 20]


def bounds(layers):
    """The box that the picture's solid squares take in the unit square, sampled finely."""
    steps = 200
    xs, ys = [], []
    for j in range(steps):
        for i in range(steps):
            x, y = (i + 0.5) / steps, (j + 0.5) / steps
            solid = False
            for _, is_solid, shape in layers:
                if shape(x, y):
                    solid = is_solid
            if solid:
                xs.append(x)
                ys.append(y)
    return min(xs), min(ys), max(xs), max(ys)


def board_size(box, side):
    """The board for a picture: `side` squares along its longer edge and the shorter edge in
    steps of 5, so that the picture fills its board."""
    x0, y0, x1, y1 = box
    aspect = (x1 - x0) / (y1 - y0)
    short = lambda length: max(10, min(20, int(round(length / 5.0)) * 5))
    return (side, short(side / aspect)) if aspect >= 1 else (short(side * aspect), side)


def render(layers, background, width, height, box):
    """Palette letters per square, and the palette {letter: (colour, solid)}. The board spans the
    picture's solid box."""
    x0, y0, x1, y1 = box
    palette = {".": (background, False)}
    letters = {}
    for colour, solid, _ in layers:
        key = (colour, solid)
        if key not in letters:
            letters[key] = "abcdefghijklmnopqrstuvwxyz"[len(letters)]
            palette[letters[key]] = key
    rows = []
    for j in range(height):
        row = ""
        for i in range(width):
            x = x0 + (x1 - x0) * (i + 0.5) / width
            y = y0 + (y1 - y0) * (j + 0.5) / height
            letter = "."
            for colour, solid, shape in layers:
                if shape(x, y):
                    letter = letters[(colour, solid)]
            row += letter
        rows.append(row)
    return rows, palette


def solid_grid(rows, palette):
    return [[palette[c][1] for c in row] for row in rows]


def unsettled(grid):
    rows, columns = clues(grid)
    board = line_solve(rows, columns)
    return unknown_cells(board) if board is not None else None


def make_fair(rows, palette):
    """Flips squares until line logic alone settles the board; None when that takes too many."""
    grid = solid_grid(rows, palette)
    rng = random.Random(1)
    solid_letter = next(k for k, v in palette.items() if v[1])
    flips = 0
    while True:
        left = unsettled(grid)
        if not left:
            break
        if flips == MAX_FLIPS:
            return None
        rng.shuffle(left)
        best = None
        for x, y in left[:30]:
            grid[y][x] = not grid[y][x]
            count = len(unsettled(grid))
            grid[y][x] = not grid[y][x]
            if best is None or count < best[0]:
                best = (count, x, y)
        _, x, y = best
        grid[y][x] = not grid[y][x]
        flips += 1
        row = rows[y]
        rows[y] = row[:x] + (solid_letter if grid[y][x] else ".") + row[x + 1:]
    return rows


def slug(name):
    return name.lower().replace(" ", "-")


def write_pool(entries):
    SOURCES.mkdir(parents=True, exist_ok=True)
    ASSETS.mkdir(parents=True, exist_ok=True)
    for old in list(SOURCES.glob("*.txt")) + list(ASSETS.glob("*.png")):
        old.unlink()
    for index, (name, rows, palette) in enumerate(entries, 1):
        number = f"{index:03d}"
        lines = [f"name: {name}", "palette:"]
        lines += [f"{k} {v[0]} {'solid' if v[1] else 'blank'}" for k, v in palette.items()]
        lines += ["grid:"] + rows
        (SOURCES / f"{number}-{slug(name)}.txt").write_text("\n".join(lines) + "\n", encoding="utf-8")
        source = PictureSource(path=None, number=number, name=name,
                               palette={k: PaletteEntry(k, tuple(int(v[0][i:i + 2], 16) for i in (1, 3, 5)), v[1])
                                        for k, v in palette.items()},
                               rows=rows)
        puzzle = [[(0, 0, 0) if source.solid(x, y) else (255, 255, 255) for x in range(source.width)]
                  for y in range(source.height)]
        result = [[source.colour(x, y) for x in range(source.width)] for y in range(source.height)]
        write_png(ASSETS / f"{source.puzzle_name}.png", puzzle)
        write_png(ASSETS / f"{source.result_name}.png", result)


def fits_board(rows, palette):
    """Short clues (the board's larger clue fonts) and at most two empty lines."""
    row_clues, column_clues = clues(solid_grid(rows, palette))
    empty = sum(1 for c in row_clues + column_clues if not c)
    return (max(map(len, row_clues)) <= MAX_ROW_NUMBERS and max(map(len, column_clues)) <= MAX_COLUMN_NUMBERS
            and empty <= MAX_EMPTY_LINES)


def build_one(job):
    picture, side = job
    name, background, layers = PICTURES[picture]
    box = bounds(layers)
    w, h = board_size(box, side)
    rows, palette = render(layers, background, w, h, box)
    fair = make_fair(rows, palette)
    return (name, fair, palette) if fair and fits_board(fair, palette) else None


def spread_out(entries, seed):
    """The pool's order: days take the sizes in turn (small, middle, large), and each size takes
    the pictures in one fixed shuffled order, started a third of the way further along for each
    larger size, so that a picture comes back (at another size) only after about as many days as
    there are pictures."""
    order = list(range(len(PICTURES)))
    random.Random(seed).shuffle(order)
    count = len(order)
    def side(entry):
        _, rows, _ = entry
        return max(len(rows), len(rows[0]))
    sides = sorted({side(e) for e in entries})
    streams = []
    for n, s in enumerate(sides):
        turned = order[n * count // len(sides):] + order[:n * count // len(sides)]
        rank = {PICTURES[p][0]: i for i, p in enumerate(turned)}
        streams.append(sorted((e for e in entries if side(e) == s), key=lambda e: rank[e[0]]))
    spread = []
    while any(streams):
        for stream in streams:
            if stream:
                spread.append(stream.pop(0))
    return spread


def closest_repeat(names):
    """The fewest days between two puzzles of the same picture, the pool coming round again."""
    days = {}
    for day, name in enumerate(names):
        days.setdefault(name, []).append(day)
    closest = len(names)
    for seen in days.values():
        for a, b in zip(seen, seen[1:] + [seen[0] + len(names)]):
            if len(seen) > 1:
                closest = min(closest, b - a)
    return closest


def main():
    from multiprocessing import Pool
    jobs = [(picture, size) for picture in range(len(PICTURES)) for size in SIDES]
    with Pool(3) as pool:
        built = pool.map(build_one, jobs)
    entries, seen = [], set()
    for job, result in zip(jobs, built):
        if result is None:
            print(f"left out: {PICTURES[job[0]][0]} at {job[1]}", file=sys.stderr)
            continue
        key = tuple(result[1])
        if key in seen:
            continue
        seen.add(key)
        entries.append(result)
    # The first shuffle (from a fixed seed) whose repeats are all at least three months apart.
    pool = None
    for seed in range(FIRST_SEED, FIRST_SEED + 1000):
        pool = spread_out(entries, seed)
        if closest_repeat([name for name, _, _ in pool]) >= MIN_DAYS_BETWEEN_REPEATS:
            break
    write_pool(pool)
    print(f"{len(pool)} daily puzzles of {len(PICTURES)} pictures; a picture comes again after "
          f"{closest_repeat([name for name, _, _ in pool])} days at the soonest")
    return 0


if __name__ == "__main__":
    sys.exit(main())
