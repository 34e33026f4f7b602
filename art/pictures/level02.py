"""Level 2: a drawbridge crosses the smith's glowing forge, and two turntables lead down through the ruin."""
from kit import *

TOP_ROAD, HEARTH, RIGHT_LEDGE, MIDDLE_ROAD, LEFT_LEDGE, FLOOR = 480, 415, 320, 268, 167, 108
END_WALL, STOP = 990, 15
HINGE, BRIDGE_LENGTH, PLATE_X = (766, 480), 234, 400
UPPER_TABLE, LOWER_TABLE, UPPER_BUTTON, LOWER_BUTTON = (903, 322), (150, 114), (995, 427), (230, 40)
BRICK = COPPER.toward(RED.dark, .3)
OLD_BRICK, LIMESTONE = Tone("#e99a68", "#c66a48", "#86403c"), SANDSTONE.toward(CREAM.light, .35)
SHADE, HAZE = "#a8607c", DAY.sky[2]


def horseshoe(x, y):
    """The smith's lucky sign."""
    return [cord(arc(x, y, 13, 130, 410), STEEL, 6, 1.5),
            [fill(disc(*polar(x, y, 13, angle), 1.1), INK) for angle in range(150, 400, 48)]]


def smithy():
    """The half-timbered cottage behind the top road."""
    gable = polygon([(135, TOP_ROAD), (345, TOP_ROAD), (345, 610), (240, 700), (135, 610)])
    timbers = line([(135, 606), (345, 606)]) + line([(185, 606), (240, 668), (295, 606)])
    timbers += "".join(line([(x, TOP_ROAD), (x, 606)]) for x in (141, 236, 339))
    door = polygon([(256, 440), (320, 440), (320, 584), (256, 584)], 30)
    yield [fill(puff(x, y, size * 1.3, size, size), WHITE, .8)
           for x, y, size in ((316, 730, 11), (342, 745, 14), (382, 754, 17))]
    yield [wall(292, 630, 326, 704, BRICK), slab(286, 700, 332, 714)]
    yield solid(gable, CREAM, stroke(timbers, BARK.mid, 10), lit_window(188, 552, 1.15),
                solid(door, TEAL, [stroke(line([(x, 470), (x, 590)]), TEAL.dark, 1.6) for x in (277, 299)],
                      rivet(310, 522), outline=2), outline=2)
    for eave, ridge in (((112, 598), (244, 710)), ((368, 598), (236, 710))):
        yield [placed(*between(eave, ridge, share), solid(box(-15, -11, 15, 11, 7), BRICK, outline=2),
                      angle=heading(*sorted((eave, ridge)))) for share in spaced(.04, .96, .13)]
    yield horseshoe(240, 632)


def grove():
    """The trees and the far aqueduct that are seen through the arches."""
    yield tinted(HAZE, .45, arcade(range(-30, 1100, 74), FLOOR, 226, SANDSTONE.toward(CLAY.mid, .4), 9))
    yield tinted(HAZE, .36, tree(205, FLOOR, 1.02), tree(468, FLOOR, 1), tree(672, FLOOR, .9),
                 tree(880, FLOOR, 1.2), [bush(x, FLOOR, .9, bloom=YELLOW) for x in range(90, 1000, 130)])


def ruin():
    """The shaded brick arches that carry the roads, hung with roses."""
    yield tinted(SHADE, .36, arcade((26, 330), FLOOR - 10, 460, OLD_BRICK, 46),
                 arcade((574, 760), 250, 395, OLD_BRICK, 22), wall(750, 390, 782, 476, OLD_BRICK),
                 arcade((398, 524, 650, 776), FLOOR - 10, 250, OLD_BRICK, 20),
                 arcade((818, 960, 1102), FLOOR - 10, 296, OLD_BRICK, 22),
                 beam((370, 380), (450, 456), 14, WEATHERED))
    yield [vine((46, 250), (38, 330), (70, 440), bloom=YELLOW), vine((110, 446), (104, 380)),
           vine((335, 280), (318, 370), (340, 440), (270, 436), bloom=PINK), lantern(178, 440, 26, .9)]
    yield birds((590, 730), (626, 748), (880, 700))


def bellows(x, y):
    """Leather bellows whose nozzle points right, to (x, y)."""
    folds = [(-108, 20), (-99, 12), (-110, 6), (-100, 0), (-110, -6), (-99, -12), (-108, -20)]
    pleats = stroke("".join(line([fold, (-26, 0)]) for fold in folds[1::2]), INK, 1.4, .6)
    return placed(x, y, chain((-70, 12), (-70, 40), 10),
                  solid(polygon([*folds, (-26, -6), (-26, 6)]), BARK, pleats, outline=2),
                  [beam((-122, side * 23), (-24, side * 6), 7, nailed=False) for side in (-1, 1)],
                  solid(polygon([(-30, -9), (4, -4), (4, 4), (-30, 9)], 2), BRASS, outline=2))


