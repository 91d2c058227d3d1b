#!/usr/bin/env python3
"""Draws the client's default avatar pictures (assets/Avatars/Default/avatar_NN.png).

Each is a 128 x 128 RGBA picture: a round badge of one colour with a light head-and-shoulders
figure, edges smoothed by 4 x 4 supersampling. Only the standard library is used, so the pictures
can be made again anywhere:

    python3 tools/make_default_avatars.py
"""

import pathlib
import struct
import zlib

SIZE = 128
SAMPLES = 4
# Badge colour and figure colour of each picture, in the order the asset lists them.
PALETTE = [
    ((231, 76, 60), (253, 237, 236)),
    ((230, 126, 34), (253, 242, 233)),
    ((241, 196, 15), (255, 250, 230)),
    ((46, 204, 113), (234, 250, 241)),
    ((26, 188, 156), (232, 248, 245)),
    ((52, 152, 219), (235, 245, 251)),
    ((155, 89, 182), (245, 238, 248)),
    ((52, 73, 94), (235, 237, 239)),
]
OUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "Avatars" / "Default"


def inside_badge(x, y):
    return (x - 0.5) ** 2 + (y - 0.5) ** 2 <= 0.5**2


def inside_figure(x, y):
    head = (x - 0.5) ** 2 + (y - 0.4) ** 2 <= 0.17**2
    shoulders = ((x - 0.5) / 0.3) ** 2 + ((y - 0.92) / 0.3) ** 2 <= 1.0
    return head or shoulders


def pixel(px, py, badge, figure):
    covered = 0
    lit = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x = (px + (sx + 0.5) / SAMPLES) / SIZE
            y = (py + (sy + 0.5) / SAMPLES) / SIZE
            if inside_badge(x, y):
                covered += 1
                lit += inside_figure(x, y)
    if covered == 0:
        return (0, 0, 0, 0)
    share = lit / covered
    colour = tuple(round(b + (f - b) * share) for b, f in zip(badge, figure))
    return colour + (round(255 * covered / SAMPLES**2),)


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + bytes(value for p in row for value in p) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for index, (badge, figure) in enumerate(PALETTE, start=1):
        rows = [[pixel(x, y, badge, figure) for x in range(SIZE)] for y in range(SIZE)]
        (OUT / f"avatar_{index:02d}.png").write_bytes(png(SIZE, SIZE, rows))


if __name__ == "__main__":
    main()
