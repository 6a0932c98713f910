#!/usr/bin/env python3
"""Writes the demo scenario's tiles and maps: frame images drawn here from simple shapes
(32 x 32 for the overhead view, 8 x 8 for the view map), TILESET.dat and VMTILESET.dat, the
map cell files and MAPSET.dat. The tiles of the map objects (the town, the boat, creatures,
items) show the object over its usual ground: the overlay replaces the cell's own tile.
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
    img = grass(19)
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
    img = wood_floor()
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (-1, -2), (1, 2)):
        img.line(16, 16, 16 + dx * 12, 16 + dy * 6 + (4 if dy == 0 else 0), BLACK)
    img.disc(16, 19, 6, (40, 30, 35))
    img.disc(16, 11, 4, (60, 45, 50))
    for x in (14, 16, 18):
        img.put(x, 10, (220, 40, 40))
    return img


def town_guard():
    img = figure(cobbles, GUARD_RED)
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
    img = figure(cobbles, ROBE)
    img.triangle(15, 12, 8, 30, ROBE)  # long robe
    img.triangle(15, 18, 4, 30, ROBE_DARK)
    img.disc(15, 8, 4, SKIN)
    img.box(12, 10, 18, 13, (225, 225, 225))  # beard
    img.line(5, 4, 5, 30, (200, 190, 160))  # pale staff
    return img


def boatwright():
    img = figure(grass, (40, 75, 110))  # a smock of sailcloth
    img.box(11, 3, 19, 4, WOOD_DARK)  # tarred cap
    img.line(23, 12, 27, 24, WOOD)  # mallet
    img.box(25, 8, 30, 12, WOOD_DARK)
    return img


def gold_coins():
    img = grass(23)
    for cx, cy in ((12, 20), (19, 21), (15, 16), (22, 15), (9, 14), (16, 24)):
        img.ellipse(cx, cy, 4, 3, GOLD_DARK)
        img.ellipse(cx, cy - 1, 4, 3, GOLD)
    return img


def rations():
    img = grass(29)
    img.ellipse(14, 18, 9, 5, (200, 150, 80))  # loaf
    img.ellipse(14, 17, 7, 3, (225, 180, 110))
    img.triangle(24, 14, 5, 24, (240, 210, 90))  # cheese
    return img


def short_sword():
    img = grass(31)
    img.line(8, 24, 23, 9, STEEL)
    img.line(9, 24, 24, 9, STEEL_DARK)
    img.line(5, 21, 11, 27, GOLD_DARK)  # cross-guard
    img.line(4, 28, 7, 25, WOOD_DARK)
    return img


def leather_armour():
    img = grass(37)
    img.box(9, 8, 22, 26, LEATHER)
    img.box(5, 8, 8, 16, LEATHER)
    img.box(23, 8, 26, 16, LEATHER)
    img.box(13, 8, 18, 11, GRASS)  # neck
    for y in (14, 19, 24):
        img.box(9, y, 22, y, WOOD_DARK)
    return img


def wooden_shield():
    img = grass(41)
    img.disc(16, 16, 11, WOOD_DARK)
    img.disc(16, 16, 10, WOOD)
    img.disc(16, 16, 3, STEEL)
    return img


def torch():
    img = grass(43)
    img.line(10, 27, 19, 12, WOOD_DARK)
    img.line(11, 27, 20, 12, WOOD_DARK)
    img.disc(21, 9, 5, FLAME)
    img.disc(21, 9, 2, FLAME_CORE)
    return img


def cellar_key():
    img = grass(47)
    img.disc(10, 16, 5, (150, 70, 40))
    img.disc(10, 16, 2, GRASS)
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
    img = grass(53)
    img.disc(16, 18, 7, STEEL)
    img.disc(16, 18, 4, GRASS)
    img.disc(16, 10, 3, GREEN_STONE)
    return img


def scroll_of_light():
    img = grass(59)
    img.box(8, 10, 23, 22, PAPER)
    img.box(6, 9, 8, 23, (200, 185, 150))
    img.box(23, 9, 25, 23, (200, 185, 150))
    for y in (13, 16, 19):
        img.box(11, y, 20, y, GLOW)
    return img


def skyship_fuel():
    img = grass(61)
    img.disc(16, 21, 7, (70, 120, 160))
    img.disc(16, 21, 5, GLOW)
    img.box(14, 8, 17, 14, (70, 120, 160))
    img.box(13, 6, 18, 8, WOOD_DARK)  # stopper
    return img


def arrows():
    img = grass(67)
    for y in (10, 16, 22):
        img.line(6, y, 25, y, WOOD)
        img.line(26, y, 22, y - 3, STEEL)
        img.line(26, y, 22, y + 3, STEEL)
        img.line(22, y - 3, 22, y + 3, STEEL)
        img.line(6, y, 3, y - 2, WHITE)
        img.line(6, y, 3, y + 2, WHITE)
    return img


def short_bow():
    img = grass(71)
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


def warrior():
    """The player's figure as a warrior: mail, a round shield and a sword."""
    img = figure(grass, STEEL_DARK)
    img.box(12, 14, 19, 21, STEEL)  # mail shirt
    img.box(11, 3, 19, 5, STEEL)  # helmet
    img.disc(6, 18, 5, WOOD)  # shield on the left arm
    img.disc(6, 18, 2, STEEL)
    img.line(25, 6, 25, 20, STEEL)  # sword raised in the right hand
    img.line(23, 20, 27, 20, GOLD_DARK)
    return img


