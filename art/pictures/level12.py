"""Level 12: at dusk, the sails of two mills in a lake carry the snail to the mouth of a great horn."""
from kit import *

PATH, CLIFF, LAKE, SHORE, SUN_X = 457, 200, 112, 196, 527
SLOPE = (815, 259), (1045, 161)
HUBS, BUTTONS = ((375, 453), (678, 453)), ((434, 203), (605, 203))
MOUTH, MOUTH_TILT = (950, 283), 33
HORN_CORNER, HORN_SIZE, HORN_STRETCH = (862, 345), (164, 170), 1.2
TWILIGHT, AFTERGLOW = DUSK.sky[0], "#ffe0a0"
DUSK_GRASS, DUSK_SOIL, DUSK_LEAF = (tone.toward(TWILIGHT, .26) for tone in (GRASS, SOIL, LEAF))
SLATES = TEAL.toward(TWILIGHT, .3)
DUSK_WATER = Tone("#ffc7a0", "#9a6aac", "#41407f")


def mill(x, y):
    """A tapering tower under a tiled cap, with its axle at (x, y)."""
    tower = polygon([(x - 112, 60), (x - 44, y - 14), (x + 44, y - 14), (x + 112, 60)])
    cap = curve([(x - 58, y - 22), (x - 46, y + 32), (x, y + 68), (x + 46, y + 32), (x + 58, y - 22)]) + "Z"
    roundness = ramp((x - 90, 0), (x + 100, 0), (AFTERGLOW, .3), (AFTERGLOW, 0), (TWILIGHT, .55))
    yield [clipped(tower, wall(x - 120, 50, x + 120, 270, CLAY), boards(x - 120, 268, x + 120, y, CREAM, 20),
                   plank(x - 120, x + 120, 276, 14, SLATES)), fill(tower, roundness), stroke(tower, INK, 2)]
    yield [pennant(x, y + 72), soft(cap, SLATES, roof_tiles(x, y - 22, SLATES), outline=2.4)]


def brake(hub, knob):
    """A button on a mill's wall, wired up to the axle that it stops, and the sign that says to hold it."""
    (x, y), (button_x, button_y) = hub, knob
    side = 1 if button_x > x else -1
    sign_x = button_x - side * 94
    yield [wire([knob, (x + side * 30, button_y + 62), (x + side * 30, y - 40), hub], ORANGE), mount(*knob)]
    yield [boards(sign_x - 40, button_y - 24, sign_x + 40, button_y + 24, CREAM, rounding=8),
           glyph(sign_x - 14, button_y, PRESSING_HAND, BARK),
           glyph(sign_x + 14, button_y, PAUSE, ORANGE, colour=ORANGE.mid)]


def sky_lantern(x, y, scale):
    """A paper lantern that drifts up from the village."""
    paper = polygon([(-8, -14), (8, -14), (14, 16), (-14, 16)], 7)
    return placed(x, y, glow(0, 0, 44, LAMPLIGHT, .55), fill(paper, downward(*ORANGE[::-1], CREAM.light)),
                  scale=scale, angle=chance(x).uniform(-12, 12))


def sunset():
    """The low sun between the mills, lanterns on the evening air, and birds on their way home."""
    yield [glow(SUN_X, 400, 230, AFTERGLOW, .85),
           fill(disc(SUN_X, 400, 50), downward(CREAM.light, AFTERGLOW))]
    yield [sky_lantern(*place) for place in ((452, 700, .9), (520, 632, .6), (770, 716, .7), (858, 650, 1.2),
                                             (950, 716, .8), (985, 600, .6), (872, 560, .5), (228, 724, .6))]
    yield birds((880, 440), (912, 458), (940, 432))


