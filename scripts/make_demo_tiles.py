#!/usr/bin/env python3
"""Writes the demo scenario's tiles and maps: frame images drawn here from simple shapes
(32 x 32 for the overhead view, 8 x 8 for the view map), TILESET.dat and VMTILESET.dat, the
map cell files and MAPSET.dat. The overlay of map objects replaces the cell's own tile, so an
object's tile carries its own ground: the town and the boat theirs, the chest its floor, and
whatever walks or can be carried (creatures, the party, items) a neutral dark ground that
sits as well on grass as on cobbles or floorboards.
Deterministic: the same bytes on every run.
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

    def line(self, x1, y1, x2, y2, colour):
        steps = max(abs(x2 - x1), abs(y2 - y1), 1)
        for i in range(steps + 1):
            self.put(x1 + (x2 - x1) * i // steps, y1 + (y2 - y1) * i // steps, colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        for y in range(cy - ry, cy + ry + 1):
            for x in range(cx - rx, cx + rx + 1):
                if ((x - cx) * ry) ** 2 + ((y - cy) * rx) ** 2 <= (rx * ry) ** 2:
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
FUR = (125, 105, 90)
FUR_DARK = (80, 65, 55)
PINK = (220, 150, 150)
SKIN = (230, 190, 150)
STEEL = (190, 195, 205)
STEEL_DARK = (120, 125, 135)
GOLD = (235, 200, 60)
GOLD_DARK = (170, 135, 30)
GUARD_RED = (150, 35, 35)
APRON = (225, 220, 200)
ROBE = (90, 70, 140)
ROBE_DARK = (60, 45, 100)
LEATHER = (150, 100, 55)
PAPER = (235, 225, 190)
FLAME = (250, 160, 40)
FLAME_CORE = (255, 235, 130)
GLOW = (120, 220, 230)
GREEN_STONE = (40, 170, 90)
EARTH = (58, 54, 47)
EARTH_DARK = (46, 43, 37)
EARTH_LIGHT = (72, 67, 58)
WOLF = (150, 150, 152)
WOLF_DARK = (95, 95, 100)
WOLF_LIGHT = (200, 200, 198)
CLOAK = (95, 110, 70)
CLOAK_PATCH = (130, 95, 60)
GLASS = (190, 225, 235)
SAND = (225, 190, 110)
BRASS = (200, 160, 60)
BRASS_DARK = (140, 105, 35)
PARAPET = (170, 168, 160)
PARAPET_DARK = (110, 108, 104)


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


def dark_ground(seed=1):
    """The neutral ground of everything that moves or can be carried: a dark, faintly mottled
    earth that stands out as a token on any floor without showing the floor of another place."""
    img = Image(32, EARTH)
    noise = Noise(seed)
    img.speckle(noise, 70, [EARTH_DARK, EARTH_LIGHT])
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


ROAD_BANDS = {"N": (10, 0, 21, 15), "S": (10, 16, 21, 31), "W": (0, 10, 15, 21), "E": (16, 10, 31, 21)}


def road(ways="EW"):
    """A dirt road over grass, running from the middle of the cell to each side it joins."""
    img = grass(3)
    img.box(10, 10, 21, 21, ROAD)
    for way in ways:
        img.box(*ROAD_BANDS[way], ROAD)
    noise = Noise(5)
    for _ in range(60):
        x, y = noise.next(32), noise.next(32)
        if img.px[y][x] == ROAD:
            img.put(x, y, ROAD_DARK)
    # wheel ruts along each way
    for way in ways:
        x1, y1, x2, y2 = ROAD_BANDS[way]
        if way in "NS":
            img.box(13, y1, 13, y2, ROAD_DARK)
            img.box(18, y1, 18, y2, ROAD_DARK)
        else:
            img.box(x1, 13, x2, 13, ROAD_DARK)
            img.box(x1, 18, x2, 18, ROAD_DARK)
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


def battlement():
    """The parapet round the tower's top: pale stone merlons with dark crenels between them,
    seen from above, so that it reads as wall beside the floorboards."""
    img = Image(32, PARAPET_DARK)
    for y in range(0, 32, 16):
        for x in range(0, 32, 16):
            img.box(x + 1, y + 1, x + 14, y + 14, PARAPET)
            img.box(x + 1, y + 13, x + 14, y + 14, (140, 138, 132))  # the shadowed lower face
            img.box(x + 1, y + 1, x + 14, y + 2, (200, 198, 190))  # the lit upper face
    return img


def landing_strip():
    """The eastern landing strip: the field's paving without its grass edge, a dashed line
    down the middle, so that a column of it reads as one runway."""
    img = Image(32, (105, 110, 100))
    noise = Noise(29)
    img.speckle(noise, 40, [(95, 100, 92), (118, 122, 112)])
    for y in range(2, 32, 10):
        img.box(15, y, 16, y + 5, WHITE)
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


def locked_door():
    """The cellar house's door: the town's door, barred by an iron band and a padlock."""
    img = door()
    img.box(2, 14, 29, 18, STEEL_DARK)
    img.box(13, 17, 19, 24, STEEL)
    img.box(14, 19, 18, 23, STEEL_DARK)
    img.box(15, 20, 17, 21, BLACK)  # keyhole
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


def counter():
    """Tobin's counter: a plank top across the store's floor, goods laid out on it."""
    img = wood_floor()
    img.box(0, 9, 31, 22, WOOD)
    img.box(0, 9, 31, 10, (175, 125, 75))  # the worn front edge
    img.box(0, 22, 31, 23, WOOD_DARK)
    for x in (7, 15, 23):
        img.box(x, 11, x, 21, WOOD_DARK)
    img.box(3, 13, 6, 17, (200, 200, 205))  # a flask, a coin pile, a bundle
    img.box(18, 15, 21, 18, (220, 180, 40))
    img.box(25, 12, 29, 19, (110, 140, 70))
    return img


def figure(ground, body, head=SKIN):
    """A standing person: legs, body, arms and head, seen from above and a little in front."""
    img = ground()
    img.box(12, 22, 14, 28, body)
    img.box(17, 22, 19, 28, body)
    img.box(10, 12, 21, 23, body)
    img.box(7, 13, 9, 21, body)
    img.box(22, 13, 24, 21, body)
    img.disc(15, 8, 4, head)
    img.put(14, 8, BLACK)
    img.put(17, 8, BLACK)
    return img


def giant_rat():
    img = dark_ground(19)
    img.line(6, 24, 2, 28, PINK)  # tail
    img.line(2, 28, 1, 22, PINK)
    img.ellipse(14, 20, 9, 6, FUR)
    img.ellipse(12, 22, 6, 3, FUR_DARK)
    img.disc(24, 16, 4, FUR)
    img.disc(22, 12, 2, PINK)  # ears
    img.disc(27, 13, 2, PINK)
    img.put(26, 16, BLACK)
    img.put(29, 18, PINK)  # nose
    for x in (9, 13, 17, 20):  # feet
        img.box(x, 26, x + 1, 27, FUR_DARK)
    return img


def cellar_spider():
    """A pale cellar spider: long thin legs and a swollen body, light against the dark ground."""
    img = dark_ground(20)
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (-1, -2), (1, 2)):
        img.line(16, 16, 16 + dx * 12, 16 + dy * 6 + (4 if dy == 0 else 0), (180, 160, 125))
    img.disc(16, 19, 6, (165, 140, 105))
    img.disc(16, 20, 3, (120, 95, 70))
    img.disc(16, 11, 4, (190, 170, 135))
    for x in (14, 16, 18):
        img.put(x, 10, (220, 40, 40))
    return img


def town_guard():
    img = figure(dark_ground, GUARD_RED)
    img.box(11, 3, 19, 5, STEEL)  # helmet
    img.box(13, 14, 18, 20, STEEL_DARK)  # breastplate
    img.line(26, 2, 26, 30, WOOD_DARK)  # spear
    img.triangle(26, 0, 2, 4, STEEL)
    return img


def merchant():
    img = figure(wood_floor, (60, 110, 70))
    img.box(12, 15, 19, 25, APRON)
    img.disc(15, 7, 4, SKIN)
    img.box(11, 3, 19, 4, (90, 60, 40))  # cap
    return img


def old_sage():
    img = figure(dark_ground, ROBE)
    img.triangle(15, 12, 8, 30, ROBE)  # long robe
    img.triangle(15, 18, 4, 30, ROBE_DARK)
    img.disc(15, 8, 4, SKIN)
    img.box(12, 10, 18, 13, (225, 225, 225))  # beard
    img.line(5, 4, 5, 30, (200, 190, 160))  # pale staff
    return img


def boatwright():
    img = figure(dark_ground, (40, 75, 110))  # a smock of sailcloth
    img.box(11, 3, 19, 4, WOOD_DARK)  # tarred cap
    img.line(23, 12, 27, 24, WOOD)  # mallet
    img.box(25, 8, 30, 12, WOOD_DARK)
    return img


def gold_coins():
    img = dark_ground(23)
    for cx, cy in ((12, 20), (19, 21), (15, 16), (22, 15), (9, 14), (16, 24)):
        img.ellipse(cx, cy, 4, 3, GOLD_DARK)
        img.ellipse(cx, cy - 1, 4, 3, GOLD)
    return img


def rations():
    img = dark_ground(29)
    img.ellipse(14, 18, 9, 5, (200, 150, 80))  # loaf
    img.ellipse(14, 17, 7, 3, (225, 180, 110))
    img.triangle(24, 14, 5, 24, (240, 210, 90))  # cheese
    return img


def short_sword():
    img = dark_ground(31)
    img.line(8, 24, 23, 9, STEEL)
    img.line(9, 24, 24, 9, STEEL_DARK)
    img.line(5, 21, 11, 27, GOLD_DARK)  # cross-guard
    img.line(4, 28, 7, 25, WOOD_DARK)
    return img


def leather_armour():
    img = dark_ground(37)
    img.box(9, 8, 22, 26, LEATHER)
    img.box(5, 8, 8, 16, LEATHER)
    img.box(23, 8, 26, 16, LEATHER)
    img.box(13, 8, 18, 11, EARTH)  # neck
    for y in (14, 19, 24):
        img.box(9, y, 22, y, WOOD_DARK)
    return img


def wooden_shield():
    img = dark_ground(41)
    img.disc(16, 16, 11, WOOD_DARK)
    img.disc(16, 16, 10, WOOD)
    img.disc(16, 16, 3, STEEL)
    return img


def torch():
    img = dark_ground(43)
    img.line(10, 27, 19, 12, WOOD_DARK)
    img.line(11, 27, 20, 12, WOOD_DARK)
    img.disc(21, 9, 5, FLAME)
    img.disc(21, 9, 2, FLAME_CORE)
    return img


def cellar_key():
    img = dark_ground(47)
    img.disc(10, 16, 5, (150, 70, 40))
    img.disc(10, 16, 2, EARTH)
    img.box(15, 15, 27, 17, (150, 70, 40))
    img.box(23, 18, 24, 21, (150, 70, 40))
    img.box(26, 18, 27, 20, (150, 70, 40))
    return img


def oak_chest():
    img = wood_floor()
    img.box(5, 10, 26, 26, (95, 60, 30))
    img.box(5, 10, 26, 15, (120, 80, 40))
    for x in (5, 15, 26):
        img.box(x, 10, x, 26, STEEL_DARK)
    img.box(14, 15, 17, 18, GOLD_DARK)
    return img


def silver_ring():
    img = dark_ground(53)
    img.disc(16, 18, 7, STEEL)
    img.disc(16, 18, 4, EARTH)
    img.disc(16, 10, 3, GREEN_STONE)
    return img


def scroll_of_light():
    img = dark_ground(59)
    img.box(8, 10, 23, 22, PAPER)
    img.box(6, 9, 8, 23, (200, 185, 150))
    img.box(23, 9, 25, 23, (200, 185, 150))
    for y in (13, 16, 19):
        img.box(11, y, 20, y, GLOW)
    return img


def skyship_fuel():
    img = dark_ground(61)
    img.disc(16, 21, 7, (70, 120, 160))
    img.disc(16, 21, 5, GLOW)
    img.box(14, 8, 17, 14, (70, 120, 160))
    img.box(13, 6, 18, 8, WOOD_DARK)  # stopper
    return img


def arrows():
    img = dark_ground(67)
    for y in (10, 16, 22):
        img.line(6, y, 25, y, WOOD)
        img.line(26, y, 22, y - 3, STEEL)
        img.line(26, y, 22, y + 3, STEEL)
        img.line(22, y - 3, 22, y + 3, STEEL)
        img.line(6, y, 3, y - 2, WHITE)
        img.line(6, y, 3, y + 2, WHITE)
    return img


def short_bow():
    img = dark_ground(71)
    for i in range(13):  # the limbs: an arc bending left, from top to bottom
        y = 4 + 2 * i
        x = 13 - (36 - (y - 16) ** 2 // 4) // 6
        img.box(x, y, x + 1, y + 1, WOOD)
    img.box(11, 14, 13, 18, WOOD_DARK)  # the grip
    img.line(13, 4, 13, 28, WHITE)  # the string
    img.line(15, 16, 27, 16, WOOD)  # an arrow nocked
    img.line(27, 16, 24, 13, STEEL)
    img.line(27, 16, 24, 19, STEEL)
    return img


def grey_wolf():
    """A grey wolf seen from the side, head low, tail out behind."""
    img = dark_ground(79)
    img.line(3, 14, 7, 18, WOLF_DARK)  # tail
    img.line(3, 15, 7, 19, WOLF)
    img.ellipse(15, 18, 9, 5, WOLF)
    img.ellipse(15, 20, 8, 3, WOLF_DARK)  # belly shadow
    img.ellipse(14, 15, 7, 2, WOLF_LIGHT)  # the lighter back
    for x in (9, 12, 18, 21):  # legs
        img.box(x, 22, x + 1, 28, WOLF_DARK)
    img.disc(25, 15, 4, WOLF)  # head
    img.box(27, 16, 30, 18, WOLF)  # muzzle
    img.put(30, 16, BLACK)  # nose
    img.triangle(23, 8, 1, 12, WOLF_DARK)  # ears
    img.triangle(26, 8, 1, 12, WOLF_DARK)
    img.put(26, 14, (230, 200, 60))  # eye
    return img


def road_bandit():
    """A bandit in a patched, hooded cloak with a club in his hand."""
    img = figure(dark_ground, CLOAK)
    img.box(12, 15, 15, 18, CLOAK_PATCH)  # patches
    img.box(17, 20, 19, 22, CLOAK_PATCH)
    img.disc(15, 8, 5, CLOAK)  # the hood over the head
    img.disc(15, 9, 3, SKIN)
    img.box(13, 9, 17, 9, BLACK)  # a mask across the eyes
    img.line(25, 4, 23, 20, WOOD)  # the club
    img.disc(25, 5, 2, WOOD_DARK)
    return img


def hourglass():
    """An hourglass of smoky glass in a wooden frame, the sand glittering in both bulbs."""
    img = dark_ground(83)
    img.box(8, 4, 23, 6, WOOD)  # the caps
    img.box(8, 26, 23, 28, WOOD)
    img.box(8, 7, 9, 25, WOOD_DARK)  # the posts
    img.box(22, 7, 23, 25, WOOD_DARK)
    img.triangle(16, 7, 5, 16, GLASS)  # the bulbs, meeting at the waist
    for y in range(16, 26):
        w = 5 * (y - 16) // 9
        img.box(16 - w, y, 16 + w, y, GLASS)
    img.triangle(16, 11, 3, 15, SAND)  # sand running down
    img.box(16, 16, 16, 21, SAND)
    for y in range(22, 26):
        w = 5 * (y - 16) // 9
        img.box(16 - w, y, 16 + w, y, SAND)
    img.put(13, 23, WHITE)  # a glint
    return img


def spyglass():
    """A brass spyglass lying aslant, its lens catching the light."""
    img = dark_ground(89)
    for i in range(19):  # the tube, from the eyepiece out to the lens, widening
        x, y, r = 6 + i, 26 - i, 1 + (i >= 7) + (i >= 13)
        img.disc(x, y, r, BRASS_DARK)
        img.disc(x - 1, y - 1, max(r - 1, 0), BRASS)
    img.line(11, 19, 15, 23, BRASS_DARK)  # the ring where the tubes meet
    img.disc(25, 7, 4, BRASS_DARK)  # the objective
    img.disc(25, 7, 3, GLASS)
    img.put(24, 5, WHITE)
    img.line(23, 9, 27, 5, (120, 140, 150))  # the crack in the lens
    return img


def warrior():
    """The player's figure as a warrior: mail, a round shield and a sword."""
    img = figure(dark_ground, STEEL_DARK)
    img.box(12, 14, 19, 21, STEEL)  # mail shirt
    img.box(11, 3, 19, 5, STEEL)  # helmet
    img.disc(6, 18, 5, WOOD)  # shield on the left arm
    img.disc(6, 18, 2, STEEL)
    img.line(25, 6, 25, 20, STEEL)  # sword raised in the right hand
    img.line(23, 20, 27, 20, GOLD_DARK)
    return img


