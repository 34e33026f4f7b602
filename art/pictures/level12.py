"""Level 12: at dusk, the sails of two mills in a lake carry the snail to the mouth of a great horn."""
from kit import *

PATH, CLIFF, LAKE, SUN_X = 457, 200, 112, 527
SLOPE = (815, 259), (1045, 161)
HUBS, BUTTONS = ((375, 453), (678, 453)), ((434, 203), (605, 203))
MOUTH, MOUTH_TILT = (950, 283), 33
HORN_CORNER, HORN_SIZE, HORN_STRETCH = (862, 345), (164, 170), 1.2
TWILIGHT, AFTERGLOW = DUSK.sky[0], "#ffe0a0"
DUSK_GRASS, DUSK_SOIL, DUSK_LEAF = (tone.toward(TWILIGHT, .26) for tone in (GRASS, SOIL, LEAF))
DUSK_WATER = Tone("#ffc7a0", "#9a6aac", "#41407f")
PRESSING_HAND = polygon([(-7, 15), (-1, 15), (-1, 3), (13, 0), (12, -9), (9, -15), (-4, -15), (-14, -4),
                         (-11, 0), (-7, -3)], 3)


def mill(x, y):
    """A tapering tower under a tiled cap, with its axle at (x, y)."""
    tower = polygon([(x - 112, 60), (x - 44, y - 14), (x + 44, y - 14), (x + 112, 60)])
    cap = curve([(x - 58, y - 22), (x - 46, y + 32), (x, y + 68), (x + 46, y + 32), (x + 58, y - 22)]) + "Z"
    tiles = "".join(scallops([(across + row % 2 * 9, y + row * 15) for across in range(x - 72, x + 73, 18)])
                    for row in range(5))
    roundness = ramp((x - 90, 0), (x + 100, 0), (SUNLIGHT, .3), (SUNLIGHT, 0), (TWILIGHT, .55))
    yield [clipped(tower, wall(x - 120, 50, x + 120, y, STONE.toward(CREAM.mid, .45))),
           fill(tower, roundness), stroke(tower, INK, 2)]
    yield [stroke(line([(x, y + 60), (x, y + 104)]), INK, 2.5),
           soft(polygon([(x, y + 104), (x + 32, y + 95), (x, y + 86)]), ORANGE)]
    yield soft(cap, RED.toward(BARK.mid, .35), stroke(tiles, RED.dark, 2), outline=2.4)


def brake(hub, knob):
    """A button on a mill's wall, wired up to the axle that it stops, and the sign that says to hold it."""
    (x, y), (button_x, button_y) = hub, knob
    side = 1 if button_x > x else -1
    sign_x = button_x - side * 94
    yield [wire([knob, (x + side * 30, button_y + 62), (x + side * 30, y - 40), hub], ORANGE), mount(*knob)]
    yield [boards(sign_x - 40, button_y - 24, sign_x + 40, button_y + 24, CREAM, rounding=8),
           glyph(sign_x - 14, button_y, PRESSING_HAND, BARK),
           glyph(sign_x + 14, button_y, box(-8, -11, -2, 11, 2) + box(3, -11, 9, 11, 2), ORANGE,
                 colour=ORANGE.mid)]


def sunset():
    """The low sun between the mills, and birds on their way home."""
    wings = line([(-9, 2), (-4, 4), (0, 0), (4, 4), (9, 2)], 3)
    yield [glow(SUN_X, 400, 230, AFTERGLOW, .85),
           fill(disc(SUN_X, 400, 50), downward(CREAM.light, AFTERGLOW))]
    yield [placed(*spot, stroke(wings, TWILIGHT, 2))
           for spot in ((820, 605), (850, 624), (872, 598), (905, 632))]


def mills():
    """Both mills, paler than the sails and the buttons that they carry."""
    for (x, y), knob in zip(HUBS, BUTTONS):
        yield [tinted(DUSK.mountain, .34, mill(x, y)), lit_window(x, y - 130), brake((x, y), knob)]


def greenery():
    """What grows on the two banks and in the shallows."""
    yield tinted(TWILIGHT, .38, tree(72, PATH, 1.05), bush(150, PATH, .5, bloom=PINK))
    yield tinted(TWILIGHT, .2, meadow(85, CLIFF - 8, PATH), sign(846, 312, ARROW, GREEN, foot=236, angle=-30),
                 [tuft(*between(*SLOPE, share)) for share in (.04, .12, .2)])
    yield [lantern(150, 606, 8, .7), reeds(238, LAKE - 6), reeds(SUN_X, LAKE - 20, .7)]


def banks():
    """The lake with the sun's glitter on it, the high bank and the sloping one."""
    (left, high), (right, low) = SLOPE
    yield water(190, 830, LAKE, tone=DUSK_WATER)
    for y in range(14, LAKE - 14, 13):
        x, reach = SUN_X + chance(y).uniform(-14, 14), 14 + y * .4
        yield fill(box(x - reach, y, x + reach, y + 4, 2), AFTERGLOW, .2 + y / 180)
    yield earth([(-20, PATH - 2), *crag((CLIFF, PATH - 2), (176, 330), (186, 160), (240, -20)), (-20, -20)],
                DUSK_SOIL)
    yield earth([*crag((790, -20), (826, 140), (left, high - 2)), (right, low - 2), (right, -20)], DUSK_SOIL)
    yield [vine((172, PATH - 14), (158, 370), (166, 290), tone=DUSK_LEAF, bloom=PINK),
           vine((130, PATH - 14), (126, 370), tone=DUSK_LEAF)]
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
    """A spar with a lattice of red and white canvas along both arms."""
    panes = "".join(box(x, -9, x + 18, 9) for x in range(58, 149, 36))
    laths = "".join(line([(x, -9), (x, 9)]) for x in range(49, 149, 9)) + line([(40, 0), (148, 0)])
    arm = solid(box(40, -8.6, 147.6, 8.6, 3), CREAM, fill(panes, RED.mid), stroke(laths, BARK.dark, 1.3, .6),
                outline=2.6)
    return [beam((-147.5, 0), (147.5, 0), 17), arm, placed(0, 0, arm, mirrored=True)]


def pictures():
    """The scenery in three layers, a sail, its hub and the exit."""
    (left, top), (width, height) = HORN_CORNER, HORN_SIZE
    clouds = (300, 640, .8), (640, 680, .6), (930, 490, .9)
    yield full_screen("level12bg1", sky(DUSK, 215, clouds, 12), sunset(), mills())
    yield full_screen("grass12", greenery())
    yield full_screen("level12bg2", banks(), horn_throat())
    yield Picture("wood12", 298, 20, sail())
    yield Picture("wood_up12", 44, 44, gear(0, 0, 20, ORANGE))
    # The game stretches the horn downward from its upper left corner, so it is drawn squat.
    squat = element("g", placed(-left, -top, horn_bell()), transform=f"scale(1 {1 / HORN_STRETCH})")
    yield Picture("exit12", width, height, squat, at=(width / 2, -height / 2))