def cottage(x, y):
    """A house on the far shore, with its lamp lit."""
    top = y + chance(x).uniform(18, 32)
    return [fill(box(x - 14, y, x + 14, top), mix(CREAM.dark, DUSK.mountain, .45)),
            fill(polygon([(x - 19, top), (x + 19, top), (x, top + 18)], 2), mix(RED.dark, TWILIGHT, .4)),
            lit_window(x, y + 11, .27), stroke(line([(x, y - 8), (x, y - 34)]), LAMPLIGHT, 9, .5,
                                               stroke_dasharray="2 5", stroke_linecap="butt")]


def far_shore():
    """The village across the lake, and a boat that makes for it."""
    yield fill(box(0, 0, WIDTH, SHORE), downward(DUSK_WATER.light, RED.light, *DUSK_WATER[1:]))
    yield [cottage(x, SHORE) for x in (200, 234, 268, 494, 528, 560, 780, 812, 846)]
    yield tinted(TWILIGHT, .2, yacht(SUN_X, 126, .55, RED))


def duck(x, y, scale, tone):
    """A duck that paddles to the right."""
    body = curve([(-24, 16), (-8, 13), (12, 13), (18, 4), (10, -3), (-14, -2)], closed=True)
    return placed(x, y, stroke(disc(-2, -1, 30, 4), AFTERGLOW, 1.6, .6), soft(body, tone),
                  soft(polygon([(19, 25), (32, 20), (19, 17)], 2), ORANGE), soft(disc(13, 22, 9), tone),
                  fill(disc(16, 24, 1.6), INK), stroke(arc(-3, 14, 10, 215, 320), tone.dark, 1.6),
                  scale=scale)


def pond_life():
    """A duck with her brood, and water lilies."""
    yield [duck(420, 56, 1.15, DAISY), [duck(x, 52, .55, YELLOW) for x in (366, 332, 298)]]
    for x, y in ((630, 66), (690, 34), (752, 70)):
        yield [soft(disc(x, y, 27, 8), DUSK_LEAF), blossom(x + 3, y + 8, 11, PINK)]


def burrow(x, y):
    """A front door in the rock, its doorstep at (x, y)."""
    door = archway(0, 0, 76, 28)
    return placed(x, y, stroke(door, DUSK_SOIL.dark, 12),
                  soft(door, SLATES, lit_window(0, 48, .55), rivet(17, 26)), mushroom(-48, -2, .9),
                  mushroom(50, -2, .7, ORANGE), coping(-64, 68, 0, 12, SANDSTONE), scale=.72)


def cove():
    """The rock that lies far back under the high bank's overhang, with somebody's home at its foot."""
    yield far_earth([(-20, PATH - 12), *crag((168, PATH - 12), (146, 330), (168, 200), (204, LAKE - 20)),
                     (-20, LAKE - 20)], DUSK_SOIL.toward(DUSK.mountain, .62))
    yield [tinted(DUSK.mountain, .35, burrow(100, LAKE + 16)), lantern(136, 204, 4, .4)]


def mills():
    """Both mills, paler than the sails and the buttons that they carry."""
    for (x, y), knob in zip(HUBS, BUTTONS):
        yield [tinted(DUSK.mountain, .34, mill(x, y)), lit_window(x, y - 116), brake((x, y), knob),
               bush(x, y - 150, .36, DUSK_LEAF, PINK), plank(x - 25, x + 25, y - 147, 10, WEATHERED)]


def greenery():
    """What grows on the two banks and in the shallows."""
    yield tinted(TWILIGHT, .38, tree(72, PATH, 1.05), bush(150, PATH, .5, bloom=PINK))
    yield tinted(TWILIGHT, .2, meadow(85, CLIFF - 8, PATH), sign(846, 312, ARROW, GREEN, foot=236, angle=-30),
                 [tuft(*between(*SLOPE, share)) for share in (.04, .12, .2)])
    yield [lantern(150, 606, 8, .7), reeds(238, LAKE - 6), reeds(796, LAKE - 20, .7)]


