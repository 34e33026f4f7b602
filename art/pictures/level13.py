"""Level 13: in autumn, a lift rises from a creek to a seesaw that is bolted to an old maple."""
from kit import *

PATH, STEP, LOW_PATH, CREEK = 380, 295, 235, 92
LIFT_BUTTON, PIVOT, TILT_BUTTONS = (303, 325), (610, 467), (595, 633)
LIFT_LEFT, LIFT_RIGHT = 360, 520
DRY_GRASS = Tone("#f7dd70", "#cdb548", "#94862f")
RUSSET, GOLD = AUTUMN_LEAF.toward(RED.dark, .42), AUTUMN_LEAF.toward(YELLOW.mid, .55)
HAZE = AUTUMN.sky[3]


def fallen_leaf(x, y):
    """A leaf in one of the season's colours, at any angle."""
    luck = chance(x, y)
    return leaf(x, y, luck.uniform(15, 22), luck.uniform(0, 360), luck.choice((AUTUMN_LEAF, RUSSET, GOLD)))


def pumpkin(x, y, scale=1):
    """A ripe pumpkin that lies on (x, y)."""
    lobes = [soft(disc(across, 17, 12, 17), ORANGE) for across in (-15, 15, -7, 7)]
    return placed(x, y, soft(polygon([(-3, 30), (3, 30), (7, 43), (1, 44)], 2), LEAF), lobes,
                  soft(disc(0, 17, 8, 17), ORANGE), leaf(2, 34, 16, 10), scale=scale)


def maple():
    """The tree that leans out from the step, paler than the seesaw that it carries."""
    boughs = [limb([(590, 540), (520, 600), (440, 680)], [(600, 580), (535, 622), (452, 690)]),
              limb([(610, 580), (670, 630), (724, 700)], [(626, 545), (690, 612), (738, 690)]),
              limb([(636, STEP - 6), (644, 335), (600, 410), (574, 490), (568, 590), (560, 700)],
                   [(762, STEP - 6), (722, 335), (676, 420), (644, 495), (632, 590), (636, 700)])]
    yield tinted(HAZE, .24, boughs, knothole(678, 356, 11))
    yield [foliage(*clump, RUSSET) for clump in ((410, 740, 90, 60), (590, 720, 130, 76), (730, 745, 66, 54))]
    yield [foliage(*clump, AUTUMN_LEAF)
           for clump in ((440, 684, 70, 42), (722, 690, 60, 38), (340, 752, 60, 40))]
    yield [foliage(*clump, GOLD) for clump in ((510, 752, 78, 42), (660, 762, 70, 38))]


def tilt_board():
    """The board for the two tilt buttons, wired down the trunk to the seesaw's gear."""
    x, y = TILT_BUTTONS
    yield [wire([(PIVOT[0], y), PIVOT], PURPLE), plate(PIVOT[0] - 30, 418, PIVOT[0] + 30, 470)]
    yield [gear(PIVOT[0], 436, 16), boards(x - 78, y - 42, x + 78, y + 42, rounding=24)]


def burrow(x, y):
    """A hedgehog asleep on its bed of leaves, deep in the bank."""
    den = curve([(x - 74, y), (x - 52, y + 52), (x, y + 70), (x + 54, y + 50), (x + 74, y), (x, y - 12)],
                closed=True)
    face = polygon([(x + 8, y + 30), (x + 30, y + 22), (x + 50, y + 8), (x + 8, y - 2)], 7)
    sleeper = [soft(star(x - 8, y + 12, 40, 30, 17), BARK.toward(STONE.mid, .35)), soft(face, SKIN),
               fill(disc(x + 46, y + 9, 3.4), INK), stroke(arc(x + 26, y + 16, 4, 200, 340), INK, 1.6)]
    return [fill(den, INK, .8), clipped(den, glow(x, y + 10, 90, ORANGE.mid, .6), sleeper,
                                        [fallen_leaf(across, y - 5) for across in range(x - 70, x + 70, 7)]),
            stroke(den, SOIL.dark, 5), label(x + 34, y + 40, "z", 13, CREAM.mid),
            label(x + 22, y + 54, "z", 17, CREAM.mid)]


