"""Level 3: a lift climbs the ravine of a beekeeper's orchard; the low road ends in somebody's lair."""
from kit import *

LEFT_BANK, RIGHT_BANK, LOW_ROAD = 475, 555, 125
SHAFT_LEFT, SHAFT_RIGHT, LIFT_BUTTON, DRIVE = 375, 677, (835, 300), (706, 300)
LIFT_WIDTH, LIFT_HEIGHT = 296, 862
# The underside of the right bank, high enough for a snail that steps off the lift too early.
LAIR_ROOF = (SHAFT_RIGHT, RIGHT_BANK - 24), (790, 516), (900, 484), (980, 440), (1044, 370)
STRAW = HEMP.toward(YELLOW.dark, .35)
THORN = PURPLE.toward(INK, .5)
HAZE = DAY.sky[2]


def apple(x, y):
    """A ripe apple."""
    return [soft(disc(x, y, 8.5, 8), RED, fill(disc(x - 3, y + 3, 2.4), WHITE, .7)), leaf(x, y + 7, 8, 50)]


def apple_tree(x, y, scale):
    """A tree in fruit that stands on (x, y)."""
    fruit = ((-70, 160), (-38, 180), (-22, 140), (-14, 214), (24, 198), (22, 150), (58, 176), (76, 150))
    return placed(x, y, tree(0, 0), [apple(*spot) for spot in fruit], scale=scale)


def skep(x, y):
    """A straw beehive on a stool that stands on (x, y)."""
    coils = [soft(box(-half, up, half, up + 13, 7), STRAW)
             for half, up in ((10, 66), (19, 57), (25, 47), (28, 36), (29, 25))]
    return placed(x, y, [soft(box(side - 3, 0, side + 3, 22), WEATHERED) for side in (-22, 22)],
                  soft(box(-34, 19, 34, 26, 3), WEATHERED), coils, fill(disc(0, 33, 6), INK))


def bee(x, y):
    """A bee in flight."""
    stripes = stroke(line([(-4, -6), (-4, 6)]) + line([(1, -6), (1, 6)]), INK, 2.4)
    return placed(x, y, soft(disc(-3, 8, 3.5, 5) + disc(3, 8, 3, 4.5), DAISY, outline=.8),
                  soft(disc(0, 0, 9, 6), YELLOW, stripes, fill(disc(5.5, 1, 1.1), INK)),
                  angle=chance(x).uniform(-20, 20), mirrored=x % 2)


def orchard():
    """Trees and hives behind both roads."""
    yield tinted(HAZE, .35, apple_tree(292, LEFT_BANK, .72), apple_tree(930, RIGHT_BANK, .66))
    yield tinted(HAZE, .12, apple_tree(130, LEFT_BANK, 1.1), apple_tree(790, RIGHT_BANK, .82),
                 skep(228, LEFT_BANK), skep(868, RIGHT_BANK))
    yield [meadow(80, 360, LEFT_BANK), meadow(700, 980, RIGHT_BANK)]
    yield [bee(*spot) for spot in ((270, 575), (335, 548), (404, 610), (905, 640), (661, 668))]


def honey_pot(x, y, scale=1):
    """A jar of honey under a checked cloth, standing on (x, y)."""
    return placed(x, y, soft(box(-14, 0, 14, 30, 9), ORANGE, fill(disc(0, 13, 8, 6), CREAM.light)),
                  soft(polygon([(-15, 24), (15, 24), (11, 35), (-11, 35)], 3), RED), scale=scale)


def larder(x, y):
    """A mole's honey store in the bank, whose floor is at (x, y)."""
    room = curve([(-112, 6), (-96, 88), (0, 128), (96, 88), (112, 6), (0, -4)], closed=True)
    fur = IRON.toward(PURPLE.dark, .15)
    mole = [soft(disc(0, 27, 26, 31), fur, fill(disc(5, 16, 15, 17), fur.light)),
            soft(disc(24, 37, 7, 5) + disc(22, 18, 7, 5), PINK),
            stroke(arc(3, 45, 4, 200, 340) + arc(15, 46, 3.5, 200, 340) + arc(12, 34, 6, 220, 310), INK, 1.6)]
    return placed(x, y, soft(room, SOIL.toward(INK, .4), lantern(-6, 128, 10, .75), placed(-52, 0, mole),
                             honey_pot(-6, 0, .9), honey_pot(44, 0), honey_pot(76, 0), honey_pot(60, 34),
                             outline=3))