def banks():
    """The lake with the sun's glitter on it, the high bank and the sloping one."""
    (left, high), (right, low) = SLOPE
    yield water(-20, 920, LAKE, tone=DUSK_WATER)
    for y in range(14, LAKE - 14, 13):
        x, reach = SUN_X + chance(y).uniform(-14, 14), 14 + y * .4
        yield fill(box(x - reach, y, x + reach, y + 4, 2), AFTERGLOW, .2 + y / 180)
    yield earth([(-20, PATH - 2), *crag((CLIFF, PATH - 2), (CLIFF - 8, PATH - 28), (110, 400), (44, 340),
                                        (16, 220), (8, -20)), (-20, -20)], DUSK_SOIL)
    yield earth([*crag((884, -20), (880, 130), (left + 4, high - 30), (left, high - 2)), (right, low - 2),
                 (right, -20)], DUSK_SOIL)
    yield [vine((172, PATH - 14), (162, 390), (168, 340), tone=DUSK_LEAF, bloom=PINK),
           vine((70, PATH - 14), (62, 370), (68, 300), tone=DUSK_LEAF, bloom=PINK)]
    yield [turf((-20, PATH), (CLIFF - 2, PATH), tone=DUSK_GRASS), turf(*SLOPE, tone=DUSK_GRASS)]
    yield fireflies((222, 250), (250, 190), (205, 560), (800, 350), (858, 375), (790, 190))


def horn_lip():
    """The brass ring around the horn's mouth, about the origin."""
    return cord(disc(0, 0, 88, 24), BRASS, 8, 2.6)


def horn_throat():
    """The horn's dark inside and its far lip, which the snail passes in front of."""
    return placed(*MOUTH, fill(disc(0, 0, 88, 24), downward(COPPER.dark, INK, INK)), horn_lip(),
                  angle=MOUTH_TILT)


def horn_bell():
    """The near half of the horn, behind which the snail drops."""
    bell = "M-88 0A88 24 0 0 1 88 0L110 -60L20 -160L-70 -24Z"
    sheen = ramp((80, 0), (-50, -50), COPPER.mid, COPPER.light, COPPER.mid, COPPER.dark)
    hoop = cord(disc(12, -22, 100, 52), BRASS, 7)
    return placed(*MOUTH, solid(bell, sheen, hoop), clipped(box(-99, -40, 99, 3), horn_lip()),
                  angle=MOUTH_TILT)


def sail():
    """A stout spar with an iron-strapped lattice of laths over canvas along both arms."""
    laths = "".join(line([(x, -9), (x, 9)]) for x in spaced(52, 146, 13))
    arm = [solid(box(50, -8.6, 147.6, 8.6, 2), CREAM, stroke(laths, BARK.mid, 3),
                 stroke(box(52, -6.5, 146, 6.5) + line([(50, 0), (148, 0)]), WOOD.dark, 3.4), outline=2.4,
                 bevel=0), girder((44, -8.6), (44, 8.6), 8, IRON)]
    return [beam((-147.5, 0), (147.5, 0), 17), both_sides(arm)]


def pictures():
    """The scenery in three layers, a sail, its hub and the exit."""
    (left, top), (width, height) = HORN_CORNER, HORN_SIZE
    clouds = (300, 640, .8), (640, 680, .6), (950, 490, .8)
    yield full_screen("level12bg1", sky(DUSK._replace(starry=True), 235, clouds, 12), sunset(), far_shore(),
                      cove(), mills())
    yield full_screen("grass12", greenery())
    yield full_screen("level12bg2", banks(), pond_life(), horn_throat())
    yield Picture("wood12", 298, 20, sail())
    yield Picture("wood_up12", 44, 44, gear(0, 0, 20, ORANGE))
    # The game stretches the horn downward from its upper left corner, so it is drawn squat.
    squat = element("g", placed(-left, -top, horn_bell()), transform=f"scale(1 {1 / HORN_STRETCH})")
    yield Picture("exit12", width, height, squat, at=(width / 2, -height / 2))
