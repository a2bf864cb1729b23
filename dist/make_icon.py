#!/usr/bin/env python3
# Draws the game's icon, a box truck seen from the side, into haulier.png (128x128, RGBA). The PNG is
# committed; run this again only to change the drawing. Needs nothing beyond Python's own zlib.
import struct
import sys
import zlib

SIZE = 128
SS = 4  # samples per pixel along each axis, for smooth edges

# Shapes in 128-unit icon coordinates, painted in order (later ones on top).
# ("rect", x0, y0, x1, y1, colour, corner radius) or ("circle", cx, cy, r, colour).
ORANGE = (232, 119, 34)
DARK = (38, 42, 48)
BOX = (214, 220, 228)
GLASS = (150, 200, 235)
HUB = (180, 184, 190)
SHAPES = [
    ("rect", 6, 30, 84, 92, BOX, 6),  # the cargo box
    ("rect", 6, 80, 84, 92, ORANGE, 0),  # its stripe
    ("rect", 88, 46, 122, 92, ORANGE, 8),  # the cab
    ("rect", 96, 52, 116, 68, GLASS, 3),  # its window
    ("rect", 4, 90, 124, 98, DARK, 2),  # the chassis
    ("circle", 28, 100, 13, DARK),
    ("circle", 60, 100, 13, DARK),
    ("circle", 104, 100, 13, DARK),
    ("circle", 28, 100, 5, HUB),
    ("circle", 60, 100, 5, HUB),
    ("circle", 104, 100, 5, HUB),
]


def inside(shape, x, y):
    if shape[0] == "circle":
        _, cx, cy, r, _ = shape
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    _, x0, y0, x1, y1, _, r = shape
    if not (x0 <= x <= x1 and y0 <= y <= y1):
        return False
    # Rounded corners: outside the quarter circle in a corner square is outside.
    nx = min(max(x, x0 + r), x1 - r)
    ny = min(max(y, y0 + r), y1 - r)
    return (x - nx) ** 2 + (y - ny) ** 2 <= r * r


def colour(shape):
    return shape[4] if shape[0] == "circle" else shape[5]


def pixel(px, py):
    acc = [0.0, 0.0, 0.0, 0.0]  # premultiplied
    for sy in range(SS):
        for sx in range(SS):
            x = px + (sx + 0.5) / SS
            y = py + (sy + 0.5) / SS
            hit = None
            for shape in SHAPES:
                if inside(shape, x, y):
                    hit = colour(shape)
            if hit is not None:
                acc[0] += hit[0]
                acc[1] += hit[1]
                acc[2] += hit[2]
                acc[3] += 1
    n = SS * SS
    a = acc[3] / n
    if a == 0:
        return (0, 0, 0, 0)
    return tuple(round(acc[i] / acc[3]) for i in range(3)) + (round(a * 255),)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main(out):
    rows = bytearray()
    for py in range(SIZE):
        rows.append(0)  # no filter
        for px in range(SIZE):
            rows.extend(pixel(px, py))
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    with open(out, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "haulier.png")
