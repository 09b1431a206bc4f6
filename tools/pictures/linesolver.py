"""A line-logic nonogram solver with a uniqueness search, used while drawing pictures.

Line logic: every line is deduced on its own (a square is settled when all placements of the
line's runs that fit the known squares agree on it) until nothing changes. The game's own
checker (nonogram-check) is the authority; this one only makes drawing quick.
"""

UNKNOWN, EMPTY, FILLED = -1, 0, 1


def solve_line(clue, cells):
    """Settled line for `clue` given known `cells`, or None when no placement fits."""
    n, k = len(cells), len(clue)
    empty_before = [0] * (n + 1)  # number of squares known EMPTY before index i
    for i, c in enumerate(cells):
        empty_before[i + 1] = empty_before[i] + (c == EMPTY)

    def can_fill(s, length):
        return empty_before[s + length] - empty_before[s] == 0

    def can_empty(i):
        return cells[i] != FILLED

    # prefix[j][i]: the first i squares hold exactly the first j runs.
    prefix = [[False] * (n + 1) for _ in range(k + 1)]
    prefix[0][0] = True
    for i in range(1, n + 1):
        prefix[0][i] = prefix[0][i - 1] and can_empty(i - 1)
    for j in range(1, k + 1):
        length = clue[j - 1]
        for i in range(1, n + 1):
            ok = prefix[j][i - 1] and can_empty(i - 1)
            if not ok and i >= length and can_fill(i - length, length):
                s = i - length
                ok = (j == 1 and prefix[0][0]) if s == 0 else (can_empty(s - 1) and prefix[j - 1][s - 1])
            prefix[j][i] = ok
    # suffix[j][i]: the squares from i on hold exactly runs j..k-1.
    suffix = [[False] * (n + 2) for _ in range(k + 1)]
    suffix[k][n] = True
    for i in range(n - 1, -1, -1):
        suffix[k][i] = suffix[k][i + 1] and can_empty(i)
    for j in range(k - 1, -1, -1):
        length = clue[j]
        for i in range(n - 1, -1, -1):
            ok = suffix[j][i + 1] and can_empty(i)
            if not ok and i + length <= n and can_fill(i, length):
                e = i + length
                ok = (j == k - 1) if e == n else (can_empty(e) and suffix[j + 1][e + 1])
            suffix[j][i] = ok
    if not prefix[k][n]:
        return None
    may_empty = [any(prefix[j][i] and suffix[j][i + 1] for j in range(k + 1)) and can_empty(i)
                 for i in range(n)]
    cover = [0] * (n + 1)
    for j, length in enumerate(clue):
        for s in range(0, n - length + 1):
            if not can_fill(s, length):
                continue
            left = (j == 0) if s == 0 else (can_empty(s - 1) and prefix[j][s - 1])
            e = s + length
            right = (j == k - 1) if e == n else (can_empty(e) and suffix[j + 1][e + 1])
            if left and right:
                cover[s] += 1
                cover[e] -= 1
    result, running = [], 0
    for i in range(n):
        running += cover[i]
        may_fill = running > 0
        if may_fill and may_empty[i]:
            result.append(UNKNOWN)
        elif may_fill:
            result.append(FILLED)
        elif may_empty[i]:
            result.append(EMPTY)
        else:
            return None
    return result


def line_solve(rows, columns, board=None):
    """Runs line logic to its end. Returns the board (list of lists) or None on contradiction."""
    h, w = len(rows), len(columns)
    board = [row[:] for row in board] if board else [[UNKNOWN] * w for _ in range(h)]
    pending = {("r", y) for y in range(h)} | {("c", x) for x in range(w)}
    while pending:
        kind, i = pending.pop()
        if kind == "r":
            line = board[i]
            solved = solve_line(rows[i], line)
            if solved is None:
                return None
            for x in range(w):
                if solved[x] != line[x]:
                    board[i][x] = solved[x]
                    pending.add(("c", x))
        else:
            line = [board[y][i] for y in range(h)]
            solved = solve_line(columns[i], line)
            if solved is None:
                return None
            for y in range(h):
                if solved[y] != line[y]:
                    board[y][i] = solved[y]
                    pending.add(("r", y))
    return board


def unknown_cells(board):
    return [(x, y) for y, row in enumerate(board) for x, v in enumerate(row) if v == UNKNOWN]


def count_solutions(rows, columns, limit=2, board=None):
    """Number of solutions, stopping at `limit`."""
    board = line_solve(rows, columns, board)
    if board is None:
        return 0
    unknown = unknown_cells(board)
    if not unknown:
        return 1
    x, y = unknown[0]
    total = 0
    for value in (FILLED, EMPTY):
        board[y][x] = value
        total += count_solutions(rows, columns, limit - total, board)
        if total >= limit:
            break
    return total


def line_rounds(rows, columns):
    """Line-logic effort: (rounds, solved). A round solves every row that changed since it was
    last solved, then every column that changed; rounds go on until the board is full or a round
    settles nothing."""
    h, w = len(rows), len(columns)
    board = [[UNKNOWN] * w for _ in range(h)]
    changed_rows, changed_columns = set(range(h)), set(range(w))
    rounds = 0
    while changed_rows or changed_columns:
        rounds += 1
        for y in sorted(changed_rows):
            solved = solve_line(rows[y], board[y])
            if solved is None:
                return rounds, False
            for x in range(w):
                if solved[x] != board[y][x]:
                    board[y][x] = solved[x]
                    changed_columns.add(x)
        changed_rows = set()
        for x in sorted(changed_columns):
            line = [board[y][x] for y in range(h)]
            solved = solve_line(columns[x], line)
            if solved is None:
                return rounds, False
            for y in range(h):
                if solved[y] != line[y]:
                    board[y][x] = solved[y]
                    changed_rows.add(y)
        changed_columns = set()
        if not unknown_cells(board):
            return rounds, True
    return rounds, False


def contradiction_solve(rows, columns):
    """Line logic helped by contradictions, never by a guess: while squares stay open, each is
    tried as filled and as empty with line logic; a try that contradicts decides the square the
    other way. Returns the board as far as that gets (None when the clues contradict)."""
    board = line_solve(rows, columns)
    progress = board is not None
    while board is not None and progress and unknown_cells(board):
        progress = False
        for x, y in unknown_cells(board):
            if board[y][x] != UNKNOWN:
                continue
            for value, other in ((FILLED, EMPTY), (EMPTY, FILLED)):
                trial = [row[:] for row in board]
                trial[y][x] = value
                if line_solve(rows, columns, trial) is None:
                    board[y][x] = other
                    board = line_solve(rows, columns, board)
                    progress = True
                    break
            if board is None:
                return None
    return board
