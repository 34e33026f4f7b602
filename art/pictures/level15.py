"""Level 15: in a quarry, a gantry drops crates of dynamite on the bridge over the shaft."""
from kit import *

PATH, SHAFT_LEFT, SHAFT_RIGHT, BRIDGE_UNDERSIDE = 130, 375, 730, 105
DROP_X, GANTRY, SHELF, SHELF_X = 566, 690, (605, 550), 315
BRIDGE_BUTTON, SHELF_BUTTON, HOUSING = (830, 60), (915, 472), (945, 512)
SANDSTONE = Tone("#fbe0ae", "#e5b47c", "#b07c58")
HAZE = "#e9e6de"


def rock_face(outline):
    """A cliff cut back in blocks, pale and without ink, so that it reads as the distance."""
    left, bottom, right, top = bounds(outline)
    shape = polygon(crag(*outline, roughness=3), 5)

    def beds():
        for y in range(top + 10, bottom, -46):
            luck = chance(left, y)
            face = SANDSTONE.toward(luck.choice((SANDSTONE.light, COPPER.mid, CREAM.dark)), .4)
            seam = wave(left - 40, right + 40, y, 7, 52)
            yield fill(polygon([*seam, (right + 40, y - 70), (left - 40, y - 70)]), downward(*face))
            yield stroke(line(seam), SANDSTONE.dark, 2.5)
            for x, up in luck.sample(seam, 3):
                crack = [(x, up), (x + 5, up - 16), (x - 3, up - 27), (x + 2, up - 46)]
                yield [fill(polygon([*crack, (x + 20, up - 46), (x + 12, up)]), SANDSTONE.dark, .25),
                       stroke(line(crack), SANDSTONE.dark, 2)]

    return [fill(shape, SANDSTONE.mid), clipped(shape, beds(), stroke(shape, SANDSTONE.dark, 22, .25)),
            stroke(shape, BARK.mid, 2.5)]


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
    """A red crate of dynamite, 84 square."""
    frame = [post(x, -40.5, 40.5, 12, WOOD) for x in (-34.5, 34.5)]
    frame += [beam((-40.5, y), (40.5, y), 12) for y in (-34.5, 34.5)]
    return [boards(-39, -39, 39, 39, RED, 20, 2), solid(box(-32, -14, 32, 14), CREAM, outline=2),
            label(0, 0, "TNT", 25, RED.dark), frame]


def quarry():
    """The benches on either side, and the timber that carries the gantry and the shelf's drive."""
    left_cliff = [(-20, 110), (-20, 594), (186, 594), (200, 420), (290, 420), (304, 246), (352, 246),
                  (364, 110)]
    right_cliff = [(742, 110), (752, 246), (816, 246), (830, 362), (1044, 362), (1044, 110)]
    yield tinted(HAZE, .28, bush(150, 591, .6), bush(1000, 359, .6), tuft(330, 244), tuft(775, 244),
                 rock_face(left_cliff), rock_face(right_cliff), vine((846, 360), (852, 290)),
                 vine((20, 590), (14, 500), (22, 400), bloom=YELLOW), adit(110, 421), cart(240, 424),
                 trestle(40, 110, 590, GANTRY), trestle(880, 990, 358, GANTRY))
    yield [sign(915, 196, ARROW, GREEN, foot=PATH - 8), meadow(60, 340, PATH, .8, blooms=())]
    yield tinted(HAZE, .25, [[girder((x, SHELF[1] - 14), (x, GANTRY + 6), 10),
                              pulley(x, SHELF[1] - 14, 9, IRON)]
                             for x in (690, 770)])


def gantry():
    """The store of crates overhead, and the open chute that lets them fall one by one."""
    yield tinted(HAZE, .2, [placed(DROP_X + side * across, GANTRY + 49, crate(), scale=.7)
                            for side in (-1, 1) for across in (102, 164, 240)])
    yield [plank(-20, DROP_X - 60, GANTRY + 20), plank(DROP_X + 60, WIDTH + 20, GANTRY + 20)]
    yield fill(box(DROP_X - 56, GANTRY - 8, DROP_X + 56, HEIGHT + 20), downward(INK, IRON.dark, IRON.mid))
    yield [glyph(DROP_X, y, ARROW, YELLOW, angle=-90, colour=YELLOW.mid) for y in (GANTRY + 18, GANTRY + 54)]
    yield [placed(DROP_X + side * 56, GANTRY - 22, hazard_stripes(0, -9, 120, 9), angle=90)
           for side in (-1, 1)]


def shaft():
    """The dark drop under the bridge."""
    far_rim = wave(SHAFT_LEFT - 20, SHAFT_RIGHT + 20, BRIDGE_UNDERSIDE - 14, 12, 24)
    yield fill(polygon([*far_rim, (SHAFT_RIGHT + 20, 0), (SHAFT_LEFT - 20, 0)], 3),
               downward(SOIL.mid, SOIL.dark, INK, "#1c1420"))
    for x in spaced(SHAFT_LEFT + 30, SHAFT_RIGHT - 30, 36):
        tip = x + 4, chance(x).uniform(28, 62)
        yield solid(polygon([(x - 22, -8), tip, (x + 22, -8)], 2), STONE.toward(INK, .4), outline=2)


def floors():
    """The paved floor on both sides of the shaft, and the sleeves into which the bridge's halves slide."""
    for outer, edge, inward in ((-20, SHAFT_LEFT, 1), (WIDTH + 20, SHAFT_RIGHT, -1)):
        yield earth([(outer, PATH - 4), *crag((edge, PATH - 4), (edge + inward * 12, -20)), (outer, -20)],
                    SANDSTONE.toward(SOIL.mid, .55))
        joints = sorted(spaced(outer, edge, 66))
        yield [slab(left, PATH - 28, right, PATH) for left, right in zip(joints, joints[1:])]
    yield wire([BRIDGE_BUTTON, (752, BRIDGE_BUTTON[1]), (752, 90)], BLUE)
    for left in (SHAFT_LEFT - 22, SHAFT_RIGHT - 4):
        yield [gear(left + 27, 92, 19, BLUE), plate(left, 96, left + 54, PATH - 1)]
    yield mount(*BRIDGE_BUTTON)


def shelf():
    """A steel tray at the end of a thin, pale push rod, which the crates fall in front of."""
    x, y = SHELF
    yield tinted(HAZE, .25, piston((SHELF_X + 80, y), (x + 378, y), 10, 0))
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
    yield full_screen("level15_bg", quarry(), gantry(), shaft(), floors())
    yield Picture("slider15", 166, 20, girder((-81.5, 0), (81.5, 0), 17.5, BLUE))
    yield Picture("wood_slider", 762, 30, shelf(), at=SHELF)
    yield Picture("Shape15", 224, 190, shelf_drive(), at=HOUSING)
    yield Picture("tntbox", 84, 84, crate())
    yield button_picture("hbtn15", BLUE, BOTH_WAYS)
