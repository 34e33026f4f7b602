"""Level 2: a drawbridge crosses the smith's glowing forge, and two turntables lead down through the ruin."""
from kit import *

TOP_ROAD, HEARTH, RIGHT_LEDGE, MIDDLE_ROAD, LEFT_LEDGE, FLOOR = 480, 415, 320, 268, 167, 108
HINGE, BRIDGE_LENGTH, PLATE_X = (766, 480), 234, 400
UPPER_TABLE, LOWER_TABLE, UPPER_BUTTON, LOWER_BUTTON = (903, 322), (150, 114), (995, 427), (230, 40)
BRICK = COPPER.toward(RED.dark, .3).toward(STONE.mid, .2)
HAZE = "#dfeaf0"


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


def arcade(left, right, top, openings):
    """A wall from the floor up, with a round arch for each (x, half width, springing height)."""
    outline = [(left, FLOOR - 10)]
    for x, half, spring_line in openings:
        outline += [(x - half, FLOOR - 10), *(polar(x, spring_line, half, a) for a in spaced(180, 0, 12)),
                    (x + half, FLOOR - 10)]
    yield masonry([*outline, (right, FLOOR - 10), (right, top), (left, top)])
    for x, half, spring_line in openings:
        yield [placed(*polar(x, spring_line, half + 9, angle),
                      solid(box(-11, -10, 11, 10, 3), STONE, outline=2), angle=angle)
               for angle in spaced(0, 180, 1150 / (half + 9))]


def ruin():
    """The pale old walls that carry the roads."""
    return tinted(HAZE, .45, arcade(-20, 400, 460, ((190, 115, 290),)),
                  arcade(552, 782, 395, ((667, 68, 285),)), wall(750, 390, 782, 476),
                  arcade(395, 800, 250, ((478, 48, 160), (667, 68, 145))),
                  arcade(795, 1044, 300, ((880, 50, 190),)), vine((52, 240), (44, 330), (66, 440)),
                  vine((345, 290), (330, 370), (350, 440), bloom=PINK), lantern(190, 404, 14, .8))


def bellows(x, y):
    """Leather bellows whose nozzle points right, to (x, y)."""
    folds = [(-108, 20), (-99, 12), (-110, 6), (-100, 0), (-110, -6), (-99, -12), (-108, -20)]
    pleats = stroke("".join(line([fold, (-26, 0)]) for fold in folds[1::2]), INK, 1.4, .6)
    return placed(x, y, chain((-70, 12), (-70, 40), 10),
                  solid(polygon([*folds, (-26, -6), (-26, 6)]), BARK, pleats, outline=2),
                  [beam((-122, side * 23), (-24, side * 6), 7, nailed=False) for side in (-1, 1)],
                  solid(polygon([(-30, -9), (4, -4), (4, 4), (-30, 9)], 2), BRASS, outline=2))


def flame(x, height):
    """A tongue of fire on the hearth."""
    tongue = curve([(0, 1), (-.12, .62), (-.32, .25), (0, -.1), (.3, .22), (.2, .6)], closed=True)
    return [placed(x, HEARTH - 2, fill(tongue, colour), scale=height * share, mirrored=x % 2)
            for colour, share in ((RED.mid, 1), (ORANGE.mid, .78), (YELLOW.light, .45))]


def forge():
    """The bed of live coals under the gap, from which the sparks fly."""
    yield [bellows(546, 420), wall(540, 390, 760, 458, BRICK.toward(INK, .7))]
    yield [glow(x, HEARTH + 8, 62, ORANGE.mid, .85) for x in range(585, 740, 45)]
    yield [flame(x, chance(x).uniform(24, 44)) for x in range(568, 740, 21)]
    yield [boulder(x, HEARTH - 6, 9, Tone(YELLOW.mid, RED.mid, INK)) for x in range(560, 745, 15)]
    yield [wall(536, 378, 764, 406, BRICK), hazard_stripes(532, 396, 768, 408)]


def paving(left, right, top, depth=26):
    """A course of dressed blocks to be walked on."""
    joints = spaced(left, right, 62)
    return [slab(a, top - depth, b, top, STONE.toward(HEMP.dark, .3)) for a, b in zip(joints, joints[1:])]


def roads():
    """Every surface and wall that the snail meets, from the top down."""
    yield [meadow(85, 340, TOP_ROAD, .8), meadow(455, 520, TOP_ROAD, .8), paving(-20, 535, TOP_ROAD, 30),
           turf((-20, TOP_ROAD), (340, TOP_ROAD), roots=False)]
    yield [wall(990, 300, 1044, 500), bush(1022, 500, .55, bloom=PINK), paving(800, 1044, RIGHT_LEDGE, 36)]
    yield [meadow(370, 540, MIDDLE_ROAD, .7), paving(345, 795, MIDDLE_ROAD),
           vine((560, 246), (564, 190)), vine((790, 246), (786, 170), bloom=DAISY)]
    yield [wall(-20, FLOOR - 10, 15, 451), tuft(32, FLOOR, 1.6), wall(50, FLOOR - 10, 272, LEFT_LEDGE - 20),
           paving(50, 272, LEFT_LEDGE)]
    yield [meadow(300, 910, FLOOR), mushroom(570, FLOOR, .8), ground(-20, 1044, FLOOR)]


def controls():
    """The wires from the plate to the bridge's hinge and from each button to its turntable."""
    yield wire([(PLATE_X, TOP_ROAD - 4), (PLATE_X, 386), (HINGE[0] + 6, 386), (HINGE[0] + 6, 470)], RED)
    yield gear(HINGE[0], HINGE[1] - 14, 19, RED)
    yield [wire([(1008, 400), (1008, 297), (UPPER_TABLE[0], 297)], RED), mount(*UPPER_BUTTON)]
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
    yield full_screen("level2_bg_1", tinted(HAZE, .25, bush(372, TOP_ROAD, .7), smithy()), ruin(), forge(),
                      roads(), controls(), butterfly(880, 610, YELLOW, 20))
    yield Picture("wood_slide1", 42, BRIDGE_LENGTH, drawbridge(), at=(0, BRIDGE_LENGTH / 2))
    for frame in (0, 1):
        for suffix, place, top, height in (("u", UPPER_TABLE, RIGHT_LEDGE, 56),
                                           ("d", LOWER_TABLE, LEFT_LEDGE, 116)):
            yield Picture(f"rotate_platform{frame + 1}{suffix}", 136, height,
                          turntable(place[0], top + 1, 130, frame, RED), at=place)
