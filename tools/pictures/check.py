#!/usr/bin/env python3
"""Checks picture sources while drawing: the rules every shipped level keeps.

    check.py [--fix N] [--line] [FILE_OR_PACK_FOLDER ...]    (default: every source under src/)

Every level:
- has exactly one solution; packs whose folder starts with 01 to 06 (and the tutorial) must be
  solvable by line logic alone;
- keeps its clues short enough for the board's larger clue fonts: no column clue with more than
  5 numbers, no row clue with more than 6;
- has at most 2 fully empty rows plus columns;
- shows its painted shape clearly darker than its background when solved: the squares' mean
  luminance at least 1.5 times darker (by contrast ratio) than the commonest blank colour along
  the picture's edge, and on a pale background the colour covering most of the shape is itself
  at least 1.2 times darker. Night pictures keep their dark sky and show the shape as clearly
  lighter.
Every whole pack (a folder of 12 levels; not the tutorial):
- at least 3 of 4 levels have no empty line at all;
- gets harder: the mean line-logic rounds of its second half are not below those of its first,
  and level by level the rounds never fall (Garden's first level, the Red Apple, may stand first);
- a pack of big boards (20 x 20 and more) opens at a light fill, 30 to 45 % of the squares;
- its cover (packs.json) is the result of one of its last three levels.
The daily pool (tools/pictures/daily, checked when no path is given): at least 90 puzzles of 10
to 20 squares a side, each solvable by line logic alone, with short clues, no two alike, and a
picture drawn at several sizes at least 90 days apart.
A pack of the hard tier (a board of 25 x 25 or more): every level is solved without a guess by
line logic helped by contradictions (a square tried both ways, one way breaking a line); at
least half need more than line logic; those that line logic solves take a median of 6 rounds or
more.
Over the catalogue (every pack of packs.json checked): the largest board of a pack is never
smaller than that of the pack before it.

Rounds: one round solves every row that changed, then every column that changed; a level's
effort is the rounds until the board is full (or until line logic is stuck, marked "+guess").

With --fix N, a source that fails to be unique or line-solvable gets up to N squares flipped
(greedily, the flip that leaves the fewest unsettled squares) and is rewritten; review the
result by eye, the picture must stay recognisable.
"""

import argparse
import json
import random
import sys
from collections import Counter
from pathlib import Path

from linesolver import contradiction_solve, count_solutions, line_rounds, line_solve, unknown_cells
from picture_source import SourceError, clues, read_source, write_source

HERE = Path(__file__).resolve().parent
MANIFEST = HERE.parent.parent / "assets" / "packs" / "packs.json"
LINE_LOGIC_PACKS = ("01", "02", "03", "04", "05", "06")
# The board picks its clue font from the longest clue; these keep it at 22 or more.
MAX_COLUMN_NUMBERS = 5
MAX_ROW_NUMBERS = 6
MAX_EMPTY_LINES = 2
# Of the 12 levels of a pack, at most this many may have an empty line at all.
MAX_LEVELS_WITH_EMPTY_LINES = 3
COVER_FROM_LEVEL = 10
# The daily puzzle pool (tools/pictures/daily, drawn by daily.py): one puzzle a day for at least
# three months before one comes again.
DAILY_SOURCES = HERE / "daily"
DAILY_MIN_PUZZLES = 90
DAILY_MIN_SIDE, DAILY_MAX_SIDE = 10, 20
# Garden's first level stays the Red Apple, whatever its rounds: the scripted scenarios play it.
PINNED_FIRST = ("01 Garden",)
BIG_BOARD_SQUARES = 20 * 20
OPENING_FILL = (0.30, 0.45)


def needs_line_logic(path):
    return path.parent.name[:2] in LINE_LOGIC_PACKS or path.parent.name == "tutorial"


def status(grid):
    rows, columns = clues(grid)
    board = line_solve(rows, columns)
    unknown = len(unknown_cells(board))
    if unknown == 0:
        return "line", 0, board
    # Contradictions that settle every square prove the solution unique, and quicker than a
    # search through the guesses on a big board.
    deep = contradiction_solve(rows, columns)
    if deep is not None and not unknown_cells(deep):
        return "unique", unknown, board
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