def forge():
    """The bed of live coals under the gap, from which the sparks fly."""
    yield [bellows(546, 420), wall(540, 390, 760, 458, BRICK.toward(INK, .7))]
    yield [glow(x, HEARTH + 8, 62, ORANGE.mid, .85) for x in range(585, 740, 45)]
    yield [flame(x, HEARTH - 2, chance(x).uniform(24, 44)) for x in range(568, 740, 21)]
    yield [boulder(x, HEARTH - 6, 9, Tone(YELLOW.mid, RED.mid, INK)) for x in range(560, 745, 15)]
    yield [wall(536, 378, 764, 406, BRICK), hazard_stripes(532, 396, 768, 408)]


def ledge(left, right, top, depth):
    """A bright course of blocks to be walked on, and the shadow that lifts it off the ruin."""
    return [shadow(box(left + 4, top - depth, right - 6, top - 6), 7, 3, .45),
            coping(left, right, top, depth, LIMESTONE)]


def roads():
    """Every surface and wall that the snail meets, from the top down."""
    yield [meadow(85, 340, TOP_ROAD, .8), meadow(455, 520, TOP_ROAD, .8), ledge(-20, 535, TOP_ROAD, 34),
           turf((-20, TOP_ROAD), (340, TOP_ROAD), roots=False)]
    yield [wall(END_WALL, 286, 1044, 500, LIMESTONE), bush(1022, 500, .55, bloom=PINK),
           ledge(800, 1044, RIGHT_LEDGE, 36), buffer(END_WALL, RIGHT_LEDGE, 400)]
    yield [meadow(370, 770, MIDDLE_ROAD, .7), ledge(345, 795, MIDDLE_ROAD, 34),
           turf((348, MIDDLE_ROAD), (792, MIDDLE_ROAD), roots=False),
           vine((526, 232), (522, 160), bloom=PINK), vine((790, 232), (796, 150), bloom=DAISY)]
    yield [wall(-20, FLOOR - 10, STOP, 240, LIMESTONE), slab(-20, 236, STOP + 3, 254, LIMESTONE),
           buffer(STOP - 11, 168, 234), tuft(32, FLOOR, 1.6)]
    yield [wall(50, FLOOR - 10, 272, LEFT_LEDGE - 20, SANDSTONE), ledge(50, 272, LEFT_LEDGE, 26)]
    yield [meadow(300, 910, FLOOR), mushroom(570, FLOOR, .8), ground(-20, 1044, FLOOR)]


def controls():
    """The wires from the plate to the bridge's hinge and from each button to its turntable."""
    yield wire([(PLATE_X, TOP_ROAD - 4), (PLATE_X, 386), (HINGE[0] + 6, 386), (HINGE[0] + 6, 470)], RED)
    yield gear(HINGE[0], HINGE[1] - 14, 19, RED)
    yield [wire([(1018, 410), (1018, 297), (UPPER_TABLE[0], 297)], RED), mount(*UPPER_BUTTON, 58)]
    yield [rope((x, 515), (x, 560), 5) for x in (932, 964)]
    yield [post(1002, 498, 572, 14), plank(915, 1030, 566, 13), sign(948, 508, ARROW, RED, mirrored=True)]
    yield [wire([(LOWER_BUTTON[0], 60), (LOWER_BUTTON[0], 124), (LOWER_TABLE[0], 124), (LOWER_TABLE[0], 150)],
                RED), mount(*LOWER_BUTTON, 58), sign(302, 44, ARROW, RED)]


def drawbridge():
    """The bridge standing on its hinge; its right side becomes the deck."""
    return [post(-7, 2, BRIDGE_LENGTH - 2, 19, WOOD),
            [girder((-18, y), (4, y), 10, RED) for y in (44, 124, 204)]]


def pictures():
    """The scenery, the bridge and both frames of each turntable."""
    yield full_screen("level2_bg_1", bush(372, TOP_ROAD, .7), smithy(), grove(), ruin(), forge(), roads(),
                      controls(), butterfly(880, 610, YELLOW, 20))
    yield Picture("wood_slide1", 42, BRIDGE_LENGTH, drawbridge(), at=(0, BRIDGE_LENGTH / 2))
    for frame in (0, 1):
        for suffix, place, top, height in (("u", UPPER_TABLE, RIGHT_LEDGE, 56),
                                           ("d", LOWER_TABLE, LEFT_LEDGE, 116)):
            yield Picture(f"rotate_platform{frame + 1}{suffix}", 136, height,
                          turntable(place[0], top + 1, 130, frame, RED), at=place)
