#!/usr/bin/env python3
"""Writes the demo scenario's tiles and maps: frame images drawn here from simple shapes
(32 x 32 for the overhead view, 8 x 8 for the view map), TILESET.dat and VMTILESET.dat, the
map cell files and MAPSET.dat. Deterministic: the same bytes on every run.
Usage: make_demo_tiles.py [output dir] [--preview sheet.png] (default scenarios/DATA1)."""
import os
import struct
import sys
import zlib


class Noise:
    """A small linear congruential generator, so the speckles are the same every run."""

    def __init__(self, seed):
        self.state = seed

    def next(self, n):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return (self.state >> 8) % n


def array_file(width, height, cell_size, data):
    """The engine's array file: header line, "height width cellSize", "<Data>", the cells."""
    head = b"BRAXOLINDE1997 B1 V1\n" + b"%u %u %u\n" % (height, width, cell_size) + b"<Data>\n"
    return head + bytes(data)


class Image:
    """Top-down rows of (r, g, b) while drawing; written bottom-up, as blue, green, red, 0."""

    def __init__(self, size, colour):
        self.size = size
        self.px = [[colour] * size for _ in range(size)]

    def put(self, x, y, colour):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.px[y][x] = colour

    def box(self, x1, y1, x2, y2, colour):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                self.put(x, y, colour)

    def disc(self, cx, cy, r, colour):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, colour)

    def triangle(self, cx, top, half, bottom, colour):
        """An upright triangle: apex at (cx, top), base of 2 * half + 1 at row bottom."""
        for y in range(top, bottom + 1):
            w = half * (y - top) // max(1, bottom - top)
            for x in range(cx - w, cx + w + 1):
                self.put(x, y, colour)

    def speckle(self, noise, count, colours):
        for _ in range(count):
            self.put(noise.next(self.size), noise.next(self.size), colours[noise.next(len(colours))])

    def to_bytes(self):
        out = bytearray()
        for row in reversed(self.px):
            for r, g, b in row:
                out += bytes((b, g, r, 0))
        return out


GRASS = (70, 150, 60)
GRASS_DARK = (45, 115, 40)
GRASS_LIGHT = (110, 185, 80)
DEEP = (25, 55, 140)
DEEP_WAVE = (80, 120, 200)
SHALLOW = (60, 130, 190)
SHALLOW_WAVE = (150, 200, 230)
TRUNK = (100, 65, 30)
LEAVES = (30, 95, 35)
LEAVES_LIGHT = (55, 130, 50)
HILL = (120, 150, 70)
HILL_DARK = (90, 115, 50)
ROCK = (125, 115, 105)
ROCK_DARK = (80, 72, 66)
SNOW = (235, 235, 240)
ROAD = (170, 140, 95)
ROAD_DARK = (140, 112, 75)
STONE = (150, 150, 155)
STONE_DARK = (95, 95, 100)
ROOF = (170, 60, 45)
WOOD = (130, 85, 45)
WOOD_DARK = (90, 58, 30)
BLACK = (15, 12, 10)
COBBLE = (135, 130, 120)
COBBLE_DARK = (105, 100, 92)
WHITE = (240, 240, 230)


def grass(seed=1):
    img = Image(32, GRASS)
    noise = Noise(seed)
    img.speckle(noise, 60, [GRASS_DARK, GRASS_LIGHT])
    for _ in range(6):  # tufts: three blades each
        x, y = 2 + noise.next(28), 4 + noise.next(26)
        img.put(x, y, GRASS_DARK)
        img.put(x - 1, y - 1, GRASS_DARK)
        img.put(x + 1, y - 1, GRASS_DARK)
        img.put(x, y - 2, GRASS_LIGHT)
    return img


def water(base, wave, phase):
    img = Image(32, base)
    for row in range(4, 32, 8):
        for x in range(32):
            # short crests, shifted by the phase: two frames make the water move
            if (x + phase + row) % 16 < 5:
                dy = 0 if (x + phase + row) % 16 in (1, 2, 3) else 1
                img.put(x, row + dy, wave)
    return img


def forest():
    img = grass(7)
    for cx, cy in ((8, 10), (23, 8), (15, 22), (27, 24), (5, 26)):
        img.box(cx - 1, cy + 3, cx + 1, cy + 6, TRUNK)
        img.disc(cx, cy, 5, LEAVES)
        img.disc(cx - 1, cy - 1, 2, LEAVES_LIGHT)
    return img


def hills():
    img = grass(11)
    for cx, cy, r in ((10, 20, 9), (23, 16, 8)):
        for y in range(cy - r, cy + 1):
            for x in range(cx - r, cx + r + 1):
                if (x - cx) ** 2 + ((y - cy) * 2) ** 2 <= r * r * 2:
                    img.put(x, y, HILL if x < cx + 2 else HILL_DARK)
    return img