def shape_problems(grid):
    """Clue lengths and empty lines of one level: (problems, empty line count)."""
    rows, columns = clues(grid)
    problems = []
    longest_row = max(len(r) for r in rows)
    longest_column = max(len(c) for c in columns)
    if longest_column > MAX_COLUMN_NUMBERS:
        problems.append(f"a column clue has {longest_column} numbers (at most {MAX_COLUMN_NUMBERS})")
    if longest_row > MAX_ROW_NUMBERS:
        problems.append(f"a row clue has {longest_row} numbers (at most {MAX_ROW_NUMBERS})")
    empty = sum(1 for r in rows if not r) + sum(1 for c in columns if not c)
    if empty > MAX_EMPTY_LINES:
        problems.append(f"{empty} empty lines (at most {MAX_EMPTY_LINES})")
    return problems, empty


# The background counts as dark (a night sky) below this relative luminance.
DARK_BACKGROUND = 0.2
LEAST_SHAPE_CONTRAST = 1.5
LEAST_MAIN_COLOUR_CONTRAST = 1.2


def luminance(rgb):
    def linear(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def background_letter(source):
    """The commonest blank letter along the picture's edge, else over the picture."""
    edge = Counter()
    for y, row in enumerate(source.rows):
        for x, letter in enumerate(row):
            on_edge = x in (0, source.width - 1) or y in (0, source.height - 1)
            if on_edge and not source.palette[letter].solid:
                edge[letter] += 1
    if not edge:
        edge = Counter(l for row in source.rows for l in row if not source.palette[l].solid)
    return edge.most_common(1)[0][0] if edge else None


def contrast_problems(source):
    """The solved picture's painted shape stands clearly apart from its background: darker on a
    pale one, lighter on a night sky."""
    background = background_letter(source)
    painted = [luminance(source.palette[l].rgb) for row in source.rows for l in row
               if source.palette[l].solid]
    if background is None or not painted:
        return []
    sky = luminance(source.palette[background].rgb)
    shape = sum(painted) / len(painted)
    ratio = (max(sky, shape) + 0.05) / (min(sky, shape) + 0.05)
    if sky >= DARK_BACKGROUND and shape >= sky:
        return ["the painted shape is lighter than its pale background"]
    if ratio < LEAST_SHAPE_CONTRAST:
        return [f"the painted shape stands only {ratio:.2f} times apart from its background "
                f"(at least {LEAST_SHAPE_CONTRAST})"]
    main = Counter(l for row in source.rows for l in row if source.palette[l].solid).most_common(1)[0][0]
    main_ratio = (sky + 0.05) / (luminance(source.palette[main].rgb) + 0.05)
    if sky >= DARK_BACKGROUND and main_ratio < LEAST_MAIN_COLOUR_CONTRAST:
        return [f"its main colour '{main}' is only {main_ratio:.2f} times darker than the pale background "
                f"(at least {LEAST_MAIN_COLOUR_CONTRAST})"]
    return []


def fill_share(grid):
    return sum(map(sum, grid)) / (len(grid) * len(grid[0]))


def is_big_board(source):
    return source.width * source.height >= BIG_BOARD_SQUARES


def order_problems(folder, levels):
    """Levels by number never take fewer rounds than the one before; `levels` holds
    (number, rounds) per level."""
    rounds = [r for _, r in sorted(levels)]
    start = 1 if folder.name in PINNED_FIRST else 0
    for i in range(start + 1, len(rounds)):
        if rounds[i] < rounds[i - 1]:
            return [f"level {i + 1} takes {rounds[i]} rounds after {rounds[i - 1]}: order by rounds (order.py)"]
    return []


def opening_problems(first):
    """A pack that opens on a big board opens lightly; `first` is its first level's source."""
    if not is_big_board(first):
        return []
    fill = fill_share(first.solid_grid())
    low, high = OPENING_FILL
    if low <= fill <= high:
        return []
    return [f"opens on a big board {fill:.0%} filled (between {low:.0%} and {high:.0%})"]


def catalogue_problems(largest_by_pack):
    """`largest_by_pack`: (pack folder name, squares of its largest board) in packs.json order."""
    problems = []
    for (before, squares_before), (name, squares) in zip(largest_by_pack, largest_by_pack[1:]):
        if squares < squares_before:
            problems.append(f"{name}'s largest board ({squares} squares) is smaller than {before}'s "
                            f"({squares_before})")
    return problems


HARD_TIER_SQUARES = 25 * 25
HARD_TIER_MEDIAN_ROUNDS = 6


def hard_tier_problems(levels):
    """`levels`: (number, rounds, source) of a pack. Nothing for a pack below the hard tier."""
    if max(source.width * source.height for _, _, source in levels) < HARD_TIER_SQUARES:
        return []
    problems = []
    line_rounds_of_line_levels = []
    for number, rounds, source in levels:
        row_clues, column_clues = clues(source.solid_grid())
        if not unknown_cells(line_solve(row_clues, column_clues)):
            line_rounds_of_line_levels.append(rounds)
            continue
        board = contradiction_solve(row_clues, column_clues)
        if board is None or unknown_cells(board):
            problems.append(f"level {number} needs a guess")
    if 2 * len(line_rounds_of_line_levels) > len(levels):
        problems.append(f"{len(line_rounds_of_line_levels)} of {len(levels)} levels need line logic only "
                        f"(at most half)")
    ordered = sorted(line_rounds_of_line_levels)
    if ordered:
        middle = len(ordered) // 2
        median = ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2
        if median < HARD_TIER_MEDIAN_ROUNDS:
            problems.append(f"line-solvable levels take a median of {median} rounds "
                            f"(at least {HARD_TIER_MEDIAN_ROUNDS})")
    return problems


def manifest_order():
    try:
        return [pack.get("name") for pack in json.loads(MANIFEST.read_text(encoding="utf-8"))["packs"]]
    except (OSError, ValueError, KeyError):
        return []


def manifest_covers():
    try:
        packs = json.loads(MANIFEST.read_text(encoding="utf-8"))["packs"]
    except (OSError, ValueError, KeyError):
        return {}
    return {pack.get("name"): pack.get("cover", "") for pack in packs}


def pack_problems(folder, levels, covers):
    """The rules over a whole pack; `levels` holds (number, empty lines, rounds) per level."""
    problems = []
    with_empty = sum(1 for _, empty, _ in levels if empty)
    if with_empty > MAX_LEVELS_WITH_EMPTY_LINES:
        problems.append(f"{with_empty} levels have empty lines (at most {MAX_LEVELS_WITH_EMPTY_LINES})")
    rounds = [r for _, _, r in sorted(levels)]
    half = len(rounds) // 2
    first, second = rounds[:half], rounds[len(rounds) - half:]
    if half and sum(second) < sum(first):
        problems.append(f"the second half is easier: mean rounds {sum(first) / half:.2f} "
                        f"then {sum(second) / half:.2f}")
    cover = covers.get(folder.name)
    if cover is None:
        problems.append("not listed in packs.json")
    elif not (cover[:2].isdigit() and int(cover[:2]) >= COVER_FROM_LEVEL and cover[2:3] == "b"):
        problems.append(f"cover \"{cover}\" is not the result of one of the last levels")
    summary = (f"rounds {rounds} (halves {sum(first) / max(half, 1):.2f} / "
               f"{sum(second) / max(half, 1):.2f}), levels with empty lines {with_empty}")
    return problems, summary


def daily_pool_problems(folder=DAILY_SOURCES):
    """The rules of the daily pool: enough puzzles for three months without a repeat, boards of
    10 to 20 squares a side, every puzzle solvable by line logic alone (so unique), short clues,
    no two puzzles alike and no picture again within three months. Returns (problems, summary)."""
    problems, seen = [], {}
    paths = sorted(folder.glob("*.txt"))
    for path in paths:
        try:
            source = read_source(path)
        except SourceError as error:
            problems.append(str(error))
            continue
        grid = source.solid_grid()
        if not all(DAILY_MIN_SIDE <= side <= DAILY_MAX_SIDE for side in (source.width, source.height)):
            problems.append(f"{path.name}: {source.width}x{source.height} is outside "
                            f"{DAILY_MIN_SIDE}..{DAILY_MAX_SIDE} squares a side")
        kind, unknown, _ = status(grid)
        if kind != "line":
            problems.append(f"{path.name}: {kind}, line logic leaves {unknown} squares unsettled")
        shape, _ = shape_problems(grid)
        problems += [f"{path.name}: {p}" for p in shape]
        key = tuple(map(tuple, grid))
        if key in seen:
            problems.append(f"{path.name}: the same puzzle as {seen[key]}")
        seen.setdefault(key, path.name)
    if len(paths) < DAILY_MIN_PUZZLES:
        problems.append(f"{len(paths)} puzzles (at least {DAILY_MIN_PUZZLES})")
    # One puzzle a day, the pool coming round again: a picture drawn at several sizes comes back
    # only after three months.
    days = {}
    for day, path in enumerate(paths):
        days.setdefault(path.stem.split("-", 1)[1], []).append(day)
    for name, seen_on in days.items():
        for a, b in zip(seen_on, seen_on[1:] + [seen_on[0] + len(paths)]):
            if len(seen_on) > 1 and b - a < DAILY_MIN_PUZZLES:
                problems.append(f"{name} comes again after {b - a} days (at least {DAILY_MIN_PUZZLES})")
    return problems, f"{len(paths)} puzzles of {len(days)} pictures, {len(seen)} different"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--fix", type=int, default=0)
    parser.add_argument("--line", action="store_true", help="require line logic for every pack")
    parser.add_argument("paths", nargs="*")
    options = parser.parse_args()
    failed = 0
    packs = {}
    ordering = {}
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
        grid = source.solid_grid()
        problems, empty = shape_problems(grid)
        problems += contrast_problems(source)
        rounds, solved = line_rounds(*clues(grid))
        ok = passes(kind, line_only) and not problems
        failed += not ok
        packs.setdefault(path.parent, []).append((source.number, empty, rounds))
        ordering.setdefault(path.parent, []).append((source.number, rounds, source))
        print(f"{'ok  ' if ok else 'FAIL'} {path.parent.name}/{path.name} "
              f"{source.width}x{source.height} {kind} (unsettled by line logic: {unknown}) "
              f"rounds {rounds}{'' if solved else '+guess'} empty {empty}"
              f"{''.join('; ' + p for p in problems)}{note}")
    if not options.paths:
        problems, summary = daily_pool_problems()
        failed += bool(problems)
        print(f"{'ok  ' if not problems else 'FAIL'} daily pool: {summary}"
              f"{''.join('; ' + p for p in problems)}")
    covers = manifest_covers()
    for folder, levels in packs.items():
        if folder.name == "tutorial" or len(levels) < 12:
            continue
        problems, summary = pack_problems(folder, levels, covers)
        by_number = sorted(ordering[folder], key=lambda level: level[0])
        problems += order_problems(folder, [(n, r) for n, r, _ in by_number])
        problems += opening_problems(by_number[0][2])
        problems += hard_tier_problems(by_number)
        failed += bool(problems)
        print(f"{'ok  ' if not problems else 'FAIL'} pack {folder.name}: {summary}"
              f"{''.join('; ' + p for p in problems)}")
    largest = {folder.name: max(s.width * s.height for _, _, s in levels)
               for folder, levels in ordering.items()}
    in_order = [(name, largest[name]) for name in manifest_order() if name in largest]
    if len(in_order) == len(manifest_order()):
        problems = catalogue_problems(in_order)
        failed += bool(problems)
        print(f"{'ok  ' if not problems else 'FAIL'} catalogue: largest boards "
              f"{[squares for _, squares in in_order]}{''.join('; ' + p for p in problems)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