def mage():
    """The player's figure as a mage: a long robe, a pointed hat and a glowing staff."""
    img = figure(dark_ground, ROBE)
    img.triangle(15, 12, 8, 30, ROBE)
    img.triangle(15, 0, 5, 5, ROBE_DARK)  # hat
    img.line(26, 4, 26, 30, WOOD)
    img.disc(26, 4, 2, GLOW)
    return img


def skyship():
    img = dark_ground(73)
    img.ellipse(16, 11, 13, 7, (200, 205, 215))  # the envelope
    img.ellipse(16, 9, 11, 4, (225, 230, 240))
    for x in (8, 16, 24):  # ropes
        img.line(x, 17, 16 + (x - 16) // 2, 23, WOOD_DARK)
    img.box(10, 23, 22, 27, WOOD)  # the gondola
    img.box(10, 27, 22, 28, WOOD_DARK)
    return img


def ladder():
    img = wood_floor()
    img.box(9, 1, 11, 30, WOOD_DARK)
    img.box(20, 1, 22, 30, WOOD_DARK)
    for y in range(4, 30, 5):
        img.box(12, y, 19, y + 1, WOOD)
    img.box(12, 14, 19, 18, BLACK)  # the hatch below
    return img


def spark():
    """The Spark spell's ring: blue-white star bursts crackling over the grass."""
    img = grass(29)
    for cx, cy, r in ((9, 10, 4), (22, 8, 3), (16, 20, 5), (7, 25, 2), (26, 24, 3)):
        for d in range(-r, r + 1):
            img.put(cx + d, cy, (150, 200, 255))
            img.put(cx, cy + d, (150, 200, 255))
        for d in range(-(r // 2), r // 2 + 1):
            img.put(cx + d, cy + d, (90, 140, 255))
            img.put(cx + d, cy - d, (90, 140, 255))
        img.put(cx, cy, WHITE)
    return img


def sage_portrait(size=160):
    """Maren the Sage's portrait for her conversation (sage.til): a white-haired old woman in
    a violet robe, before the shelves of her books."""
    img = Image(size, (50, 34, 22))
    noise = Noise(53)
    for shelf in range(8, size, 36):  # shelves of books behind her
        img.box(0, shelf + 28, size - 1, shelf + 31, WOOD_DARK)
        x = 2
        while x < size - 4:
            w = 3 + noise.next(5)
            colour = ((120, 40, 35), (40, 70, 110), (60, 95, 50), (140, 110, 50), PAPER)[noise.next(5)]
            img.box(x, shelf + 4 + noise.next(6), x + w - 1, shelf + 27, colour)
            x += w + 1
    cx = size // 2
    img.triangle(cx, 70, 62, size - 1, ROBE_DARK)  # shoulders and robe
    img.triangle(cx, 86, 44, size - 1, ROBE)
    img.ellipse(cx, 52, 30, 36, (225, 225, 225))  # white hair about the face
    img.ellipse(cx, 58, 21, 27, SKIN)
    img.box(cx - 13, 50, cx - 7, 53, BLACK)  # eyes under heavy lids
    img.box(cx + 7, 50, cx + 13, 53, BLACK)
    img.line(cx - 15, 46, cx - 6, 47, (200, 200, 200))
    img.line(cx + 6, 47, cx + 15, 46, (200, 200, 200))
    img.line(cx, 55, cx - 2, 64, (200, 150, 120))  # nose
    img.line(cx - 8, 72, cx + 8, 72, (160, 90, 80))  # a thin smile
    img.line(22, 60, 22, size - 1, (200, 190, 160))  # her pale staff
    img.disc(22, 58, 5, (220, 210, 180))
    return array_file(size, size, 4, img.to_bytes())


def space_image(width=288, height=192):
    """The orbit screen's picture: stars around a planet with a pale moon, as an array file."""
    px = [[(4, 6, 18)] * width for _ in range(height)]
    noise = Noise(97)
    for _ in range(260):
        x, y = noise.next(width), noise.next(height)
        shade = 120 + noise.next(135)
        px[y][x] = (shade, shade, min(255, shade + 20))

    def disc(cx, cy, r, colour, light):
        for y in range(max(0, cy - r), min(height, cy + r + 1)):
            for x in range(max(0, cx - r), min(width, cx + r + 1)):
                d = (x - cx) ** 2 + (y - cy) ** 2
                if d <= r * r:
                    lit = (x - cx) + (y - cy) < -r // 3
                    px[y][x] = light if lit else colour

    disc(130, 110, 62, (40, 90, 150), (70, 140, 200))  # Harrow
    for _ in range(14):  # its clouds: strings of puffs drifting east
        x, y = 80 + noise.next(100), 60 + noise.next(100)
        for i in range(2 + noise.next(4)):
            if (x + 5 * i - 130) ** 2 + (y - 110) ** 2 < 56 * 56:
                disc(x + 5 * i, y + noise.next(3), 3, (215, 220, 228), (240, 240, 245))
    disc(232, 44, 16, (150, 150, 140), (205, 205, 195))  # the Pale Moon
    out = bytearray()
    for row in reversed(px):
        for r, g, b in row:
            out += bytes((b, g, r, 0))
    return array_file(width, height, 4, out)


# (frame makers, view word, terrain word, name[, tile ID[, tile group[, shown name]]]). A
# frame's ID is its list position over all tiles, counted from 1; a tile's ID is the one given,
# else the ID of its first frame. The name is the key the maps below use; the tile set shows
# the shown name when one is given. The group links a tile to the effect of that ID (the locked doors', the
# ladder's up-down effect). The objects' tiles keep the IDs objdefs.dat names: creatures
# from 40, items from 80.
TILES = [
    ([grass], "UNBLOCKED", "LAND", "Grass"),
    ([lambda: water(DEEP, DEEP_WAVE, 0), lambda: water(DEEP, DEEP_WAVE, 8)], "UNBLOCKED", "WATER", "Deep water"),
    ([lambda: water(SHALLOW, SHALLOW_WAVE, 0), lambda: water(SHALLOW, SHALLOW_WAVE, 8)], "UNBLOCKED", "ALL",
     "Shallow water"),
    ([forest], "BLOCKED", "LAND", "Forest"),
    ([hills], "UNBLOCKED", "LAND", "Hills"),
    ([mountains], "BLOCKED", "BLOCKED", "Mountains"),
    ([road], "UNBLOCKED", "LAND", "Road"),  # east-west; the other pieces of the road follow at 27
    ([town], "UNBLOCKED", "LAND", "Town of Harrowmere"),
    ([cellar], "UNBLOCKED", "LAND", "Cellar entrance"),
    ([tower], "BLOCKED", "LAND", "Tower"),
    ([dock], "UNBLOCKED", "ALL", "Dock"),
    ([boat], "UNBLOCKED", "ALL", "Boat"),
    ([landing_field], "UNBLOCKED", "LAND", "Landing field"),
    ([wall], "BLOCKED", "BLOCKED", "Town wall"),
    ([cobbles], "UNBLOCKED", "LAND", "Cobbles"),
    ([door], "BLOCKED", "LAND", "Door"),
    ([building_wall], "BLOCKED", "BLOCKED", "Wall"),
    ([gate], "UNBLOCKED", "LAND", "Town gate"),
    ([sign], "UNBLOCKED", "LAND", "Sign"),
    ([wood_floor], "UNBLOCKED", "LAND", "Floor"),
    # Creatures block a party's step through their tile's terrain: BLOCKED, so nobody walks
    # through a person (they still see past one). Their own steps follow their definitions.
    ([giant_rat], "UNBLOCKED", "BLOCKED", "Giant Rat", 40),
    ([cellar_spider], "UNBLOCKED", "BLOCKED", "Cellar Spider", 41),
    ([town_guard], "UNBLOCKED", "BLOCKED", "Town Guard", 42),
    ([merchant], "UNBLOCKED", "BLOCKED", "Merchant", 43),
    ([old_sage], "UNBLOCKED", "BLOCKED", "Old Sage", 44),
    ([gold_coins], "UNBLOCKED", "LAND", "Gold Coins", 80),
    ([rations], "UNBLOCKED", "LAND", "Rations", 81),
    ([short_sword], "UNBLOCKED", "LAND", "Short Sword", 82),
    ([leather_armour], "UNBLOCKED", "LAND", "Leather Armour", 83),
    ([wooden_shield], "UNBLOCKED", "LAND", "Wooden Shield", 84),
    ([torch], "UNBLOCKED", "LAND", "Torch", 85),
    ([cellar_key], "UNBLOCKED", "LAND", "Cellar Key", 86),
    ([oak_chest], "UNBLOCKED", "LAND", "Oak Chest", 87),
    ([silver_ring], "UNBLOCKED", "LAND", "Silver Ring", 88),
    ([scroll_of_light], "UNBLOCKED", "LAND", "Scroll of Light", 89),
    ([skyship_fuel], "UNBLOCKED", "LAND", "Skyship Fuel", 90),
    ([arrows], "UNBLOCKED", "LAND", "Arrows", 91),
    ([short_bow], "UNBLOCKED", "LAND", "Short Bow", 93),
    ([boatwright], "UNBLOCKED", "BLOCKED", "Boatwright", 47),
    # The character classes' tiles (classes.dat): the party is drawn with its class's. Ilsa
    # waits in the inn under the Mage's, so it blocks a step as a person does; the party
    # itself is no map object and never meets its own tile's terrain.
    ([warrior], "UNBLOCKED", "LAND", "Warrior", 100),
    ([mage], "UNBLOCKED", "BLOCKED", "Mage", 101),
    # Group 5: the tiles of the locked doors.
    ([locked_door], "BLOCKED", "BLOCKED", "Locked door", 26, 5),
    ([skyship], "UNBLOCKED", "ALL", "Skyship", 23),
    ([ladder], "UNBLOCKED", "LAND", "Ladder", 25, 12),
    # Group 4: a counter, across which TALK reaches the one behind it.
    ([counter], "UNBLOCKED", "BLOCKED", "Counter", 24, 4),
    ([grey_wolf], "UNBLOCKED", "BLOCKED", "Grey Wolf", 45),
    ([road_bandit], "UNBLOCKED", "BLOCKED", "Road Bandit", 46),
    ([hourglass], "UNBLOCKED", "LAND", "Hourglass", 94),
    ([spyglass], "UNBLOCKED", "LAND", "Spyglass", 95),
    # The rest of the road: its tile's name is "Road" like the first piece's.
    ([lambda: road("NS")], "UNBLOCKED", "LAND", "Road north-south", 27, 0, "Road"),
    ([lambda: road("NSW")], "UNBLOCKED", "LAND", "Road fork west", 28, 0, "Road"),
    ([lambda: road("NE")], "UNBLOCKED", "LAND", "Road bend north-east", 29, 0, "Road"),
    ([battlement], "BLOCKED", "BLOCKED", "Battlement", 30),
    ([landing_strip], "UNBLOCKED", "LAND", "Landing strip", 31),
    # What the Spark spell's ring of light shows on each cell (script-spell-21.dat).
    ([spark], "UNBLOCKED", "LAND", "Spark", 60),
]


def tile_ids():
    """Tile IDs by name, the first frame ID of each tile by name, and the frame count."""
    ids, first_frames, next_frame = {}, {}, 1
    for makers, _, _, name, *given in TILES:
        ids[name] = given[0] if given else next_frame
        first_frames[name] = next_frame
        next_frame += len(makers)
    return ids, first_frames, next_frame - 1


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
    ids, first_frames, frame_count = tile_ids()
    frames = []
    for makers, *_ in TILES:
        for make in makers:
            img = make()
            frames.append(img if frame_size == 32 else shrink(img, frame_size))
    for number, img in enumerate(frames, 1):
        with open(os.path.join(out, "%s%d.til" % (prefix, number)), "wb") as f:
            f.write(array_file(frame_size, frame_size, 4, img.to_bytes()))
    lines = ["FS: 1 %d %d 4 %d" % (frame_size, frame_size, frame_count + 16), "F: 1 %d" % frame_count, "END", "",
             "TS: 1 %d %d" % (len(TILES) + 16, ids["Grass"])]
    for makers, view, terrain, name, *given in TILES:
        first = first_frames[name]
        frame_words = " ".join(str(first + i) for i in range(len(makers)))
        group = given[1] if len(given) > 1 else 0
        shown = given[2] if len(given) > 2 else name
        lines.append('T: %d %s ; %s %s %d "%s"' % (ids[name], frame_words, view, terrain, group, shown))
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
    # The road: from the dock east past the town, north to the cellar, east to the tower;
    # each cell takes the piece that joins its neighbours.
    rect(14, 30, 41, 30, t["Road"])
    rect(42, 16, 42, 39, t["Road north-south"])
    cells[30][42] = t["Road fork west"]
    cells[40][42] = t["Road bend north-east"]
    rect(43, 40, 52, 40, t["Road"])
    cells[30][13] = t["Dock"]
    # The town (20,29), the cellar entrance (42,15) and the boat (12,30) are map objects of
    # map1.dat: their cells keep the ground beneath them.
    cells[40][53] = t["Tower"]
    rect(30, 35, 34, 38, t["Landing field"])
    # A landing strip on the far eastern shore, just across the wrapping edge from the land at
    # x 63: a skyship's landing scan starts at (0,0) and walks the map column by column, so it
    # crosses the strip within seconds, long before it reaches the field.
    rect(0, 28, 1, 43, t["Landing strip"])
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
    # The cellar house's door lies under the Cellar Door item (map2.dat), which only its key
    # takes away.
    # Tobin keeps behind his counter; customers talk to him across it.
    rect(21, 6, 26, 6, t["Counter"])
    cells[19][18] = t["Sign"]
    return w, h, cells


def clearing(t):
    """Zoom map 10: a clearing in a forest, ringed by trees that thin out towards the middle."""
    w, h = 20, 12
    cells = [[t["Grass"]] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            depth = min(x, y, w - 1 - x, h - 1 - y)
            if depth == 0 or (depth == 1 and (x * 7 + y * 3) % 4 == 0):
                cells[y][x] = t["Forest"]
    for x, y in ((5, 4), (14, 3), (13, 8), (4, 8)):
        cells[y][x] = t["Forest"]
    return w, h, cells


def field(t):
    """Zoom map 11: open fields crossed by a road, with two low hills."""
    w, h = 20, 12
    cells = [[t["Grass"]] * w for _ in range(h)]
    for y in range(h):
        cells[y][10] = t["Road north-south"]
    for x1, y1, x2, y2 in ((3, 2, 5, 4), (15, 7, 17, 9)):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                cells[y][x] = t["Hills"]
    return w, h, cells


def tower_top(t):
    """Map 5: the tower's upper floor, ringed by its battlements, with the ladder down in the
    middle."""
    w = h = 7
    cells = [[t["Battlement"]] * w for _ in range(h)]
    for y in range(1, h - 1):
        for x in range(1, w - 1):
            cells[y][x] = t["Floor"]
    cells[3][3] = t["Ladder"]
    return w, h, cells


# The Deep Cellar's two levels, seen in first person: their cells are the vector tiles of
# VTSET.dat. W stone wall, . floor, D door; the objects (the stairs, the chest, the strongbox,
# the rat) stand in map3.dat and map4.dat.
CELLAR_CELLS = {"W": 19, ".": 22, "D": 18}

# Level one: the stairs from the overworld arrive at (3,8), facing north; a door ahead leads to
# the room of the strongbox, the corridor to the east to the steps down (8,7), and the one to
# the west round to the oak chest.
CELLAR1 = [
    "WWWWWWWWWW",
    "W........W",
    "W.WWWWWW.W",
    "W.W....W.W",
    "W.W.WW.W.W",
    "W.WDWW...W",
    "W.W.WWWWWW",
    "W........W",
    "WWW.WWWWWW",
    "WWWWWWWWWW",
]

# Level two, dark: the stairs up at (3,6) facing north, a corridor to a loop where a rat waits.
CELLAR2 = [
    "WWWWWWWWWW",
    "W........W",
    "W.WW.WWW.W",
    "W.W....W.W",
    "W...WW...W",
    "WWW.WWWWWW",
    "WWW.WWWWWW",
    "WWWWWWWWWW",
]


def cellar(rows):
    return len(rows[0]), len(rows), [[CELLAR_CELLS[c] for c in row] for row in rows]


def write_map(out, name, size_and_cells):
    w, h, cells = size_and_cells
    data = bytearray()
    for row in cells:
        for tile in row:
            data += struct.pack("<H", tile)
    with open(os.path.join(out, name + ".map"), "wb") as f:
        f.write(array_file(w, h, 2, data))


MAPSET = """# The demo world: the overworld (map 1) and the town of Harrowmere (map 2).
# Harrowmere's edges lead out onto the road below its tile on the overworld: its exit map
# (map2.dat) is the town tile, and the border adds one row down.
M: 1 overworld ; 20 30 2
B: ALL ; WRAP ; WRAP

M: 2 harrowmere ; 15 20 0
B: ALL ; FILL 1 ; EXIT 1 0 1 2
BMESSAGE: You leave Harrowmere.

# The Old Tower's upper floor: its ladder leads down to the overworld. Beyond its
# battlements is only the air (no tile: black).
M: 5 towertop ; 3 4 0
B: ALL ; FILL 0
UDB: D
UDBMAP: 1

# Zoom maps: fights are fought here and left over any edge.
M: 10 clearing ; 10 10 0
B: ALL ; FILL 6 ; EXIT

M: 11 field ; 10 10 0
B: ALL ; FILL 1 ; EXIT

# The Deep Cellar, seen in first person: the steps at (42,15) of the overworld lead down to its
# first level, whose steps at the east end lead down to the second; stone beyond its walls.
M: 3 cellar1 ; 3 8 0
FP
B: ALL ; FILL 19

M: 4 cellar2 ; 3 6 0
FP
B: ALL ; FILL 19
"""


# --- The Deep Cellar's first-person view: vector frames (VFSET.dat) and vector tiles
# (VTSET.dat). Frames are drawn in a 256 x 128 space, row 0 at the bottom: at depth 0 a frame
# covers the whole view, and each step deeper halves it towards the centre, where the next
# cell's frames cover columns 64 to 191 and rows 32 to 95. A cell's floor runs from the view's
# bottom edge (its near side) to row 31 (its far side); its walls rise to the ceiling between
# rows 96 and 127. Side lanes show their walls and floors in columns 0 to 63 and 192 to 255.
# Nothing of a cell reaches into the next one's columns and rows: the nearer cell is drawn
# later, and at a small scale one shared edge would cover the whole of a cell farther on.

VIEW_W, VIEW_H = 256, 128

FACE = (112, 106, 98)
SIDE = (84, 79, 73)
MORTAR = (62, 58, 54)
EDGE = (150, 144, 136)
FLOOR = (96, 66, 38)
FLOOR_SEAM = (70, 46, 26)
CEILING = (48, 44, 42)
BEAM = (66, 60, 56)
DOOR = (130, 85, 45)
DOOR_SEAM = (88, 56, 28)
IRON = (120, 125, 135)
IRON_DARK = (70, 72, 80)
HOLE = (16, 14, 12)
STEP = (128, 122, 114)
STEP_DARK = (74, 70, 64)
LID = (150, 102, 58)


def colour(c):
    return "COLOR %d %d %d" % c


def wall_face():
    e = [colour(FACE), "BOX 0 0 255 127", "CSCALE 0.5 0.5", colour(MORTAR)]
    courses = list(range(16, 128, 16))
    e += ["LINE 0 %d 255 %d" % (y, y) for y in courses]
    bottoms = [0] + courses
    tops = courses + [127]
    for k, (y1, y2) in enumerate(zip(bottoms, tops)):
        shift = 32 if k % 2 else 0
        e += ["LINE %d %d %d %d" % (x, y1, x, y2) for x in range(32 + shift, 256, 64) if x < 255]
    e += ["CELSE", colour(MORTAR), "LINE 0 64 255 64", "CEND", colour(EDGE)]
    e += ["LINE 0 0 255 0", "LINE 0 127 255 127", "LINE 0 0 0 127", "LINE 255 0 255 127"]
    return e


def side_wall():
    """The left wall of the corridor: from the view's edge back to the far side of the cell."""
    # The rectangle between the wall's slopes is a box; only the two triangles are filled.
    e = [colour(SIDE), "LINE 0 127 63 96", "LINE 0 0 63 31", "LINE 63 31 63 96", "LINE 0 0 0 127",
         "BOX 0 32 63 96", "VFILL 0 0 63 31", "TYPE 1", "VFILL 0 127 63 96", "TYPE 0", "CSCALE 0.5 0.5",
         colour(MORTAR)]
    e += ["LINE 0 %d 63 %d" % (y, 32 + y // 2) for y in range(16, 128, 16)]
    e += ["CEND", colour(EDGE), "LINE 0 0 63 31", "LINE 0 127 63 96"]
    return e


def near_face():
    """The face of a wall one cell farther, seen through an opening at the side."""
    e = [colour(FACE), "BOX 0 32 63 95", "CSCALE 0.5 0.5", colour(MORTAR)]
    e += ["LINE 0 %d 63 %d" % (y, y) for y in (48, 64, 80)]
    e += ["CEND", colour(EDGE), "LINE 63 32 63 95"]
    return e


def back_edge():
    return [colour(EDGE), "LINE 63 31 63 96"]


def floor_and_ceiling():
    """The corridor's floor and ceiling; the triangles beside the far side are filled from the
    edges towards the middle, which stops them at the boxes."""
    e = [colour(FLOOR), "BOX 64 0 191 31", "HFILL 0 0 63 31", "TYPE 1", "HFILL 255 0 192 31", "TYPE 0",
         colour(CEILING), "BOX 64 96 191 127", "HFILL 0 127 63 96", "TYPE 1", "HFILL 255 127 192 96", "TYPE 0",
         "CSCALE 0.5 0.5", colour(FLOOR_SEAM)]
    e += ["LINE %d 0 %d 31" % (x, x + (64 + x // 2 - x) * 31 // 32) for x in (32, 96, 160, 224)]
    e += [colour(BEAM), "LINE 32 111 223 111", "CEND"]
    return e


def side_floor(right):
    """The floor and ceiling of an open cell beside the corridor, out to the view's edge."""
    if right:
        return [colour(FLOOR), "HFILL 255 0 192 31", colour(CEILING), "HFILL 255 127 192 96"]
    return [colour(FLOOR), "TYPE 1", "HFILL 0 0 63 31", colour(CEILING), "HFILL 0 127 63 96"]


def door_face():
    e = ["FRAME 1", colour(DOOR), "BOX 92 0 163 100", colour(DOOR_SEAM)]
    e += ["LINE %d 0 %d 100" % (x, x) for x in (110, 128, 146)]
    e += ["LINE 92 0 92 100", "LINE 163 0 163 100", "LINE 92 100 163 100", colour(IRON), "BOX 150 44 156 52"]
    return e


def door_close_up():
    """The door right ahead: its iron bands and their rivets."""
    rivets = [(x, y) for y in (22, 78) for x in (96, 114, 132, 150)]
    e = ["FRAME 11", colour(IRON), "BOX 92 20 163 24", "BOX 92 76 163 80", colour(IRON_DARK),
         "PIXELS %d %s" % (len(rivets), " ".join("%d %d" % p for p in rivets[:4]))]
    e += [" ".join("%d %d" % p for p in rivets[4:])]  # the list runs on over a second line
    return e


def door_open():
    """Standing in the doorway: its own floor and ceiling, the jambs at either side as the walls
    of a corridor are, and the leaf swung back against the left one. The doorway is the whole
    cell, as the side lanes leave the cell beside an opaque one to it."""
    # The leaf lies along the wall's slopes (half a row per column); its fill stops at its top.
    return ["FRAME 8", "FRAME 2", "FRAME 3", colour(DOOR), "LINE 24 12 56 28", "LINE 24 115 56 99",
            "LINE 24 12 24 115", "LINE 56 28 56 99", "VFILL 24 12 56 28", colour(DOOR_SEAM), "LINE 40 20 40 107",
            colour(EDGE), "LINE 56 28 56 99"]


def locked_door_face():
    return ["FRAME 11", colour(IRON), "BOX 112 40 124 60", colour(HOLE), "BOX 117 46 119 52"]


def locked_door_close_up():
    """The lock plate, its keyhole and a row of studs under the lintel (a dot pattern)."""
    return ["FRAME 12", colour(IRON), "BOX 108 36 128 64", colour(HOLE), "BOX 116 44 120 54", colour(IRON_DARK),
            "OFFSET 96 86", "PPATBOX 64 8 5 3 -OFFSET 2 1"]


def steps_up():
    e = ["FRAME 8"]
    for k in range(5):
        e += [colour(STEP if k % 2 == 0 else STEP_DARK), "BOX %d %d %d %d" % (80 + 6 * k, 2 + 10 * k, 175 - 6 * k,
                                                                            12 + 10 * k)]
    e += [colour(HOLE), "BOX 100 100 155 118", colour(EDGE), "LINE 80 12 175 12"]
    return e


def steps_down():
    e = ["FRAME 8", colour(HOLE), "BOX 84 4 171 28", colour(STEP_DARK)]
    e += ["LINE %d %d %d %d" % (90 + 6 * k, 24 - 6 * k, 165 - 6 * k, 24 - 6 * k) for k in range(4)]
    e += [colour(EDGE), "LINE 84 28 171 28"]
    return e


def oak_chest_view():
    return [colour(DOOR), "BOX 96 4 159 36", colour(LID), "BOX 100 36 155 42", colour(DOOR_SEAM),
            "LINE 96 24 159 24", "LINE 96 4 96 36", "LINE 159 4 159 36", colour(IRON), "BOX 124 16 131 28"]


def strongbox_view():
    return [colour(STEEL), "BOX 106 4 149 28", colour(STEEL_DARK), "LINE 106 16 149 16", "BOX 125 8 130 13",
            colour(IRON_DARK), "PIXELS 4 108 6 147 6 108 26 147 26"]


RAT_W, RAT_H = 64, 32
RAT_TAIL = (255, 0, 255)  # a stand-in the frame file recolours when it loads the image


def rat_image():
    """A rat facing left on black: black cells are holes the view shows through."""
    px = [[(0, 0, 0)] * RAT_W for _ in range(RAT_H)]  # top row first

    def put(x, y, c):
        if 0 <= x < RAT_W and 0 <= y < RAT_H:
            px[y][x] = c

    def ellipse(cx, cy, rx, ry, c):
        for y in range(cy - ry, cy + ry + 1):
            for x in range(cx - rx, cx + rx + 1):
                if ((x - cx) * ry) ** 2 + ((y - cy) * rx) ** 2 <= (rx * ry) ** 2:
                    put(x, y, c)

    for i in range(20):  # the tail curls up behind
        put(44 + i, 24 - (i * i) // 40, RAT_TAIL)
        put(44 + i, 25 - (i * i) // 40, RAT_TAIL)
    ellipse(34, 20, 14, 8, FUR)
    ellipse(18, 20, 8, 6, FUR)
    ellipse(14, 13, 3, 3, FUR_DARK)  # the ear
    for x in (24, 30, 40, 46):  # legs, with the gaps between them open
        for y in range(27, 31):
            put(x, y, FUR_DARK)
            put(x + 1, y, FUR_DARK)
    put(9, 21, PINK)
    put(10, 21, PINK)
    out = bytearray()
    for row in reversed(px):
        for r, g, b in row:
            out += bytes((b, g, r, 0))
    return array_file(RAT_W, RAT_H, 4, out)


def view_border():
    """The frame around the view: stone at its edges, which is all there is to see in the dark."""
    return [colour(MORTAR), "BOX 0 0 255 3", "BOX 0 124 255 127", "BOX 0 0 3 127", "BOX 252 0 255 127",
            colour(EDGE), "LINE 4 4 251 4", "LINE 4 123 251 123", "LINE 4 4 4 123", "LINE 251 4 251 123"]


def rat_view():
    # The image is written top row first, so its eye (cells 14-15, 19-20 from the top) lands at
    # rows 11-12 of the array; the stand-in colour of the tail becomes pink.
    return ["OFFSET 96 4", "IMAGE vrat.til", "ICCOLOR 200 30 30", "ICIMAGEBOX 14 11 15 12",
            "ICCOLOR %d %d %d" % PINK, "ICREPIMAGECOLOR %d %d %d" % RAT_TAIL]


def rat_view_turned():
    """The same rat facing right: the first frame's image, mirrored."""
    return ["OFFSET 96 4", "TYPE 1", "IMAGEREF 20 2"]


# The rat in the lane to the left or right, at the same depth: a lane's width farther out where
# its feet stand (an eighth of the way into the cell). The blit leaves out what falls outside
# the view, so beside the party it shows nothing.
RAT_BESIDE = 240


def rat_beside(side, turned):
    return ["OFFSET %d 4" % (96 + side * RAT_BESIDE)] + (["TYPE 1"] if turned else []) + ["IMAGEREF 20 2"]


def mirrored(entities):
    """A right-hand frame from a left-hand one: REV mirrors both ends of every line."""
    return ["REV 1 0 1 0"] + entities


# (frame ID, what it shows, its entities), in ID order.
CELLAR_FRAMES = [
    (1, "wall face", wall_face()),
    (2, "left wall", side_wall()),
    (3, "right wall", mirrored(side_wall())),
    (4, "left wall one cell on", near_face()),
    (5, "right wall one cell on", mirrored(near_face())),
    (6, "left wall's back edge", back_edge()),
    (7, "right wall's back edge", mirrored(back_edge())),
    (8, "floor and ceiling", floor_and_ceiling()),
    (9, "floor to the left", side_floor(False)),
    (10, "floor to the right", side_floor(True)),
    (11, "door", door_face()),
    (12, "door close up", door_close_up()),
    (13, "doorway", door_open()),
    (14, "locked door", locked_door_face()),
    (15, "locked door close up", locked_door_close_up()),
    (16, "steps up", steps_up()),
    (17, "steps down", steps_down()),
    (18, "oak chest", oak_chest_view()),
    (19, "strongbox", strongbox_view()),
    (20, "rat", rat_view()),
    (21, "rat turned", rat_view_turned()),
    (22, "view border", view_border()),
    (23, "rat to the left", rat_beside(-1, False)),
    (24, "rat to the left turned", rat_beside(-1, True)),
    (25, "rat to the right", rat_beside(1, False)),
    (26, "rat to the right turned", rat_beside(1, True)),
]

# Position keys (the rows of a tile): 0 ahead, 1 and 2 the walls to the left and right (and what
# stands in those lanes), 3 and 4 a wall one cell on beyond an opening, 5 and 6 the back edge of
# a side wall.
WALL_ROWS = [1, 2, 3, 4, 5, 6, 7]

def door_rows(face, close_up):
    """A door's rows: its face ahead, the wall's rows at the sides, the close-up and the doorway."""
    rows = {r: [f] for r, f in enumerate(WALL_ROWS)}
    rows.update({0: [face], 7: [close_up], 8: [13]})
    return rows


# Doors: close up when right ahead, the doorway when standing in it, else by position key.
DOOR_CONDITIONS = ["C: 7 POS 0 DIS 1", "C: 8 POS 0 DIS 0"]

# Stairs: standing on them, the party sees the floor around it, not the steps over the view.
ON_THE_STAIRS = ["C: 3 POS 0 DIS 0"]

# (tile ID, rows, frames per row, view, terrain, group, name, {row: frames}, conditions);
# the IDs are the cellar maps' cell tiles (those of the overhead set) and the objects' VTILE:
# IDs of objdefs.dat.
CELLAR_TILES = [
    (19, 7, 1, "BLOCKED", "BLOCKED", 0, "Stone wall", {r: [f] for r, f in enumerate(WALL_ROWS)}, None),
    (22, 7, 1, "UNBLOCKED", "LAND", 0, "Floor", {0: [8], 1: [9], 2: [10]}, None),
    (18, 9, 1, "BLOCKED", "LAND", 0, "Door", door_rows(11, 12), DOOR_CONDITIONS),
    (26, 9, 1, "BLOCKED", "BLOCKED", 5, "Locked door", door_rows(14, 15), DOOR_CONDITIONS),
    (30, 4, 1, "UNBLOCKED", "LAND", 0, "Stairs up", {0: [16], 1: [9], 2: [10], 3: [8]}, ON_THE_STAIRS),
    (31, 4, 1, "UNBLOCKED", "LAND", 0, "Stairs down", {0: [17], 1: [9], 2: [10], 3: [8]}, ON_THE_STAIRS),
    (40, 3, 2, "UNBLOCKED", "LAND", 0, "Giant Rat", {0: [20, 21], 1: [23, 24], 2: [25, 26]}, None),
    (87, 1, 1, "UNBLOCKED", "LAND", 0, "Oak Chest", {0: [18]}, None),
    (92, 1, 1, "UNBLOCKED", "LAND", 0, "Strongbox", {0: [19]}, None),
]


def write_vector_sets(out):
    lines = ["# The Deep Cellar's vector frames (made by scripts/make_demo_tiles.py).",
             "FS: %d" % (len(CELLAR_FRAMES) + 16)]
    for frame_id, what, entities in CELLAR_FRAMES:
        count = sum(1 for e in entities if e.split()[0].isalpha() and not e.startswith("IC"))
        lines += ["", "# %s" % what, "F: %d %d" % (frame_id, count)] + entities
    with open(os.path.join(out, "VFSET.dat"), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    with open(os.path.join(out, "vrat.til"), "wb") as f:
        f.write(rat_image())
    lines = ["# The Deep Cellar's vector tiles (made by scripts/make_demo_tiles.py).",
             "TS: %d" % (len(CELLAR_TILES) + 16)]
    for tile_id, rows, per_row, view, terrain, group, name, frames, conditions in CELLAR_TILES:
        lines += ["", 'T: %d %d %d %s %s %d "%s"' % (tile_id, rows, per_row, view, terrain, group, name)]
        lines += ["P: %d %s" % (row, " ".join(map(str, frames[row]))) for row in sorted(frames)]
        if conditions:
            lines += ["CDEF: %d POS" % len(conditions)] + conditions
    with open(os.path.join(out, "VTSET.dat"), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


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
    write_vector_sets(out)
    ids, _, _ = tile_ids()
    write_map(out, "overworld", overworld(ids))
    write_map(out, "harrowmere", harrowmere(ids))
    write_map(out, "clearing", clearing(ids))
    write_map(out, "field", field(ids))
    write_map(out, "towertop", tower_top(ids))
    write_map(out, "cellar1", cellar(CELLAR1))
    write_map(out, "cellar2", cellar(CELLAR2))
    with open(os.path.join(out, "space.til"), "wb") as f:
        f.write(space_image())
    with open(os.path.join(out, "sage.til"), "wb") as f:
        f.write(sage_portrait())
    with open(os.path.join(out, "MAPSET.dat"), "w", newline="\n") as f:
        f.write(MAPSET)
    if preview:
        write_preview(preview, frames, 32)


if __name__ == "__main__":
    main()
