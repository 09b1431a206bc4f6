"""A minimal PNG writer (8-bit RGB, no interlace) on zlib and struct."""

import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, rows):
    """Writes `rows` (top row first, each a list of (r, g, b) bytes) to `path`."""
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(v for rgb in row for v in rgb) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    data = (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) +
            _chunk(b"IDAT", zlib.compress(raw, 9)) + _chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)
