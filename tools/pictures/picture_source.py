"""Reads a picture source: a text grid with a palette, one letter per square.

A source file looks like this:

    # A red apple with a leaf, on a blue sky.
    name: Red Apple
    palette:
    . #bfe6ff blank sky
    r #d8342c solid apple
    grid:
    ..r..
    .rrr.

`name` is the level's name; the level number comes from the file name ("07-red-apple.txt" is
level 07, written as "07a Red Apple.png" and "07b Red Apple.png"). Every palette entry says
whether its squares are solid (painted in the puzzle) or blank; the words after that are notes.
"""

from dataclasses import dataclass, field
from pathlib import Path


@dataclass
class PaletteEntry:
    letter: str
    rgb: tuple
    solid: bool
    note: str = ""


@dataclass
class PictureSource:
    path: Path
    number: str
    name: str
    palette: dict = field(default_factory=dict)
    rows: list = field(default_factory=list)  # strings, top row first

    @property
    def width(self):
        return len(self.rows[0]) if self.rows else 0

    @property
    def height(self):
        return len(self.rows)

    @property
    def puzzle_name(self):
        return f"{self.number}a {self.name}"

    @property
    def result_name(self):
        return f"{self.number}b {self.name}"

    def solid(self, x, y):
        return self.palette[self.rows[y][x]].solid

    def solid_grid(self):
        return [[self.solid(x, y) for x in range(self.width)] for y in range(self.height)]

    def colour(self, x, y):
        return self.palette[self.rows[y][x]].rgb


class SourceError(Exception):
    pass


def parse_colour(text, where):
    if len(text) != 7 or not text.startswith("#"):
        raise SourceError(f"{where}: colour must be #rrggbb, got {text!r}")
    try:
        return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))
    except ValueError:
        raise SourceError(f"{where}: bad colour {text!r}") from None


def read_source(path):
    path = Path(path)
    number = path.stem.split("-", 1)[0]
    if not number.isdigit():
        raise SourceError(f"{path}: file name must start with the level number, e.g. 07-apple.txt")
    source = PictureSource(path=path, number=number, name="")
    section = None
    for line_no, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        where = f"{path}:{line_no}"
        line = raw.rstrip()
        if section != "grid" and (not line.strip() or line.lstrip().startswith("#")):
            continue
        if line.startswith("name:"):
            source.name = line[len("name:"):].strip()
        elif line == "palette:":
            section = "palette"
        elif line == "grid:":
            section = "grid"
        elif section == "palette":
            parts = line.split(None, 3)
            if len(parts) < 3 or len(parts[0]) != 1 or parts[2] not in ("solid", "blank"):
                raise SourceError(f"{where}: palette line is '<letter> #rrggbb solid|blank [note]'")
            letter = parts[0]
            if letter in source.palette:
                raise SourceError(f"{where}: letter {letter!r} defined twice")
            source.palette[letter] = PaletteEntry(letter, parse_colour(parts[1], where),
                                                  parts[2] == "solid",
                                                  parts[3] if len(parts) > 3 else "")
        elif section == "grid":
            if not line:
                continue
            for letter in line:
                if letter not in source.palette:
                    raise SourceError(f"{where}: letter {letter!r} is not in the palette")
            source.rows.append(line)
        else:
            raise SourceError(f"{where}: unexpected line {line!r}")
    if not source.name:
        raise SourceError(f"{path}: missing 'name:'")
    if not source.rows:
        raise SourceError(f"{path}: missing grid")
    if any(len(row) != source.width for row in source.rows):
        raise SourceError(f"{path}: grid rows differ in length")
    return source


def write_source(source):
    """Rewrites the grid of a source file in place, keeping everything above it."""
    text = source.path.read_text(encoding="utf-8")
    head = text[:text.index("grid:\n") + len("grid:\n")]
    source.path.write_text(head + "\n".join(source.rows) + "\n", encoding="utf-8")


def clues_of_line(cells):
    runs, run = [], 0
    for solid in cells:
        if solid:
            run += 1
        elif run:
            runs.append(run)
            run = 0
    if run:
        runs.append(run)
    return runs


def clues(grid):
    """Row clues (top to bottom) and column clues (left to right) of a solid grid."""
    rows = [clues_of_line(row) for row in grid]
    columns = [clues_of_line([row[x] for row in grid]) for x in range(len(grid[0]))]
    return rows, columns


def export_plain(grid):
    """The clues in the plain text export format read by nonogram-check."""
    rows, columns = clues(grid)
    out = [f"width {len(grid[0])}", f"height {len(grid)}", "rows"]
    out += [",".join(map(str, r)) for r in rows]
    out += ["", "columns"]
    out += [",".join(map(str, c)) for c in columns]
    return "\n".join(out) + "\n"
