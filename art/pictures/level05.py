"""Level 5: a mine cart rolls under two gates and over a seesaw above the lava of a crystal mine."""
from kit import *

TRACK = [(-20, 340), (80, 339), (185, 282), (294, 263)]
LANDING, PIT, EXIT_ROAD, LAVA_TOP = 245, 160, 255, 62
PIVOT, GATE_BUTTON_Y, GUIDE_Y = (465, 245), 635, 750
CLOCKWISE_BUTTON, ANTICLOCKWISE_BUTTON = (350, 484), (418, 484)
ROCK = Tone("#9a86a8", "#6b5a85", "#3c3358")
CRUSTS = ((330, 34), (420, 16), (500, 38), (590, 20))


def timbering():
    """The pit props far behind the track, and the tunnel out of which the cart comes."""
    for left, right, foot in ((652, 852, 200), (30, 250, 240)):
        yield [bracket(left, 650, 56), bracket(right, 650, -56),
               [post(x, foot, 720) for x in (left, right)],
               plank(left - 30, right + 30, 668, 24, WEATHERED)]
    yield [fill(box(-60, 300, 96, 520, 50), INK), post(100, 300, 520), plank(-20, 120, 530, 22, WEATHERED)]


def hanging_bat(x, y):
    """A bat asleep with one eye open, hanging from (x, y)."""
    fur = PURPLE.toward(INK, .45)
    ears = polygon([(-10, -36), (-9, -54), (0, -42), (9, -54), (10, -36)])
    return placed(x, y, stroke(line([(-3, 0), (0, -10), (3, 0)]), INK, 2), soft(ears, fur),
                  soft(disc(0, -22, 12, 16), fur, stroke(line([(-10, -14), (5, -34)]), INK, 1.2)),
                  soft(disc(0, -38, 10, 8), fur), fill(disc(-4, -38, 2.6), YELLOW.light),
                  stroke(line([(2, -38), (7, -38)]), YELLOW.light, 1.2))


def roof():
    """The rock overhead, with its lamps and crystals."""
    yield [lantern(730, 644, 40, 1.1), hanging_bat(778, 644), lantern(52, 508, 0, .6)]
    yield [crystals(x, y, scale, tone, 180)
           for x, y, scale, tone in ((280, 722, .8, TEAL), (520, 706, 1.2, PINK), (590, 710, .7, TEAL))]
    yield earth([*crag((-20, 690), (120, 712), (300, 722), (500, 698), (700, 716), (900, 712), (1044, 686),
                       roughness=8), (1044, 790), (-20, 790)], ROCK)


def lava():
    """The seesaw's pylon, standing in the molten floor of the chasm."""
    x = PIVOT[0]
    yield glow(x, LAVA_TOP, 270, ORANGE.mid, .85)
    yield tinted(CAVE.mid, .35, girder((x - 35, 110), (x + 35, 110), 11, IRON),
                 [girder((x + side * 54, 30), PIVOT, 13, IRON) for side in (-1, 1)])
    yield water(230, 700, LAVA_TOP, tone=LAVA.toward(RED.dark, .3))
    yield [soft(puff(across, up, 22, 6, 12), RED.toward(INK, .6)) for across, up in CRUSTS]
    yield [soft(disc(across, up, radius), YELLOW) for across, up, radius in ((345, 68, 8), (366, 100, 4),
                                                                             (566, 66, 10), (584, 108, 4))]


def rails(*points):
    """A rail on its sleepers whose running surface passes through the points."""
    yield [placed(x, y - 12, solid(box(-8, -6, 8, 6, 2), WOOD, outline=2), angle=heading(*leg))
           for leg in zip(points, points[1:]) for x, y in dotted(leg, 13)[1:-1:2]]
    yield placed(0, -4, cord(line(points), STEEL, 5))


