#!/usr/bin/env python3
"""Checks picture sources while drawing: size, line logic and uniqueness of every puzzle.

    check.py [--fix N] [--line] [FILE_OR_PACK_FOLDER ...]    (default: every source under src/)

Packs whose folder starts with 01, 02 or 03 must be solvable by line logic alone; the others
only need exactly one solution. With --fix N, a source that fails gets up to N squares flipped
(greedily, the flip that leaves the fewest unsettled squares) and is rewritten; review the
result by eye, the picture must stay recognisable.
"""

import argparse
import random
import sys
from collections import Counter
from pathlib import Path

from linesolver import count_solutions, line_solve, unknown_cells
from picture_source import SourceError, clues, read_source, write_source

HERE = Path(__file__).resolve().parent
LINE_LOGIC_PACKS = ("01", "02", "03")


def needs_line_logic(path):
    return path.parent.name[:2] in LINE_LOGIC_PACKS or path.parent.name == "tutorial"


def status(grid):
    rows, columns = clues(grid)
    board = line_solve(rows, columns)
    unknown = len(unknown_cells(board))
    if unknown == 0:
        return "line", 0, board
    solutions = count_solutions(rows, columns)
    return ("unique" if solutions == 1 else "several"), unknown, board


def passes(kind, line_only):
    return kind == "line" or (kind == "unique" and not line_only)


def neighbour_letter(source, x, y, solid):
    counts = Counter()
    for dx, dy, weight in ((-1, 0, 3), (1, 0, 3), (0, -1, 3), (0, 1, 3),
                           (-1, -1, 1), (1, -1, 1), (-1, 1, 1), (1, 1, 1)):
        nx, ny = x + dx, y + dy
        if 0 <= nx < source.width and 0 <= ny < source.height:
            letter = source.rows[ny][nx]
            if source.palette[letter].solid == solid:
                counts[letter] += weight
    if counts:
        return counts.most_common(1)[0][0]
    return next(e.letter for e in source.palette.values() if e.solid == solid)


def fix(source, limit, line_only):
    grid = source.solid_grid()
    flips = []
    rng = random.Random(1)
    for _ in range(limit):
        kind, unknown, board = status(grid)
        if passes(kind, line_only):
            break
        candidates = unknown_cells(board)
        rng.shuffle(candidates)
        best = None
        for x, y in candidates[:40]:
            grid[y][x] = not grid[y][x]
            rows, columns = clues(grid)
            left = len(unknown_cells(line_solve(rows, columns)))
            # Prefer flips that grow or trim an edge (touching the other kind) over lone dots.
            touches = sum(1 for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1))
                          if 0 <= x + dx < source.width and 0 <= y + dy < source.height
                          and grid[y + dy][x + dx] == grid[y][x])
            score = (left, -touches)
            if best is None or score < best[0]:
                best = (score, x, y)
            grid[y][x] = not grid[y][x]
        _, x, y = best
        grid[y][x] = not grid[y][x]
        flips.append((x, y))
    for x, y in flips:
        row = source.rows[y]
        letter = neighbour_letter(source, x, y, grid[y][x])
        source.rows[y] = row[:x] + letter + row[x + 1:]
    return flips


def sources_of(args):
    if not args:
        return sorted(HERE.glob("src/*/*.txt"))
    found = []
    for arg in args:
        path = Path(arg)
        found += sorted(path.glob("*.txt")) if path.is_dir() else [path]
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--fix", type=int, default=0)
    parser.add_argument("--line", action="store_true", help="require line logic for every pack")
    parser.add_argument("paths", nargs="*")
    options = parser.parse_args()
    failed = 0
    for path in sources_of(options.paths):
        try:
            source = read_source(path)
        except SourceError as error:
            print(f"FAIL {error}")
            failed += 1
            continue
        line_only = options.line or needs_line_logic(path)
        kind, unknown, _ = status(source.solid_grid())
        note = ""
        if not passes(kind, line_only) and options.fix:
            flips = fix(source, options.fix, line_only)
            write_source(source)
            kind, unknown, _ = status(source.solid_grid())
            note = f"  flipped {flips}"
        ok = passes(kind, line_only)
        failed += not ok
        print(f"{'ok  ' if ok else 'FAIL'} {path.parent.name}/{path.name} "
              f"{source.width}x{source.height} {kind} (unsettled by line logic: {unknown}){note}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
