#!/usr/bin/env python3
"""Draws a contact sheet of a pack's pictures, enlarged, for looking them over.

    preview.py SRC_PACK_FOLDER OUT.png [--scale N]

Each level shows its result picture beside its puzzle picture.
"""

import argparse
from pathlib import Path

from picture_source import read_source
from png import write_png

GAP = (90, 90, 90)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("out")
    parser.add_argument("--scale", type=int, default=12)
    options = parser.parse_args()
    sources = [read_source(p) for p in sorted(Path(options.folder).glob("*.txt"))]
    s = options.scale
    cell_w = max(src.width for src in sources) * s
    cell_h = max(src.height for src in sources) * s
    columns = 4
    tiles_w = columns * (2 * cell_w + 3 * s)
    rows_n = (len(sources) + columns - 1) // columns
    sheet = [[GAP] * tiles_w for _ in range(rows_n * (cell_h + s) + s)]
    for i, src in enumerate(sources):
        ox = (i % columns) * (2 * cell_w + 3 * s) + s
        oy = (i // columns) * (cell_h + s) + s
        for y in range(src.height * s):
            for x in range(src.width * s):
                sx, sy = x // s, y // s
                sheet[oy + y][ox + x] = src.colour(sx, sy)
                sheet[oy + y][ox + cell_w + s + x] = (0, 0, 0) if src.solid(sx, sy) else (255, 255, 255)
    write_png(options.out, sheet)


if __name__ == "__main__":
    main()
