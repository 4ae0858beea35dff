#!/usr/bin/env python3
"""Draws the program icon, quorvane.png: 32 x 32 pixels in 16 colours.

A teal-framed panel with two grey display fields at the top, three rows of
small keys and a lined white area at the bottom. The PNG is written as an
indexed image of 4 bits a pixel with the 16 classic VGA colours; index 0 is
transparent. Run it again after changing the drawing and commit the result;
the build uses the committed PNG.

Usage: make_icon.py [output path]
"""

import struct
import sys
import zlib
from pathlib import Path

# The 16 colours, in the classic order. Index 0 is made transparent for the
# background, so the panel's outline is drawn in navy rather than black.
PALETTE = [
    (0, 0, 0),        # 0 transparent
    (128, 0, 0),      # 1 dark red
    (0, 128, 0),      # 2 dark green
    (128, 128, 0),    # 3 olive
    (0, 0, 128),      # 4 navy
    (128, 0, 128),    # 5 purple
    (0, 128, 128),    # 6 teal
    (192, 192, 192),  # 7 silver
    (128, 128, 128),  # 8 grey
    (255, 0, 0),      # 9 red
    (0, 255, 0),      # 10 green
    (255, 255, 0),    # 11 yellow
    (0, 0, 255),      # 12 blue
    (255, 0, 255),    # 13 magenta
    (0, 255, 255),    # 14 cyan
    (255, 255, 255),  # 15 white
]
TRANSPARENT, DARK_RED, NAVY, TEAL, SILVER, GREY, RED, CYAN, WHITE = 0, 1, 4, 6, 7, 8, 9, 14, 15
OUTLINE = NAVY
SIZE = 32


def draw():
    pixels = [[TRANSPARENT] * SIZE for _ in range(SIZE)]

    def fill(left, top, right, bottom, colour):
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                pixels[y][x] = colour

    # The panel: a dark outline, a teal frame with a light upper-left edge,
    # and a silver face.
    fill(2, 1, 29, 30, OUTLINE)
    fill(3, 2, 28, 29, TEAL)
    fill(3, 2, 28, 2, CYAN)
    fill(3, 2, 3, 29, CYAN)
    fill(5, 4, 26, 27, SILVER)

    # Two grey display fields, sunken: dark upper-left edge, white lower-right.
    for left, right in ((6, 15), (17, 25)):
        fill(left, 5, right, 9, GREY)
        fill(left, 5, right, 5, OUTLINE)
        fill(left, 5, left, 9, OUTLINE)
        fill(left + 1, 9, right, 9, WHITE)
        fill(right, 6, right, 9, WHITE)

    # Three rows of small keys, raised: white top, grey bottom. The last key
    # of the top row is red.
    for top in (11, 14, 17):
        for left in (7, 11, 15, 19, 23):
            face = RED if (top, left) == (11, 23) else WHITE
            shade = DARK_RED if face == RED else GREY
            fill(left, top, left + 2, top, face)
            fill(left, top + 1, left + 2, top + 1, shade)

    # The lined white area at the bottom, like a sheet of ruled paper.
    fill(6, 20, 25, 26, WHITE)
    fill(6, 20, 25, 20, GREY)
    for y in (22, 24, 26):
        fill(7, y, 24, y, NAVY if y != 26 else SILVER)
    return pixels


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode(pixels):
    rows = b""
    for row in pixels:
        packed = bytes((row[x] << 4) | row[x + 1] for x in range(0, SIZE, 2))
        rows += b"\x00" + packed
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0))
        + chunk(b"PLTE", b"".join(bytes(colour) for colour in PALETTE))
        + chunk(b"tRNS", b"\x00")
        + chunk(b"IDAT", zlib.compress(rows, 9))
        + chunk(b"IEND", b"")
    )


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("quorvane.png")
    out.write_bytes(encode(draw()))


if __name__ == "__main__":
    main()
