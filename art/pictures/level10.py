"""Level 10: in the desert, a battery pushed into its socket powers the winch that hauls up the rope."""
from kit import *

NEAR, FAR, SOCKET = 330, 335, 130
NEAR_EDGE, FAR_EDGE, SOCKET_LEFT, SOCKET_RIGHT = 420, 740, 429, 583
DEPOT_X, TRAPDOOR, ROPE_X, PYLON_X, WINCH = 270, 575, 920, 820, 700
HINGE, CATAPULT_BUTTON, ARM = (570, 320), (573, 286), 160
JUNCTION = (884, 226)
REDROCK = Tone("#f3a56a", "#d06f45", "#8f4034")
DUNE = Tone("#ffe9ae", "#f7cb7d", "#dc9a55")
CACTUS = Tone("#a5d47a", "#5fa562", "#357353")
HAZE, DEPTHS = "#ffe3b5", "#542840"


def butte(x, half, top, haze):
    """A flat-topped rock in the distance."""
    tone = REDROCK.toward(HAZE, haze)
    flank = [(half + 130, 250), (half + 18, blend(250, top, .45)), (half + 6, top - 22), (half - 6, top - 20),
             (half - 10, top)]
    crest = [(x - across, y) for across, y in flank] + [(x + across, y) for across, y in flank[::-1]]
    strata = [stroke(curve(wave(x - 220, x + 220, y, 4, 60)), tone.light, 5, .5)
              for y in range(top - 34, 250, -30)]
    shaded_side = polygon([(x + half * .5, top), (x + half * .4, 250), (x + 300, 250), (x + 300, top)])
    return [skyline(crest, 200, tone.mid, tone.light, HAZE, rounding=8),
            clipped(polygon(crest, 8), strata, fill(shaded_side, tone.dark, .25))]


def cactus(x, y, scale=1):
    """A prickly giant with two arms."""
    arms = line([(-25, 78), (-25, 46), (0, 46)], 16) + line([(25, 94), (25, 62), (0, 62)], 16)
    edges = ((-32, 76), (-30, 52), (32, 92), (31, 70), (-11, 26), (11, 40), (-11, 88), (-8, 114), (8, 114))
    thorns = [stroke(star(*spot, 9, 0, 5), CREAM.light, 1.2) for spot in edges]
    return placed(x, y, thorns, cord(arms, CACTUS, 14, 1.5), cord(line([(0, 0), (0, 108)]), CACTUS, 22, 1.5),
                  scale=scale)


def desert():
    """A hot sky over buttes, dunes and the depths of the canyon."""
    yield fill(box(0, 0, WIDTH, HEIGHT),
               ramp((0, HEIGHT), (0, 300), "#4fbfd0", "#a8dfd2", "#ffedb8", "#ffcf8f"))
    yield [pale_sun(610, 600, 52), faded(.6, cloud(70, 560, .7, AUTUMN))]
    yield [butte(*rock)
           for rock in ((470, 30, 500, .68), (980, 90, 540, .62), (690, 56, 450, .45), (70, 80, 480, .5))]
    yield skyline(wave(-150, 1170, 290, 22, 160), -99, DUNE.mid, REDROCK.mid, DEPTHS, DEPTHS, rounding=80)
    yield [skyline(wave(380, 800, y, 16, 46), -20, mix(REDROCK.mid, DEPTHS, depth), DEPTHS)
           for y, depth in ((215, .15), (140, .45))]
    yield tinted(HAZE, .4, cactus(655, 258, .4), cactus(700, 268, .25))


def depot():
    """A hut on stilts, whose floor is the trapdoor under the battery."""
    x, floor = DEPOT_X, TRAPDOOR - 10
    yield tinted(HAZE, .4, [post(x + side, NEAR - 9, floor, 16) for side in (-100, 100)],
                 [bracket(x + side, floor - 8, -side * .54) for side in (-100, 100)])
    yield [tinted(HAZE, .15, boards(x - 102, floor, x + 102, 690, WEATHERED, 26, 3)),
           fill(box(x - 29, floor - 2, x + 29, 672, 6), INK, .6)]
    ridges = [stroke(line([(x + across, 680), (x + across * .7, 740)]), TEAL.dark, 2, .6)
              for across in range(-120, 121, 16)]
    yield solid(polygon([(x - 126, 682), (x + 126, 682), (x + 84, 732), (x - 84, 732)], 4), TEAL, ridges)
    yield [girder((x + side * 34, floor - 6), (x + side * 114, floor - 6), 14, IRON) for side in (-1, 1)]
    yield [sign(x + 66, 628, BOLT, RED), wire([(x - 54, 620), (x - 54, floor)], BLUE)]


def spark(x, y, scale):
    """The mark that the battery shares with all that it powers."""
    return glyph(x, y, BOLT, RED, scale, colour=YELLOW.mid)


def socket():
    """The pit: a bay that is open on the canyon's side, under a sign of the battery which it lacks."""
    yield far_earth([(NEAR_EDGE - 20, 40), (NEAR_EDGE - 20, 296),
                     *crag((NEAR_EDGE, 296), (520, 280), (556, 220), (SOCKET_RIGHT - 8, SOCKET), (560, 40))],
                    REDROCK.toward(DEPTHS, .5))
    yield battery_bay(SOCKET_LEFT + 1, SOCKET_RIGHT - 2, SOCKET, YELLOW)
    yield battery_wanted(484, 224, RED, bolt=YELLOW.mid)


