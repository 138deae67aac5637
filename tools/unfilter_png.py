#!/usr/bin/env python3
"""Rewrites PNG files with every row stored unfiltered, the pixels and other chunks unchanged.

A program decodes its window icons at start, all four sizes. Undoing PNG's row filters (the
Paeth filter above all) is over a third of what decoding them costs, and unfiltered rows
compress to files no larger for icons like ours. Only 8-bit, non-interlaced
files, as rsvg-convert writes them.

    tools/unfilter_png.py FILE...
"""
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}  # by colour type


def chunks(data):
    position = len(SIGNATURE)
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        yield kind, data[position + 8:position + 8 + length]
        position += 12 + length


def paeth(left, up, up_left):
    estimate = left + up - up_left
    to_left, to_up, to_up_left = abs(estimate - left), abs(estimate - up), abs(estimate - up_left)
    if to_left <= to_up and to_left <= to_up_left:
        return left
    return up if to_up <= to_up_left else up_left


def unfiltered_rows(header, data):
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if depth != 8 or interlace != 0:
        raise ValueError("only 8-bit, non-interlaced files")
    step = CHANNELS[colour]
    stride = width * step
    previous = bytearray(stride)
    position = 0
    for _ in range(height):
        kind = data[position]
        row = bytearray(data[position + 1:position + 1 + stride])
        position += 1 + stride
        for i in range(stride):
            left = row[i - step] if i >= step else 0
            up_left = previous[i - step] if i >= step else 0
            up = previous[i]
            guess = (0, left, up, (left + up) // 2, paeth(left, up, up_left))[kind]
            row[i] = (row[i] + guess) & 0xFF
        yield b"\0" + bytes(row)
        previous = row


def unfiltered(data):
    if not data.startswith(SIGNATURE):
        raise ValueError("not a PNG file")
    parts = list(chunks(data))
    pixels = zlib.decompress(b"".join(body for kind, body in parts if kind == b"IDAT"))
    rows = b"".join(unfiltered_rows(parts[0][1], pixels))
    out = [SIGNATURE]
    written = False
    for kind, body in parts:
        if kind == b"IDAT":
            if written:
                continue
            body, written = zlib.compress(rows, 9), True
        out.append(struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body)))
    return b"".join(out)


for path in sys.argv[1:]:
    with open(path, "rb") as file:
        data = file.read()
    with open(path, "wb") as file:
        file.write(unfiltered(data))
