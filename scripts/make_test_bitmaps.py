#!/usr/bin/env python3
"""Writes the BMP fixtures of the bitmap tests (tests/fixtures/bitmaps): one 3 x 2 picture in
each pixel form the converter reads, a larger picture for the sessions, and the files it must
refuse. Deterministic: the same bytes on every run.
Usage: make_test_bitmaps.py [output dir] (default tests/fixtures/bitmaps)."""
import os
import struct
import sys

# The 3 x 2 pictures, top row first, as (red, green, blue).
PICTURE = [[(200, 100, 50), (0, 255, 0), (12, 34, 56)],
           [(255, 255, 255), (0, 0, 0), (90, 10, 160)]]
# Only full and empty channels: 5-6-5 holds them exactly.
PURE = [[(255, 0, 0), (0, 255, 0), (0, 0, 255)],
        [(255, 255, 255), (0, 0, 0), (255, 255, 0)]]
TWO_COLOURS = [[(10, 20, 30), (240, 230, 220), (10, 20, 30)],
               [(240, 230, 220), (240, 230, 220), (10, 20, 30)]]


def bmp(width, height, bits, rows, palette=b"", compression=0, masks=b"", top_down=False):
    """A BMP with a 40-byte header; rows are the stored rows in file order, unpadded."""
    stride = (width * bits + 31) // 32 * 4
    data = b"".join(r + b"\0" * (stride - len(r)) for r in rows)
    offset = 14 + 40 + len(masks) + len(palette)
    colours = len(palette) // 4
    header = struct.pack("<IiiHHIIiiII", 40, width, -height if top_down else height, 1, bits,
                         compression, len(data), 2835, 2835, colours, 0)
    return b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset) + header + masks + palette + data


def stored(picture, top_down=False):
    """Rows in the order a file stores them: bottom row first unless top-down."""
    return list(picture) if top_down else list(reversed(picture))


def rgb24(picture, top_down=False):
    rows = [b"".join(bytes((b, g, r)) for r, g, b in row) for row in stored(picture, top_down)]
    return bmp(3, 2, 24, rows, top_down=top_down)


def bgrx32(picture):
    # The fourth byte is not zero in the file: the converter must give 0 all the same.
    rows = [b"".join(bytes((b, g, r, 0x80)) for r, g, b in row) for row in stored(picture)]
    return bmp(3, 2, 32, rows)


def rgb565(picture):
    def word(r, g, b):
        return struct.pack("<H", (r >> 3) << 11 | (g >> 2) << 5 | (b >> 3))
    rows = [b"".join(word(*p) for p in row) for row in stored(picture)]
    masks = struct.pack("<III", 0xF800, 0x07E0, 0x001F)
    return bmp(3, 2, 16, rows, compression=3, masks=masks)


def paletted(picture, bits):
    colours = []
    for row in picture:
        for p in row:
            if p not in colours:
                colours.append(p)
    assert len(colours) <= 1 << bits
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in colours)
    rows = []
    for row in stored(picture):
        value, count, out = 0, 0, bytearray()
        for p in row:
            value = value << bits | colours.index(p)
            count += bits
            if count == 8:
                out.append(value)
                value, count = 0, 0
        if count:
            out.append(value << (8 - count))
        rows.append(bytes(out))
    return bmp(3, 2, bits, rows, palette=palette)


def crest():
    """40 x 24: four coloured quarters and a white diagonal, for the sessions' shots."""
    w, h = 40, 24
    rows = []
    for y in range(h):  # file order: bottom row first
        top = h - 1 - y
        row = bytearray()
        for x in range(w):
            if abs(x * h - top * w) < w:
                r, g, b = 255, 255, 255
            elif x < w // 2:
                r, g, b = (200, 40, 40) if top < h // 2 else (40, 160, 60)
            else:
                r, g, b = (40, 80, 200) if top < h // 2 else (230, 200, 40)
            row += bytes((b, g, r))
        rows.append(bytes(row))
    stride = (w * 3 + 3) // 4 * 4
    data = b"".join(r + b"\0" * (stride - len(r)) for r in rows)
    header = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 54 + len(data), 0, 0, 54) + header + data


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "tests",
                                                             "fixtures", "bitmaps")
    os.makedirs(out, exist_ok=True)
    cut = rgb24(PICTURE)
    files = {
        "rgb24.bmp": rgb24(PICTURE),
        "topdown24.bmp": rgb24(PICTURE, top_down=True),
        "bgrx32.bmp": bgrx32(PICTURE),
        "rgb565.bmp": rgb565(PURE),
        "pal8.bmp": paletted(PICTURE, 8),
        "pal4.bmp": paletted(PICTURE, 4),
        "pal1.bmp": paletted(TWO_COLOURS, 1),
        "crest.bmp": crest(),
        # Refused: no width, wider than the loader takes, more pixels than it takes (header
        # only), JPEG data, a depth of 7 bits, pixels cut short, no BMP at all.
        "width0.bmp": bmp(0, 2, 24, [b"", b""]),
        "wide20000.bmp": bmp(20000, 1, 24, [b""])[:54],
        "big8192.bmp": bmp(8192, 8192, 24, [b""])[:54],
        "jpeg.bmp": bmp(3, 2, 24, [b"\xff\xd8\xff\xd9"], compression=4),
        "depth7.bmp": bmp(3, 2, 7, [b"\0\0\0", b"\0\0\0"]),
        "cutshort.bmp": cut[:len(cut) - 10],
        "notbmp.bmp": b"This is a text file, not a picture.\n",
    }
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