def harvest():
    """What stands behind the snail's road."""
    yield tinted(HAZE, .3, tree(110, PATH, 1.05, RUSSET), tree(232, PATH, .68, GOLD),
                 bush(905, LOW_PATH, .7, RUSSET))
    yield tinted(HAZE, .2, pumpkin(180, PATH - 2, .8), pumpkin(290, PATH - 2, .55),
                 pumpkin(822, LOW_PATH - 2, .7))
    yield [meadow(left, right, y, tone=DRY_GRASS, blooms=()) for left, right, y in
           ((85, 355, PATH), (635, 775, STEP), (800, 925, LOW_PATH))]
    yield [mushroom(762, STEP, .7), mushroom(330, PATH, .6)]
    yield [fallen_leaf(*spot) for spot in ((330, 660), (385, 590), (290, 570), (470, 560), (745, 590),
                                           (800, 510), (850, 430), (545, 330), (570, 220), (930, 470))]


def creek():
    """The water between the banks."""
    return water(340, 780, CREEK)


def banks():
    """The high bank with the lift's button, and the two steps beyond the creek."""
    yield far_earth([*crag((630, CREEK - 20), (660, 190), (640, STEP - 12)), (800, STEP - 12),
                     (800, CREEK - 20)], SOIL.toward(HAZE, .5))
    yield [reeds(590, CREEK - 10), clipped(box(LIFT_RIGHT, 0, WIDTH, HEIGHT), creek())]
    yield earth([(-20, PATH - 2), *crag((364, PATH - 2), (362, -20), roughness=2), (-20, -20)])
    yield earth([*crag((760, -20), (738, 150), (690, 240), (627, STEP - 26), (625, STEP - 2)),
                 (784, STEP - 2), (784, LOW_PATH - 2), (1044, LOW_PATH - 2), (1044, -20)])
    for left, right, y in ((-20, 362, PATH), (786, 1044, LOW_PATH), (627, 783, STEP)):
        yield turf((left, y), (right, y), tone=DRY_GRASS)
        yield [fallen_leaf(x, y - 14) for x in spaced(left + 20, right - 20, 44)]
    yield [burrow(140, 180), wire([LIFT_BUTTON, (LIFT_BUTTON[0], 110)], BLUE), mount(*LIFT_BUTTON)]


def lift():
    """A deck on an open timber frame, with a toothed rack down its side; the origin is the deck."""
    braces = [beam((side * 50, y), (-side * 50, y - 104), 9, nailed=False)
              for y in range(-30, -750, -104) for side in (-1, 1)]
    yield tinted(HAZE, .3, rack(-66, -742, -30, 17), braces, [post(x, -760, -10, 13) for x in (-50, 53)])
    yield [plank(-65.5, 65.5, -1.5, 22, BLUE), glyph(0, -12, ARROW, BLUE, .55, angle=90)]


def lift_drive():
    """The water from which the lift rises, and the blue gear that drives its rack."""
    yield [clipped(box(LIFT_LEFT, 0, LIFT_RIGHT, HEIGHT), creek()), post(LIFT_LEFT - 2, -20, 112, 14)]
    yield [plate(272, 86, 350, 150), gear(339, 136, 36, BLUE)]


def pictures():
    """The scenery, the lift and its drive, the seesaw and the three buttons."""
    yield full_screen("level13bg", sky(AUTUMN, 270, ((130, 670, .7), (900, 440, .7)), 13), maple(),
                      tilt_board(), harvest(), banks())
    yield Picture("strais13", 134, 742, lift(), at=(0, -371))
    yield Picture("grass13", 420, 280, lift_drive(), at=(323, 36))
    yield Picture("wood13", 210, 24, plank(-103.5, 103.5, 5, 15.5),
                  [solid(box(x - 11, -10.5, x + 11, 5, 4), PURPLE) for x in (-92.5, 92.5)])
    yield Picture("circle13", 36, 36, gear(0, -2, 14, PURPLE))
    yield button_picture("btn13", BLUE, ARROW, angle=90)
    yield button_picture("next13", PURPLE, TURN, 66)
    yield button_picture("previous13", PURPLE, TURN, 66, mirrored=True)
