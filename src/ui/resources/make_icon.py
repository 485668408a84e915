#!/usr/bin/env python3
"""Draws the program icon (mireth.png, 128 x 128): a DIP chip with its pin-1 mark on a blue tile.

Plain Python, no imaging library: shapes are sampled 4 x 4 per pixel and averaged, then written
as an RGBA PNG. Run it from this folder to make the icon anew.
"""
import struct
import zlib

SIZE = 128
SUB = 4


def rounded_rect(x, y, left, top, right, bottom, radius):
    if not (left <= x <= right and top <= y <= bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def colour_at(x, y):
    """RGBA of the point (x, y) in icon pixels; None outside every shape."""
    # Pin-1 mark, as the device index shows it.
    if (x - 46) ** 2 + (y - 84) ** 2 <= 7 ** 2:
        return (192, 0, 0, 255)
    # Chip body.
    if rounded_rect(x, y, 34, 30, 94, 98, 4):
        if (x - 64) ** 2 + (y - 30) ** 2 <= 8 ** 2:  # notch
            return (28, 86, 160, 255)
        return (38, 38, 42, 255)
    # Legs: four a side.
    for i in range(4):
        top = 36 + i * 16
        if top <= y <= top + 8 and (22 <= x <= 34 or 94 <= x <= 106):
            return (210, 210, 215, 255)
    # Tile.
    if rounded_rect(x, y, 4, 4, 124, 124, 22):
        shade = int(40 * y / SIZE)
        return (28 + shade // 2, 86 + shade // 2, 160 + shade // 3, 255)
    return None


def render():
    rows = []
    for py in range(SIZE):
        row = bytearray([0])  # PNG filter type: none
        for px in range(SIZE):
            acc = [0, 0, 0, 0]
            for sy in range(SUB):
                for sx in range(SUB):
                    c = colour_at(px + (sx + 0.5) / SUB, py + (sy + 0.5) / SUB)
                    if c:
                        for k in range(3):
                            acc[k] += c[k] * c[3]
                        acc[3] += c[3]
            n = SUB * SUB
            alpha = acc[3] / n
            if acc[3]:
                row += bytes(int(acc[k] / acc[3]) for k in range(3))
            else:
                row += b"\0\0\0"
            row.append(int(alpha))
        rows.append(bytes(row))
    return b"".join(rows)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
    png += chunk(b"IDAT", zlib.compress(render(), 9)) + chunk(b"IEND", b"")
    with open("mireth.png", "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