def workings():
    """The rock under the track, the pit that catches the cart, and the way out."""
    yield earth([*((x, y - 8) for x, y in TRACK), *crag((292, 215), (256, 150), (250, -20)), (-20, -20)],
                ROCK)
    yield earth([*crag((676, -20), (656, 120), (630, 200)), (625, LANDING - 8), (675, LANDING - 8),
                 (675, PIT - 8), (817, PIT - 8), (817, EXIT_ROAD), (1044, EXIT_ROAD), (1044, -20)], ROCK, 4)
    yield [rails(*TRACK), rails((627, LANDING), (673, LANDING)), rails((679, PIT), (814, PIT))]
    yield [hazard_stripes(817, PIT - 8, 833, EXIT_ROAD - 16), plank(816, 1044, EXIT_ROAD, 18)]
    for x, y, tone in ((70, 210, TEAL), (180, 140, PINK), (750, 50, PURPLE), (930, 130, TEAL)):
        yield [soft(puff(x, y + 22, 46, 38, 26), ROCK.toward(INK, .6), outline=2.4),
               crystals(x, y - 12, 1.1, tone)]
    yield [[boulder(x, y, 7, BRASS), sparkle(x - 4, y + 6, 6)]
           for x, y in ((150, 232), (40, 130), (56, 120), (842, 96), (690, 116), (990, 200), (216, 50))]


def tilt_sign(x, y, mirrored):
    """A card that shows the seesaw turning clockwise, or the other way when mirrored."""
    return placed(x, y, solid(box(-31, -34, 31, 34, 7), CREAM, outline=2.4),
                  glyph(0, 15, TURN, ORANGE.toward(INK, .5), .9, colour=ORANGE.mid),
                  fill(polygon([(-8, -29), (8, -29), (0, -15)]), IRON.mid),
                  cord(line([(-22, -6), (22, -23)]), ORANGE, 4, 1.5), mirrored=mirrored)


def switchboard():
    """The board of the two tilt buttons, hung from the roof and wired to the seesaw."""
    yield [chain((x, 596), (x, 730)) for x in (330, 438)]
    yield [tinted(CAVE.mid, .25, wire([(440, 484), (490, 484), (490, 300), PIVOT], ORANGE)),
           boards(304, 440, 464, 604)]
    for (x, y), mirrored in ((CLOCKWISE_BUTTON, False), (ANTICLOCKWISE_BUTTON, True)):
        yield tilt_sign(x, y + 74, mirrored)


def seesaw():
    """The tilting length of track, lying level about its pivot."""
    return [plank(-153, 153, 5, 15, ORANGE), girder((-153.5, 6), (153.5, 6), 7), gear(0, -4, 16, ORANGE)]


def gate(bottom, top, picture_top):
    """A gate that is solid between two heights, and the chain that lifts it."""
    return [chain((0, top - 4), (0, picture_top)), post(0, bottom + 2, top - 1, 26, PURPLE),
            hazard_stripes(-13.5, bottom + 1.5, 13.5, bottom + 30),
            girder((-13.5, top - 7), (13.5, top - 7), 12),
            glyph(0, (bottom + top) / 2 + 8, ARROW, PURPLE, .7, 90)]


def hoist():
    """The housing that hangs from the roof, winds up a gate's chain and carries its button."""
    return [[girder((x, 660), (x, 790), 12, IRON) for x in (-30, 30)], gear(0, 700, 32, PURPLE),
            plate(-45, GATE_BUTTON_Y - 42, 45, GATE_BUTTON_Y + 45), girder((-46, 752), (46, 752), 16, IRON)]


def mine_cart():
    """The tub in which the snail rides; its wheels are pictures of their own."""
    tub = polygon([(-54, -28), (54, -28), (62, 36), (-62, 36)], 6)
    straps = [girder((side * 38, -28), (side * 43, 34), 10, IRON) for side in (-1, 1)]
    badge = solid(star(0, 3, 17, 8, rounding=1), BRASS, outline=2)
    return [solid(tub, RED.toward(COPPER.mid, .45), straps, badge),
            girder((-63.5, 37), (63.5, 37), 13), girder((-63, -29), (63, -29), 10, IRON)]


def pictures():
    """The mine, its gates and seesaw, their buttons, and the cart."""
    yield full_screen("level5bg", cave(), tinted(CAVE.mid, .5, timbering()), lava(), switchboard(), roof(),
                      workings())
    yield Picture("wood6_1", 30, 400, gate(-200, -100, 200))
    yield Picture("wood6", 30, 500, gate(-250, -50, 250))
    yield Picture("slider5_1", 96, 320, hoist(), at=(0, GUIDE_Y))
    yield Picture("slid5", 310, 310, placed(0, 0, seesaw(), angle=-90))
    yield button_picture("btn6", PURPLE, ARROW, angle=90)
    yield button_picture("btn61", ORANGE, size=66)
    yield Picture("trolly5", 130, 90, mine_cart())
    yield Picture("tyr_15", 30, 30, pulley(0, 1, 12.5, BRASS))
