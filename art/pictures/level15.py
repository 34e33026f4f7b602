"""Level 15: in a quarry, a gantry drops crates of stone on the bridge over the shaft."""
from kit import *

PATH, SHAFT_LEFT, SHAFT_RIGHT, BRIDGE_UNDERSIDE = 130, 375, 730, 105
DROP_X, GANTRY, SHELF, SHELF_X = 566, 690, (605, 550), 315
BRIDGE_BUTTON, SHELF_BUTTON, HOUSING = (830, 60), (915, 472), (945, 512)
RED_ROCK, LAGOON = Tone("#ffc27e", "#e07f4e", "#9a4a58"), Tone("#a8f3e0", "#3cc6c8", "#1f8fae")
SHORE, WATERLINE = 166, 246
HAZE = "#b9b4e6"


def bench(crest, haze):
    """One step of the far quarry face under a line of points: hazy and without ink, as the distance is."""
    tone, edge = RED_ROCK.toward(HAZE, haze), crag(*crest, roughness=3)
    shape = polygon([(crest[0][0], WATERLINE), *edge, (crest[-1][0], WATERLINE)], 5)
    top = bounds(crest)[3]

    def cuts():
        for x, y in edge:
            luck = chance(x, y)
            yield fill(polygon([(x, y), (x + luck.uniform(10, 26), y), (x + 12, y - 130), (x + 3, y - 130)]),
                       luck.choice((tone.dark, tone.dark, tone.light)), luck.uniform(.1, .38))
        for drop in (26, 48, 76):
            yield stroke(curve([(x, y - drop) for x, y in edge]), tone.dark, 2.4, .3)

    return [fill(shape, ramp((0, top), (0, top - 220), *tone)),
            clipped(shape, cuts(), stroke(line(edge, 5), tone.light, 12))]


def derrick(x, y):
    """A timber crane on (x, y) that swings a block out to the left."""
    return placed(x, y, rope((0, 150), (-120, 128), 4), rope((-120, 128), (-120, 66), 4), post(0, 0, 154, 13),
                  beam((0, 24), (-124, 132), 11), beam((46, 0), (0, 100), 9, WEATHERED),
                  slab(-146, 32, -94, 68, SANDSTONE), gear(0, 26, 16), scale=.72)


def adit(x, y):
    """The timbered mouth of a tunnel whose floor is at (x, y), with the track that leaves it."""
    return [fill(box(x - 42, y, x + 42, y + 92), downward(INK, SOIL.dark)), lantern(x, y + 90, 8, .7),
            [post(x + side * 44, y, y + 96, 14) for side in (-1, 1)], plank(x - 62, x + 62, y + 104, 16),
            girder((x - 70, y), (x + 176, y), 7, IRON)]


def cart(x, y):
    """A tub of rubble whose wheels stand on (x, y)."""
    return placed(x, y, [boulder(across, 50, 14, SANDSTONE) for across in (-22, 22, 0)],
                  solid(polygon([(-34, 12), (34, 12), (42, 48), (-42, 48)], 4), IRON, outline=2),
                  girder((-45, 48), (45, 48), 9, IRON),
                  [pulley(across, 11, 11, STEEL) for across in (-20, 20)])


def crate():
    """A block of stone in a crate, 84 square, marked with a weight."""
    frame = [post(x, -40.5, 40.5, 12, WOOD) for x in (-34.5, 34.5)]
    frame += [beam((-40.5, y), (40.5, y), 12) for y in (-34.5, 34.5)]
    weight = [stroke(disc(0, 15, 6), INK, 4),
              solid(polygon([(-21, -21), (21, -21), (14, 11), (-14, 11)], 3), IRON.toward(INK, .4),
                    outline=2)]
    return [slab(-39, -39, 39, 39, STONE.toward(WHITE, .3)), weight, label(0, -6, "10t", 17, WHITE), frame]


def quarry():
    """The red benches across the lagoon, and the works on them, small with distance."""
    yield tinted(HAZE, .4, [fir(x, y, chance(x).uniform(.26, .4)) for x, y in
                            ((150, 560), (196, 548), (240, 506), (330, 470), (730, 470), (775, 478))])
    yield bench([(-20, 590), (190, 560), (250, 510), (400, 440), (610, 428), (740, 478), (1044, 520)], .5)
    yield bench([(-20, 410), (330, 410), (380, 356), (680, 350), (720, 384), (1044, 384)], .28)
    yield tinted(HAZE, .2, placed(205, 412, adit(0, 0), cart(130, 3), scale=.66), bush(420, 352, .4))
    yield bench([(-20, 322), (240, 322), (300, 282), (720, 276), (770, 306), (1044, 306)], .1)
    yield tinted(HAZE, .15, derrick(812, 304), bush(200, 320, .5, bloom=YELLOW), bush(690, 274, .4),
                 [slab(x, y, x + 34, y + 22, SANDSTONE) for x, y in ((124, 321), (140, 343), (158, 321))])


