#!/usr/bin/env python3
"""Numbers the levels of packs by difficulty: easiest first, by line-logic rounds.

    order.py [PACK_FOLDER ...]    (default: every pack under src/)

Levels of equal rounds keep their order, so that a renumbering moves as few levels as it
can (a player's progress is a count of levels and a saved attempt belongs to a level number);
only a pack of big boards whose first level is not lightly filled opens instead with its
lightest picture among the easiest, so that the first big board is not a near-solid block. The
first level of Garden, the Red Apple the scripted scenarios play, stays first. Source files are
renamed (NN-slug.txt) and the covers in packs.json follow their pictures; run generate.py after.
"""

import json
import re
import sys
from pathlib import Path

from check import HERE, MANIFEST, OPENING_FILL, is_big_board, fill_share
from linesolver import line_rounds
from picture_source import clues, read_source

PINNED_FIRST = {"01 Garden"}


def ordered(folder):
    """The pack's sources in their new order."""
    levels = []
    for path in sorted(folder.glob("*.txt")):
        source = read_source(path)
        grid = source.solid_grid()
        rounds, _ = line_rounds(*clues(grid))
        levels.append((path, source, rounds, fill_share(grid)))
    pinned = levels[:1] if folder.name in PINNED_FIRST else []
    rest = sorted(levels[len(pinned):], key=lambda level: level[2])
    low, high = OPENING_FILL
    if not pinned and rest and is_big_board(rest[0][1]) and not low <= rest[0][3] <= high:
        easiest = [level for level in rest if level[2] == rest[0][2]]
        lightest = min(easiest, key=lambda level: level[3])
        rest.remove(lightest)
        rest.insert(0, lightest)
    return pinned + rest


def renumber(folder, covers):
    moves = []
    for number, (path, source, _, _) in enumerate(ordered(folder), start=1):
        target = path.with_name(f"{number:02d}-{path.name.split('-', 1)[1]}")
        if target != path:
            moves.append((path, target))
        old_cover = covers.get(folder.name, "")
        if old_cover[3:].strip() == source.name and old_cover[:2] != f"{number:02d}":
            covers[folder.name] = f"{number:02d}b {source.name}"
    # Through temporary names, so that two levels can swap numbers.
    for path, target in moves:
        path.rename(path.with_name("moving-" + target.name))
    for path, target in moves:
        path.with_name("moving-" + target.name).rename(target)
    return moves


def main():
    folders = [Path(a) for a in sys.argv[1:]] or sorted(p for p in (HERE / "src").iterdir()
                                                       if p.is_dir() and p.name != "tutorial")
    manifest = json.loads(MANIFEST.read_text(encoding="utf-8"))
    covers = {pack["name"]: pack.get("cover", "") for pack in manifest["packs"]}
    for folder in folders:
        for path, target in renumber(folder, covers):
            print(f"{folder.name}: {path.name} -> {target.name}")
    text = MANIFEST.read_text(encoding="utf-8")
    for pack in manifest["packs"]:
        old, new = pack.get("cover", ""), covers.get(pack["name"], "")
        if old != new:
            text = re.sub(r'("name": "%s".*?"cover": ")[^"]*' % re.escape(pack["name"]),
                          lambda m: m.group(1) + new, text)
    MANIFEST.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