def mage():
    """The player's figure as a mage: a long robe, a pointed hat and a glowing staff."""
    img = figure(grass, ROBE)
    img.triangle(15, 12, 8, 30, ROBE)
    img.triangle(15, 0, 5, 5, ROBE_DARK)  # hat
    img.line(26, 4, 26, 30, WOOD)
    img.disc(26, 4, 2, GLOW)
    return img


def skyship():
    img = landing_field()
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


# (frame makers, view word, terrain word, name[, tile ID[, tile group]]). A frame's ID is its
# list position over all tiles, counted from 1; a tile's ID is the one given, else the ID of
# its first frame. The group links a tile to the effect of that ID (the locked doors', the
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
    ([road], "UNBLOCKED", "LAND", "Road"),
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
    ([giant_rat], "UNBLOCKED", "LAND", "Giant Rat", 40),
    ([cellar_spider], "UNBLOCKED", "LAND", "Cellar Spider", 41),
    ([town_guard], "UNBLOCKED", "LAND", "Town Guard", 42),
    ([merchant], "UNBLOCKED", "LAND", "Merchant", 43),
    ([old_sage], "UNBLOCKED", "LAND", "Old Sage", 44),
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
    ([boatwright], "UNBLOCKED", "LAND", "Boatwright", 47),
    # The character classes' tiles (classes.dat): the party is drawn with its class's.
    ([warrior], "UNBLOCKED", "LAND", "Warrior", 100),
    ([mage], "UNBLOCKED", "LAND", "Mage", 101),
    # Group 5: the tiles of the locked doors.
    ([locked_door], "BLOCKED", "BLOCKED", "Locked door", 26, 5),
    ([skyship], "UNBLOCKED", "ALL", "Skyship", 23),
    ([ladder], "UNBLOCKED", "LAND", "Ladder", 25, 12),
    # Group 4: a counter, across which TALK reaches the one behind it.
    ([counter], "UNBLOCKED", "BLOCKED", "Counter", 24, 4),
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
        lines.append('T: %d %s ; %s %s %d "%s"' % (ids[name], frame_words, view, terrain, group, name))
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
    # The town (20,29), the cellar entrance (42,15) and the boat (12,30) are map objects of
    # map1.dat: their cells keep the ground beneath them.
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
        cells[y][10] = t["Road"]
    for x1, y1, x2, y2 in ((3, 2, 5, 4), (15, 7, 17, 9)):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                cells[y][x] = t["Hills"]
    return w, h, cells


def tower_top(t):
    """Map 5: the tower's upper floor, walled, with the ladder down in the middle."""
    w = h = 7
    cells = [[t["Wall"]] * w for _ in range(h)]
    for y in range(1, h - 1):
        for x in range(1, w - 1):
            cells[y][x] = t["Floor"]
    cells[3][3] = t["Ladder"]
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
# Harrowmere's edges lead out onto the road below its tile on the overworld: its exit map
# (map2.dat) is the town tile, and the border adds one row down.
M: 1 overworld ; 20 30 2
B: ALL ; WRAP ; WRAP

M: 2 harrowmere ; 15 20 0
B: ALL ; FILL 1 ; EXIT 1 0 1 2
BMESSAGE: You leave Harrowmere.

# The Old Tower's upper floor: its ladder leads down to the overworld.
M: 5 towertop ; 3 4 0
B: ALL ; FILL 19
UDB: D
UDBMAP: 1

# Zoom maps: fights are fought here and left over any edge.
M: 10 clearing ; 10 10 0
B: ALL ; FILL 6 ; EXIT

M: 11 field ; 10 10 0
B: ALL ; FILL 1 ; EXIT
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
    ids, _, _ = tile_ids()
    write_map(out, "overworld", overworld(ids))
    write_map(out, "harrowmere", harrowmere(ids))
    write_map(out, "clearing", clearing(ids))
    write_map(out, "field", field(ids))
    write_map(out, "towertop", tower_top(ids))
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