def bramble(*points):
    """A thorny stem along a line of points."""
    thorns = [placed(*spot, fill(polygon([(-4, 0), (4, 0), (0, 13)]), THORN.light),
                     angle=heading(spot, onward) + 180 * index)
              for index, (spot, onward) in enumerate(zip(dotted(points, 14), dotted(points, 14)[1:]))]
    return [thorns, cord(line(points, 20), THORN, 4, 1.2)]


def cavern():
    """The dim back of the cave under the right bank, with its dripstones and glow-worms."""
    rock = SOIL.toward(THORN.dark, .55)
    mouth = crag((SHAFT_RIGHT + 4, LOW_ROAD - 10), (SHAFT_RIGHT + 4, RIGHT_BANK - 10), roughness=3)
    yield far_earth([*mouth, (1044, RIGHT_BANK - 10), (1044, LOW_ROAD - 10)], rock)
    depths = outward(*(("#160f1c", share) for share in (1, .95, .75, .35, 0)))
    yield clipped(box(SHAFT_RIGHT + 6, LOW_ROAD - 10, WIDTH, RIGHT_BANK), fill(disc(990, 190, 350), depths))
    for x, y in dotted(LAIR_ROOF, 30)[1:]:
        tip = x + 2, y - chance(x).uniform(24, 70)
        yield fill(polygon([(x - 15, y + 20), (x + 15, y + 20), tip], 3), downward(rock.dark, rock.light))
    yield fireflies((742, 420), (800, 385), (872, 398), (948, 366), (990, 296))


def lair():
    """What waits at the end of the low road."""
    yield [bramble((790, 120), (812, 170), (786, 226)),
           bramble((890, 120), (850, 165), (878, 204), (862, 240))]
    eye = [glow(20, 0, 30, RED.mid, .6), fill("M6 -4L35 10Q34 -14 6 -4Z", YELLOW.mid),
           fill(disc(22, -1, 2, 5), INK)]
    fangs = "".join(polygon([(x - 5, -24), (x + 5, -24), (x, -34 - x / 3)]) for x in (5, 16, 27))
    yield placed(962, 196, both_sides(eye, fill(fangs, CREAM.mid)))
    yield sign(735, 190, CROSS, RED, foot=LOW_ROAD - 6)


def banks():
    """The two sides of the ravine, and the floor of the low road."""
    yield [ground(-20, SHAFT_LEFT, LEFT_BANK), larder(180, 215)]
    yield ground(SHAFT_RIGHT, 1044, LOW_ROAD, grass=GRASS.toward(THORN.dark, .55))
    yield earth([(1044, RIGHT_BANK - 2), (SHAFT_RIGHT, RIGHT_BANK - 2), *crag(*LAIR_ROOF, roughness=3)])
    yield turf((SHAFT_RIGHT, RIGHT_BANK), (1044, RIGHT_BANK))
    yield [vine((350, 458), (344, 350), bloom=DAISY), vine((960, 538), (966, 470), bloom=PINK),
           vine((40, 458), (46, 390))]


def lift_drive():
    """The guide rail, and on the cave's back wall the blue gear that the blue button turns."""
    yield tinted(HAZE, .3, girder((SHAFT_LEFT + 10, -20), (SHAFT_LEFT + 10, LEFT_BANK - 8), 14))
    yield tinted(THORN.mid, .3, wire([LIFT_BUTTON, DRIVE], BLUE), gear(*DRIVE, 38, BLUE))
    yield [mount(*LIFT_BUTTON), sign(920, 300, ARROW, BLUE, angle=90)]


def lift():
    """A timber tower with a toothed rack, hanging down from its deck at the height 0."""
    half = LIFT_WIDTH / 2 - 1.5
    yield rack(half - 14, -LIFT_HEIGHT, -40, 20)
    yield [piston((0, -LIFT_HEIGHT), (0, -30), 34, 0), trestle(-half + 28, half - 24, -LIFT_HEIGHT, -24)]
    yield [girder((-half + 4, -31), (half - 4, -31), 20, BLUE), plank(-half, half, -1.5)]


def pictures():
    """The scenery and the lift."""
    yield full_screen("level3_bg", orchard(), water(SHAFT_LEFT, SHAFT_RIGHT, 60), cavern(), lair(),
                      banks(), lift_drive(), shell_sign(186, 146))
    yield Picture("level_strais1", LIFT_WIDTH, LIFT_HEIGHT, lift(), at=(0, -LIFT_HEIGHT / 2))