def canyon_wall():
    """The rock that lies back under the far road's overhang, and the cable that runs up to it."""
    yield far_earth([*crag((FAR_EDGE + 4, -20), (FAR_EDGE + 30, 170), (FAR_EDGE + 16, FAR - 12)),
                     (1044, FAR - 12), (1044, -20)], REDROCK.toward(DEPTHS, .5))
    yield tinted(DEPTHS, .2, cord(curve([(SOCKET_RIGHT - 6, 116), (730, 128), JUNCTION]), RED, 5, 1))


def power_line():
    """The red cable from its junction box to the pylon's foot."""
    x, y = JUNCTION
    yield wire([JUNCTION, (x, 290), (PYLON_X, 290), (PYLON_X, FAR - 16)], RED)
    yield [plate(x - 22, y - 20, x + 22, y + 20), spark(x, y, .8)]


def pylon():
    """The mast behind the far road, which carries the winch."""
    yield tinted(HAZE, .4, post(PYLON_X, FAR - 9, 750, 22), bracket(PYLON_X, WINCH - 6, 70))
    yield beam((PYLON_X - 40, WINCH), (WIDTH + 20, WINCH), 22, WEATHERED)
    yield tinted(HAZE, .15, wire([(PYLON_X, FAR - 9), (PYLON_X, WINCH - 26), (ROPE_X, WINCH - 26)], RED))


def winch():
    """The red motor that swallows the rope."""
    return [gear(ROPE_X + 48, WINCH + 28, 28), plate(ROPE_X - 46, WINCH - 50, ROPE_X + 46, HEIGHT + 12, RED),
            solid(disc(ROPE_X, WINCH, 30), IRON), spark(ROPE_X, WINCH, 1.4)]


def mesas():
    """The two roads, the socket's floor and wall, and the thorns at the canyon's bottom."""
    yield [cactus(*plant) for plant in ((622, -10, .8), (712, -14, .95), (666, -30, .85))]
    yield earth([(-20, NEAR - 2), (NEAR_EDGE, NEAR - 2), (NEAR_EDGE, SOCKET - 9),
                 *crag((SOCKET_RIGHT - 4, SOCKET - 9), (556, 60), (580, -20)), (-20, -20)], REDROCK)
    yield earth([*crag((890, -20), (862, 180), (812, 272), (FAR_EDGE, FAR - 26), (FAR_EDGE, FAR - 2)),
                 (1044, FAR - 2), (1044, -20)], REDROCK)
    for left, right, y in ((-20, NEAR_EDGE - 3, NEAR), (FAR_EDGE + 2, 1044, FAR)):
        yield [meadow(left + 30, right - 30, y, .8, DUNE, None),
               turf((left, y), (right, y), tone=DUNE, roots=False)]
    yield [girder((SOCKET_LEFT - 8, SOCKET - 9), (SOCKET_LEFT - 8, 268), 16, BRASS),
           plate(SOCKET_LEFT - 18, SOCKET - 28, SOCKET_RIGHT, SOCKET, RED)]


def bones(x, y):
    """A fish from the days when this was a sea."""
    ribs = "".join(line([(across + 7, -rib), (across, 0), (across + 7, rib)], 5)
                   for across, rib in ((-24, 22), (-8, 23), (8, 19), (24, 13)))
    head = polygon([(-78, 0), (-38, 28), (-38, -28)], 12)
    tail = polygon([(42, 0), (70, 21), (70, -21)], 4)
    return placed(x, y, stroke(ribs + line([(-40, 0), (46, 0)]), DUNE.light, 4.5),
                  fill(head + tail, DUNE.light), fill(disc(-51, 5, 4.5), REDROCK.dark), angle=-8)


def catapult_stand():
    """The struts behind the pit that hold out the blue button, and a dotted arc that shows the throw."""
    x, y = CATAPULT_BUTTON
    flight = curve([(490, 362), (560, 430), (655, 472), (750, 478)])
    return [stroke(flight, BLUE.mid, 5, .8, stroke_dasharray="1 13"),
            glyph(764, 477, PLAY, BLUE, .7, -6, colour=BLUE.light),
            tinted(mix(REDROCK.mid, DEPTHS, .4), .6,
                   [beam(foot, (x, y), 11) for foot in ((x - 60, SOCKET - 12), (NEAR_EDGE - 12, y - 16))])]


def pictures():
    """The desert behind the rope and the plank, the rocks before them, and what moves."""
    yield full_screen("side_area", desert(), depot(), pylon(), canyon_wall(), socket(), catapult_stand())
    yield full_screen("level10_bg", mesas(), faded(.7, bones(220, 190)), power_line(), winch(),
                      pulley(*HINGE, 11, BLUE))
    yield Picture("moving_wood1", 24, ARM, post(0, 1.5, ARM - 1.5, 20, WOOD),
                  [solid(box(-10.5, y, 10.5, y + 12, 2), BLUE, outline=2) for y in (34, ARM - 38)],
                  at=(0, ARM / 2))
    yield Picture("layer1", 60, 24, girder((-28.5, 0), (28.5, 0), 20, BLUE))
    yield Picture("red_btry1", 50, 75, placed(0, 0, battery(RED, 90, YELLOW.mid), scale=.93))
    # Drawn off centre, so that the battery beside it stays clear.
    yield Picture("bluebtn_v", 68, 68, button(-7, 0, BLUE, ARROW, 54, angle=-90))
