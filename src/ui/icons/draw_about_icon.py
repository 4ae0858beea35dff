#!/usr/bin/env python3
"""Draws about-calculator.png, the 32 x 32 window icon of the About window: a
pocket calculator with a green display. Standard library only; the PNG is
committed, so building does not run this.

    python3 draw_about_icon.py about-calculator.png
"""

import struct
import sys
import zlib

SIZE = 32
CLEAR = (0, 0, 0, 0)
OUTLINE = (28, 30, 36, 255)
BODY = (66, 71, 82, 255)
BODY_LIGHT = (104, 110, 124, 255)
DISPLAY_FRAME = (22, 40, 24, 255)
DISPLAY = (126, 206, 84, 255)
DISPLAY_LIGHT = (170, 232, 128, 255)
SEGMENT = (30, 78, 34, 255)
KEY = (214, 216, 222, 255)
KEY_SHADOW = (140, 144, 154, 255)
OPERATOR = (236, 146, 44, 255)
OPERATOR_SHADOW = (170, 96, 20, 255)
CLEAR_KEY = (206, 60, 52, 255)
CLEAR_SHADOW = (140, 34, 30, 255)


def draw():
    pixels = [[CLEAR] * SIZE for _ in range(SIZE)]

    def fill(left, top, right, bottom, colour):
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                pixels[y][x] = colour

    # The body: a rounded slab with a dark outline and a lit upper-left rim.
    fill(5, 1, 26, 30, OUTLINE)
    fill(6, 2, 25, 29, BODY)
    fill(6, 2, 25, 2, BODY_LIGHT)
    fill(6, 2, 6, 29, BODY_LIGHT)
    for x, y in ((5, 1), (26, 1), (5, 30), (26, 30)):
        pixels[y][x] = CLEAR

    # The display: green glass in a dark frame, showing "0.5".
    fill(8, 3, 23, 11, DISPLAY_FRAME)
    fill(9, 4, 22, 10, DISPLAY)
    fill(9, 4, 22, 4, DISPLAY_LIGHT)
    # "0"
    fill(13, 5, 15, 5, SEGMENT)
    fill(13, 9, 15, 9, SEGMENT)
    fill(13, 5, 13, 9, SEGMENT)
    fill(15, 5, 15, 9, SEGMENT)
    # decimal point
    pixels[9][17] = SEGMENT
    # "5"
    fill(19, 5, 21, 5, SEGMENT)
    fill(19, 6, 19, 6, SEGMENT)
    fill(19, 7, 21, 7, SEGMENT)
    fill(21, 8, 21, 8, SEGMENT)
    fill(19, 9, 21, 9, SEGMENT)

    # Four rows of four keys, 3 x 3 with a shadow line under each; the right
    # column holds the operators and the top-left key is the red clear key.
    for row in range(4):
        top = 14 + row * 4
        for column in range(4):
            left = 8 + column * 4
            if column == 3:
                face, shadow = OPERATOR, OPERATOR_SHADOW
            elif row == 0 and column == 0:
                face, shadow = CLEAR_KEY, CLEAR_SHADOW
            else:
                face, shadow = KEY, KEY_SHADOW
            fill(left, top, left + 2, top + 1, face)
            fill(left, top + 2, left + 2, top + 2, shadow)
    return pixels


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(channel for pixel in row for channel in pixel) for row in pixels)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


if __name__ == "__main__":
    with open(sys.argv[1] if len(sys.argv) > 1 else "about-calculator.png", "wb") as out:
        out.write(png(draw()))
