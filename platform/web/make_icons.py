"""Draws the home-screen icons of the web app: a small painted board (a heart in a 7 × 7 grid of
squares) on the game's paper colour, as PNG files.   make_icons.py OUT_DIR"""
import os
import struct
import sys
import zlib

PAPER = (247, 249, 252)
INK = (38, 50, 72)
ACCENT = (66, 133, 244)
HEART = [
    ".##.##.",
    "#######",
    "#######",
    "#######",
    ".#####.",
    "..###..",
    "...#...",
]


def png(path, size, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(size)) for y in range(size))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        f.write(chunk(b"IEND", b""))


def board(size, margin):
    """The grid fills the icon but for `margin` (a fraction of the size) on each side."""
    cells = len(HEART)
    start = size * margin
    cell = (size - 2 * start) / cells
    gap = max(1.0, cell * 0.08)
    def pixel(x, y):
        cx, cy = (x - start) / cell, (y - start) / cell
        if not (0 <= cx < cells and 0 <= cy < cells):
            return PAPER
        inner_x, inner_y = (x - start) - int(cx) * cell, (y - start) - int(cy) * cell
        if inner_x < gap / 2 or inner_y < gap / 2 or inner_x > cell - gap / 2 or inner_y > cell - gap / 2:
            return INK
        return ACCENT if HEART[int(cy)][int(cx)] == "#" else PAPER
    return pixel


out = sys.argv[1]
png(os.path.join(out, "icon-192.png"), 192, board(192, 0.1))
png(os.path.join(out, "icon-512.png"), 512, board(512, 0.1))
# A maskable icon keeps its drawing inside the central circle the launcher may cut it to.
png(os.path.join(out, "icon-maskable-512.png"), 512, board(512, 0.22))