def lagoon():
    """The flooded pit between the benches and the road."""
    pool = closed_by(curve(wave(-40, WIDTH + 40, SHORE, 9, 110)), (WIDTH, WATERLINE + 2), (0, WATERLINE + 2))
    yield [stroke(curve(wave(-40, WIDTH + 40, SHORE - 4, 9, 110)), SANDSTONE.light, 12),
           fill(pool, downward(*LAGOON[::-1]))]
    yield [stroke(line([(x, y), (x + luck.uniform(10, 34), y)]), WHITE, 2.4, luck.uniform(.2, .7))
           for x, y, luck in scattered(0, SHORE + 28, WIDTH, WATERLINE - 22, 36)]
    yield [cascade(470, WATERLINE, 438, 20), yacht(690, 206, .55, RED)]


def roadside():
    """The legs that carry the gantry and the shelf's drive, and what lines the road behind the snail."""
    yield tinted(HAZE, .2, trestle(20, 84, 316, GANTRY), trestle(900, 990, 300, GANTRY))
    yield tinted(HAZE, .12, [bush(x, PATH, .8, bloom=YELLOW) for x in (130, 305, 800, 960)],
                 meadow(60, 350, PATH), meadow(760, 980, PATH))
    yield [sign(858, 196, ARROW, GREEN, foot=PATH - 8), bunting((96, GANTRY - 2), (490, GANTRY - 2), 26)]
    yield [[girder((x, SHELF[1] - 14), (x, GANTRY + 6), 10), pulley(x, SHELF[1] - 14, 9, IRON)]
           for x in (690, 770)]


def gantry():
    """The store of crates overhead, and the open chute that lets them fall one by one."""
    yield [placed(DROP_X + side * across, GANTRY + 49, crate(), scale=.7)
           for side in (-1, 1) for across in (102, 164, 240)]
    yield [plank(-20, DROP_X - 60, GANTRY + 20), plank(DROP_X + 60, WIDTH + 20, GANTRY + 20)]
    yield fill(box(DROP_X - 56, GANTRY - 8, DROP_X + 56, HEIGHT + 20), downward(INK, IRON.dark, IRON.mid))
    yield [glyph(DROP_X, y, ARROW, YELLOW, angle=-90, colour=YELLOW.mid) for y in (GANTRY + 18, GANTRY + 54)]
    yield [placed(DROP_X + side * 56, GANTRY - 22, hazard_stripes(0, -9, 120, 9), angle=90)
           for side in (-1, 1)]


def shaft():
    """The dark drop under the bridge."""
    far_rim = wave(SHAFT_LEFT - 20, SHAFT_RIGHT + 20, BRIDGE_UNDERSIDE - 1, 3, 24)
    yield fill(polygon([*far_rim, (SHAFT_RIGHT + 20, 0), (SHAFT_LEFT - 20, 0)], 3),
               downward(SOIL.mid, SOIL.dark, INK, "#1c1420"))
    yield [spike(x, -8, 22, chance(x).uniform(36, 70), STONE.toward(INK, .3))
           for x in spaced(SHAFT_LEFT + 30, SHAFT_RIGHT - 30, 36)]


def floors():
    """The paved floor on both sides of the shaft, and the sleeves into which the bridge's halves slide."""
    for outer, edge, inward in ((-20, SHAFT_LEFT, 1), (WIDTH + 20, SHAFT_RIGHT, -1)):
        yield earth([(outer, PATH - 4), *crag((edge, PATH - 4), (edge + inward * 12, -20)), (outer, -20)])
        yield coping(*sorted((outer, edge)), PATH, 28, SANDSTONE)
    yield wire([BRIDGE_BUTTON, (752, BRIDGE_BUTTON[1]), (752, 90)], BLUE)
    for left in (SHAFT_LEFT - 22, SHAFT_RIGHT - 4):
        yield [gear(left + 27, 92, 19, BLUE), plate(left, 96, left + 54, PATH - 1)]
    yield mount(*BRIDGE_BUTTON)


def shelf():
    """A steel tray at the end of a thin push rod, which the crates fall in front of."""
    x, y = SHELF
    yield piston((SHELF_X + 80, y), (x + 378, y), 10, 0)
    yield [girder((SHELF_X - 89, y), (SHELF_X + 89, y), 24, BLUE),
           hazard_stripes(SHELF_X - 62, y - 6, SHELF_X + 62, y + 6)]


def shelf_drive():
    """The engine that pushes and pulls the rod, with a seat for its button."""
    x, y = SHELF_BUTTON
    yield [solid(box(836, SHELF[1] - 14, 870, SHELF[1] + 14, 4), polished(BRASS)),
           plate(858, 420, 1034, 586, COPPER)]
    yield [hazard_stripes(960, 432, 1034, 448), solid(disc(994, 474, 15), CREAM),
           stroke(line([(994, 474), (1002, 482)]), RED.dark, 2.5)]
    yield [gear(1000, 520, 22), gear(962, 546, 32, BLUE),
           wire([(x - 18, y), (x - 18, 548), (934, 548)], BLUE), mount(x, y)]


def pictures():
    """The scenery, a half of the bridge behind it, the shelf and its drive, a crate and a button."""
    yield full_screen("level15_bg", quarry(), lagoon(), roadside(), gantry(), shaft(), floors())
    yield Picture("slider15", 166, 20, girder((-81.5, 0), (81.5, 0), 17.5, BLUE))
    yield Picture("wood_slider", 762, 30, shelf(), at=SHELF)
    yield Picture("Shape15", 224, 190, shelf_drive(), at=HOUSING)
    yield Picture("tntbox", 84, 84, crate())
    yield button_picture("hbtn15", BLUE, BOTH_WAYS)