def mountains():
    img = Image(32, HILL_DARK)
    for cx, top, half, bottom in ((11, 3, 11, 29), (23, 9, 9, 29)):
        img.triangle(cx, top, half, bottom, ROCK)
        img.triangle(cx + half // 2, top + (bottom - top) // 3, half // 2, bottom, ROCK_DARK)
        img.triangle(cx, top, 3, top + 5, SNOW)
    return img


def road():
    img = grass(3)
    img.box(10, 0, 21, 31, ROAD)
    noise = Noise(5)
    for _ in range(30):
        img.put(10 + noise.next(12), noise.next(32), ROAD_DARK)
    return img


def town():
    img = grass(13)
    img.box(3, 8, 28, 28, STONE_DARK)
    img.box(5, 10, 26, 26, STONE)
    for x in range(3, 29, 4):  # battlements
        img.box(x, 6, x + 1, 7, STONE_DARK)
    img.box(13, 19, 18, 28, WOOD_DARK)  # gate
    img.triangle(10, 11, 4, 16, ROOF)
    img.triangle(21, 11, 4, 16, ROOF)
    return img


def cellar():
    img = hills()
    img.disc(16, 17, 9, ROCK_DARK)
    img.box(10, 15, 22, 27, ROCK_DARK)
    img.disc(16, 19, 5, BLACK)
    img.box(11, 19, 21, 27, BLACK)
    for y in range(20, 28, 3):  # steps going down
        img.box(12, y, 20, y, ROCK)
    return img


def tower():
    img = grass(17)
    img.box(11, 8, 20, 29, STONE)
    img.box(18, 8, 20, 29, STONE_DARK)
    for x in range(10, 22, 3):
        img.box(x, 4, x + 1, 7, STONE)
    img.box(10, 7, 21, 8, STONE_DARK)
    img.box(14, 13, 16, 16, BLACK)  # window
    img.box(14, 23, 17, 29, WOOD_DARK)  # door
    return img


def dock():
    img = water(SHALLOW, SHALLOW_WAVE, 0)
    for y in range(2, 30, 4):
        img.box(4, y, 27, y + 2, WOOD)
        img.box(4, y + 3, 27, y + 3, WOOD_DARK)
    for x, y in ((4, 2), (27, 2), (4, 27), (27, 27)):
        img.box(x - 1, y, x, y + 2, WOOD_DARK)
    return img


def boat():
    img = water(SHALLOW, SHALLOW_WAVE, 4)
    for y in range(20, 27):  # hull, narrowing to the keel
        inset = y - 20
        img.box(4 + inset, y, 27 - inset, y, WOOD if y < 24 else WOOD_DARK)
    img.box(15, 4, 16, 20, WOOD_DARK)  # mast
    for y in range(5, 19):  # sail
        img.box(17, y, 17 + (y - 5) * 9 // 13, y, WHITE)
    return img


def landing_field():
    img = Image(32, (105, 110, 100))
    img.box(0, 0, 31, 1, GRASS)
    img.box(0, 30, 31, 31, GRASS)
    for x in range(2, 30, 6):  # dashed marks
        img.box(x, 15, x + 3, 16, WHITE)
    for i in range(6):  # an X for the landing point
        img.put(13 + i, 5 + i, WHITE)
        img.put(18 - i, 5 + i, WHITE)
    return img


def wall():
    img = Image(32, STONE)
    for y in range(0, 32, 8):
        img.box(0, y, 31, y, STONE_DARK)
        offset = 0 if (y // 8) % 2 == 0 else 8
        for x in range(offset, 32, 16):
            img.box(x, y, x, y + 7, STONE_DARK)
    return img


def cobbles():
    img = Image(32, COBBLE_DARK)
    for y in range(0, 32, 6):
        offset = 0 if (y // 6) % 2 == 0 else 3
        for x in range(offset - 6, 32, 6):
            img.box(x + 1, y + 1, x + 4, y + 4, COBBLE)
    return img


def door():
    img = Image(32, WOOD_DARK)
    img.box(2, 0, 29, 31, WOOD)
    for x in range(8, 29, 7):
        img.box(x, 0, x, 31, WOOD_DARK)
    img.box(2, 7, 29, 8, BLACK)
    img.box(2, 23, 29, 24, BLACK)
    img.disc(24, 16, 2, (210, 180, 60))  # handle
    return img


def building_wall():
    img = Image(32, WOOD)
    for y in range(0, 32, 5):
        img.box(0, y, 31, y, WOOD_DARK)
    img.box(0, 0, 2, 31, WOOD_DARK)
    img.box(29, 0, 31, 31, WOOD_DARK)
    return img


def gate():
    img = cobbles()
    img.box(0, 0, 5, 31, STONE)
    img.box(26, 0, 31, 31, STONE)
    img.box(0, 0, 31, 4, STONE_DARK)
    return img


def sign():
    img = cobbles()
    img.box(15, 16, 16, 30, WOOD_DARK)
    img.box(5, 6, 26, 17, WOOD)
    img.box(5, 6, 26, 6, WOOD_DARK)
    img.box(5, 17, 26, 17, WOOD_DARK)
    for y in (9, 12, 15):
        img.box(8, y, 23, y, BLACK)
    return img


def wood_floor():
    img = Image(32, (160, 115, 70))
    for x in range(0, 32, 8):
        img.box(x, 0, x, 31, WOOD_DARK)
    for x, y in ((3, 5), (11, 20), (19, 9), (27, 26)):
        img.box(x, y, x, y + 3, WOOD_DARK)
    return img


# Tile ID -> (frame makers, view word, terrain word, name). A frame's ID is its list position
# over all tiles, counted from 1; a tile's ID is the ID of its first frame.
TILES = [
    ([grass], "UNBLOCKED", "LAND", "Grass"),
    ([lambda: water(DEEP, DEEP_WAVE, 0), lambda: water(DEEP, DEEP_WAVE, 8)], "UNBLOCKED", "WATER", "Deep water"),
    ([lambda: water(SHALLOW, SHALLOW_WAVE, 0), lambda: water(SHALLOW, SHALLOW_WAVE, 8)], "UNBLOCKED", "ALL",
     "Shallow water"),
    ([forest], "BLOCKED", "LAND", "Forest"),
    ([hills], "UNBLOCKED", "LAND", "Hills"),
    ([mountains], "BLOCKED", "BLOCKED", "Mountains"),
    ([road], "UNBLOCKED", "LAND", "Road"),
    ([town], "UNBLOCKED", "LAND", "Town of Harrowmere"),
    ([cellar], "UNBLOCKED", "LAND", "Cellar entrance"),
    ([tower], "BLOCKED", "LAND", "Tower"),
    ([dock], "UNBLOCKED", "ALL", "Dock"),
    ([boat], "UNBLOCKED", "WATER", "Boat"),
    ([landing_field], "UNBLOCKED", "LAND", "Landing field"),
    ([wall], "BLOCKED", "BLOCKED", "Town wall"),
    ([cobbles], "UNBLOCKED", "LAND", "Cobbles"),
    ([door], "BLOCKED", "LAND", "Door"),
    ([building_wall], "BLOCKED", "BLOCKED", "Wall"),
    ([gate], "UNBLOCKED", "LAND", "Town gate"),
    ([sign], "UNBLOCKED", "LAND", "Sign"),
    ([wood_floor], "UNBLOCKED", "LAND", "Floor"),
]


def tile_ids():
    ids, next_frame = {}, 1
    for makers, _, _, name in TILES:
        ids[name] = next_frame
        next_frame += len(makers)
    return ids, next_frame - 1


def shrink(img, size):
    """The view-map frame: the average colour of each block of the overhead frame."""
    small = Image(size, (0, 0, 0))
    step = img.size // size
    for y in range(size):
        for x in range(size):
            block = [img.px[y * step + j][x * step + i] for j in range(step) for i in range(step)]
            small.px[y][x] = tuple(sum(c[k] for c in block) // len(block) for k in range(3))
    return small


def write_tile_set(out, prefix, frame_size):
    ids, frame_count = tile_ids()
    frames = []
    for makers, _, _, _ in TILES:
        for make in makers:
            img = make()
            frames.append(img if frame_size == 32 else shrink(img, frame_size))
    for number, img in enumerate(frames, 1):
        with open(os.path.join(out, "%s%d.til" % (prefix, number)), "wb") as f:
            f.write(array_file(frame_size, frame_size, 4, img.to_bytes()))
    lines = ["FS: 1 %d %d 4 %d" % (frame_size, frame_size, frame_count + 16), "F: 1 %d" % frame_count, "END", "",
             "TS: 1 %d %d" % (len(TILES) + 16, ids["Grass"])]
    for makers, view, terrain, name in TILES:
        first = ids[name]
        frame_words = " ".join(str(first + i) for i in range(len(makers)))
        lines.append('T: %d %s ; %s %s 0 "%s"' % (first, frame_words, view, terrain, name))
    with open(os.path.join(out, prefix + "TILESET.dat"), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    return frames


def overworld(t):
    w = h = 64
    cells = [[t["Grass"]] * w for _ in range(h)]

    def rect(x1, y1, x2, y2, tile):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                cells[y % h][x % w] = tile

    # The sea in the west, with a shallow coast; a lake in the south.
    rect(0, 0, 9, 63, t["Deep water"])
    rect(10, 0, 12, 63, t["Shallow water"])
    for y, x2 in ((14, 14), (15, 15), (16, 15), (44, 14), (45, 16), (46, 15)):
        rect(13, y, x2, y, t["Shallow water"])
    rect(34, 48, 44, 56, t["Deep water"])
    rect(33, 47, 45, 47, t["Shallow water"])
    rect(33, 57, 45, 57, t["Shallow water"])
    rect(33, 48, 33, 56, t["Shallow water"])
    rect(45, 48, 45, 56, t["Shallow water"])
    # Mountains in the north-east with hills at their feet.
    rect(40, 4, 60, 14, t["Hills"])
    rect(44, 5, 58, 11, t["Mountains"])
    rect(48, 12, 55, 13, t["Mountains"])
    # Forests.
    rect(16, 4, 30, 12, t["Forest"])
    rect(20, 42, 30, 56, t["Forest"])
    rect(50, 24, 60, 34, t["Forest"])
    # The road: from the dock east past the town, north to the cellar, east to the tower.
    rect(14, 30, 42, 30, t["Road"])
    rect(42, 16, 42, 30, t["Road"])
    rect(42, 30, 42, 40, t["Road"])
    rect(42, 40, 52, 40, t["Road"])
    cells[30][13] = t["Dock"]
    cells[30][12] = t["Boat"]
    cells[29][20] = t["Town of Harrowmere"]
    cells[15][42] = t["Cellar entrance"]
    cells[40][53] = t["Tower"]
    rect(30, 35, 34, 38, t["Landing field"])
    return w, h, cells


def harrowmere(t):
    w, h = 32, 24
    cells = [[t["Grass"]] * w for _ in range(h)]

    def rect(x1, y1, x2, y2, tile):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                cells[y][x] = tile

    rect(2, 2, 29, 21, t["Town wall"])
    rect(3, 3, 28, 20, t["Cobbles"])
    cells[21][15] = t["Town gate"]
    cells[21][16] = t["Town gate"]
    # Inn, store, smith and temple: walls, a floor and a door on the street.
    for x1, y1, x2, y2, door_x, door_y in ((4, 4, 11, 9, 7, 9), (20, 4, 27, 9, 23, 9), (4, 13, 10, 18, 10, 15),
                                           (21, 13, 27, 18, 21, 15)):
        rect(x1, y1, x2, y2, t["Wall"])
        rect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, t["Floor"])
        cells[door_y][door_x] = t["Door"]
    cells[19][18] = t["Sign"]
    return w, h, cells


def write_map(out, name, size_and_cells):
    w, h, cells = size_and_cells
    data = bytearray()
    for row in cells:
        for tile in row:
            data += struct.pack("<H", tile)
    with open(os.path.join(out, name + ".map"), "wb") as f:
        f.write(array_file(w, h, 2, data))


MAPSET = """# The demo world: the overworld (map 1) and the town of Harrowmere (map 2).
# Harrowmere's edges lead out onto the road below its tile on the overworld.
M: 1 overworld ; 20 30 2
B: ALL ; WRAP ; WRAP

M: 2 harrowmere ; 15 20 0
B: ALL ; FILL 1 ; EXIT 1 20 30 2
BMESSAGE: You leave Harrowmere.
"""


def write_preview(path, frames, size):
    """A PNG sheet of the frames, eight to a row, for checking the art by eye."""
    per_row = 8
    rows = (len(frames) + per_row - 1) // per_row
    width, height = per_row * (size + 2), rows * (size + 2)
    sheet = [[(0, 0, 0)] * width for _ in range(height)]
    for i, img in enumerate(frames):
        ox, oy = (i % per_row) * (size + 2), (i // per_row) * (size + 2)
        for y in range(size):
            for x in range(size):
                sheet[oy + y][ox + x] = img.px[y][x]
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in sheet)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def main():
    args = sys.argv[1:]
    preview = None
    if "--preview" in args:
        i = args.index("--preview")
        preview = args[i + 1]
        del args[i:i + 2]
    out = args[0] if args else "scenarios/DATA1"
    os.makedirs(out, exist_ok=True)
    frames = write_tile_set(out, "", 32)
    write_tile_set(out, "VM", 8)
    ids, _ = tile_ids()
    write_map(out, "overworld", overworld(ids))
    write_map(out, "harrowmere", harrowmere(ids))
    with open(os.path.join(out, "MAPSET.dat"), "w", newline="\n") as f:
        f.write(MAPSET)
    if preview:
        write_preview(preview, frames, 32)


if __name__ == "__main__":
    main()
