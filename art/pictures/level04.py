"""Level 4: at dawn, a loggers' loft drops its stakes into the gorge below a waterfall."""
from kit import *

LEFT_BANK, RIGHT_BANK, GORGE_LEFT, GORGE_RIGHT, RIVER = 328, 337, 355, 717, 62
LOFT_LEFT, LOFT_RIGHT, LOFT_FLOOR, RAIL = 380, 720, 594, 552
TRAPDOOR_BUTTON = (725, 650)
CLIFF = SOIL.toward(PURPLE.dark, .18)
MIST = DAWN.sky[2]


def sunrise(x, y):
    """The low sun with its rays."""
    return [clipped(rays(x, y, 520, range(-4, 180, 22)), glow(x, y, 480, SUNLIGHT, .7)),
            glow(x, y, 190, SUNLIGHT, 1), fill(disc(x, y, 52), downward(WHITE, YELLOW.light))]


def waterfall():
    """The far end of the gorge, which darkens toward the river."""
    rock = Tone("#c9abc9", "#8c76ab", "#40386b")
    for brink, shade in (([(300, 290), (430, 272), (500, 250), (590, 250), (660, 276), (780, 296)], 0),
                         ([(300, 310), (400, 280), (428, 180), (470, 20)], .25),
                         ([(620, 20), (650, 170), (680, 286), (780, 316)], .25)):
        shape = polygon([(brink[0][0], 0), *crag(*brink), (brink[-1][0], 0)], 8)
        strata = [stroke(curve(wave(280, 800, y, 7, 60)), rock.dark, 3, .2) for y in range(40, 290, 36)]
        yield [fill(shape, downward(*rock.toward(rock.dark, shade))), clipped(shape, strata)]
    yield cascade(545, RIVER + 12, 254, 37)


def log_pile(x, y, rows):
    """Sawn logs seen end-on, stacked on (x, y)."""
    return [placed(x + (column - (rows - row - 1) / 2) * 26, y + 13 + row * 22, soft(disc(0, 0, 13), BARK),
                   fill(disc(0, 0, 10), WOOD.light), stroke(disc(0, 0, 6) + disc(0, 0, 2), WOOD.dark, 1))
            for row in range(rows) for column in range(rows - row)]


def woods():
    """The trees, the timber and the loft's legs, all behind the road."""
    yield tinted(MIST, .5, fir(165, LEFT_BANK, .7), fir(925, RIGHT_BANK, .75))
    yield tinted(MIST, .18, fir(70, LEFT_BANK, 1.35), fir(1000, RIGHT_BANK, 1.25))
    yield tinted(MIST, .4, trestle(232, 326, LEFT_BANK - 10, RAIL + 6),
                 trestle(774, 868, RIGHT_BANK - 10, RAIL + 6),
                 log_pile(168, LEFT_BANK, 3), log_pile(922, RIGHT_BANK, 2))


def shed():
    """The loft's left wing, about the loft's middle: a lean-to over the rail that takes a trapdoor half."""
    eave, ridge = (-345, 672), (-170, 772)
    yield boards(-310, RAIL, -176, LOFT_FLOOR + 6, BARK.toward(INK, .35), rounding=2)
    yield clipped(polygon([(-345, LOFT_FLOOR), eave, ridge, (-170, LOFT_FLOOR)]),
                  boards(-312, LOFT_FLOOR + 3, -170, 790, RED.toward(BARK.mid, .45), 26, 2))
    yield [beam(eave, ridge, 20, TEAL.toward(BARK.dark, .35)), post(-176, LOFT_FLOOR + 2, 790)]
    yield [girder((-362, RAIL - 6), (-172, RAIL - 6), 14, IRON), lantern(-350, RAIL - 12, 8, .8)]
    yield [pulley(x, RAIL + 1, 9, ORANGE) for x in range(-345, -180, 40)]


def loft():
    """The store of stakes between its two wings, and the orange drive of its trapdoor."""
    middle, (x, y) = (LOFT_LEFT + LOFT_RIGHT) / 2, TRAPDOOR_BUTTON
    yield boards(LOFT_LEFT, LOFT_FLOOR, LOFT_RIGHT, 790, BARK.toward(INK, .55), 36, 2)
    yield placed(middle, 0, both_sides(shed()))
    yield [lit_window(305, 668), gear(345, 612, 21, ORANGE)]
    yield [wire([(x, y + 8), (812, y + 8), (812, 612)], ORANGE), gear(812, 612, 21, ORANGE), mount(x, y)]


def gorge():
    """The river with its sharp rocks, between the two banks."""
    for x, height in ((392, 62), (440, 38), (630, 44), (676, 70)):
        tooth = polygon([(x - 30, 20), (x - 12, RIVER + height * .5), (x, RIVER + height), (x + 30, 20)], 3)
        yield soft(tooth, IRON, fill(box(x, 0, x + 30, 200), INK, .25))
    yield water(330, 740, RIVER, tone=WATER.toward(PURPLE.dark, .3))
    yield [meadow(85, 340, LEFT_BANK), meadow(765, 970, RIGHT_BANK)]
    yield earth([(-20, LEFT_BANK - 2), *crag((GORGE_LEFT, LEFT_BANK - 2), (348, 260), (305, 170), (335, -20)),
                 (-20, -20)], CLIFF)
    yield earth([(1044, RIGHT_BANK - 2), (756, RIGHT_BANK - 2),
                 *crag((GORGE_RIGHT, 325), (728, 255), (770, 160), (740, -20)), (1044, -20)], CLIFF)
    yield [turf((-20, LEFT_BANK), (GORGE_LEFT, LEFT_BANK)),
           turf((GORGE_RIGHT, 327), (745, RIGHT_BANK), (1044, RIGHT_BANK))]
    yield [vine((330, 310), (322, 220), bloom=PINK), vine((756, 316), (764, 240), bloom=DAISY)]


def trapdoor():
    """The left half of the trapdoor, with an arrow for the way it slides."""
    return [plank(-91.5, 91.5, 14.5, 29), hazard_stripes(62, -14.5, 91.5, 14.5, ORANGE),
            girder((-91.5, 10), (62, 10), 9, ORANGE), glyph(-10, -4, ARROW, ORANGE, .6, mirrored=True)]


def stake():
    """One of the tall stakes, with the cap on which the snail walks."""
    return [post(0, -219, 212, 17, WOOD), [girder((-9, y), (9, y), 8, IRON) for y in (-170, 170)],
            solid(box(-12, 208, 12, 220, 3), WOOD, outline=2.4)]


def pictures():
    """The dawn, the scenery, the trapdoor's halves and a stake."""
    yield full_screen("level4bg1", sky(DAWN, 250, ((110, 690, .8), (940, 700, .7)), seed=4),
                      sunrise(480, 462), waterfall(), birds((610, 490), (650, 508), (672, 474)))
    yield full_screen("level4bg2", woods(), loft(), gorge(), shell_sign(158, 190))
    yield Picture("slide4_1", 186, 32, trapdoor())
    yield Picture("slide4_2", 186, 32, placed(0, 0, trapdoor(), mirrored=True))
    yield Picture("woodfall4", 28, 444, stake())
