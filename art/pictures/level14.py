"""Level 14: behind the dial of a clock tower, two pairs of lifts hang over the grinding works."""
from kit import *

DIAL, DIAL_RADIUS, CEILING = (530, 415), 255, 688
PILLARS = ((-20, 160, 155), (325, 372, 240), (522, 570, 385), (720, 768, 155))
BUTTONS = ((977, 383), (977, 300))
# For each lift: its x, and the lowest height that the top of its picture reaches.
GREEN_LIFTS, RED_LIFTS = ((250, 530), (645, 605)), ((445, 730), (843, 640))
BRICK, GLOOM, AMBER = Tone("#a3695a", "#86504c", "#523245"), "#4a2f48", "#ffd98a"
NUMERALS = "XII I II III IIII V VI VII VIII IX X XI".split()


def dial():
    """The sunlit glass of the clock, about the origin."""
    lead = mix(AMBER, GLOOM, .36)
    hand = polygon([(-36, -5), (110, -4), (135, -16), (180, 0), (135, 16), (110, 4), (-36, 5)], 4)
    yield [glow(0, 0, DIAL_RADIUS * 1.9, AMBER, .75),
           fill(disc(0, 0, DIAL_RADIUS + 18), mix(lead, GLOOM, .3)),
           fill(disc(0, 0, DIAL_RADIUS), outward("#fff8dc", "#ffedbb", "#f5c680"))]
    yield stroke("".join(disc(0, 0, radius) for radius in (DIAL_RADIUS + 4, 236, 160)), lead, 5)
    yield stroke("".join(disc(*polar(0, 0, 80, angle), 80) for angle in range(0, 360, 60)), lead, 2.5, .3)
    yield [placed(0, 0, stroke(line([(238, 0), (254, 0)]), lead, 2.5), angle=angle)
           for angle in range(0, 360, 6)]
    yield [placed(0, 0, label(0, 198, numeral, 46, lead), angle=-30 * hour)
           for hour, numeral in enumerate(NUMERALS)]
    yield faded(.6, placed(0, 0, fill(hand, lead), angle=38, scale=1.1),
                placed(0, 0, fill(hand, lead), angle=146, scale=.8), fill(disc(0, 0, 18), lead))


def bell(x, y):
    """The hour bell, whose crown hangs at (x, y)."""
    side = [(0, 0), (26, -10), (36, -50), (44, -82), (60, -104)]
    shape = curve([(-across, up) for across, up in side[:0:-1]] + side) + "Z"
    return [chain((x, y - 4), (x, CEILING + 10)),
            placed(x, y, soft(disc(8, -112, 11), IRON),
                   solid(shape, domed(*BRASS), stroke(box(-70, -88, 70, -26), BRASS.dark, 3), outline=2))]


def mouse(x, y):
    """The mouse that ran up the clock, sitting on (x, y)."""
    fur = STONE.toward(BARK.light, .25)
    return placed(x, y, stroke(curve([(-12, 4), (-24, 6), (-28, 16), (-23, 24)]), PINK.light, 2),
                  soft(disc(0, 10, 15, 10), fur), soft(polygon([(4, 22), (27, 11), (6, 5)], 5), fur),
                  soft(disc(7, 23, 6.5), fur, fill(disc(7, 23, 3.6), PINK.light)),
                  fill(disc(15, 14, 1.6) + disc(25, 11.5, 1.8), INK))


def cable(x, bottom, top, tone):
    """A smooth cable, so that a moving length of it joins a fixed one without a seam."""
    return cord(line([(x, bottom), (x, top)]), tone, 4, 1.5)


def tower_wall():
    """The brickwork, the dial and the idle wheels behind the lifts, and the upper lengths of the cables."""
    yield tinted(GLOOM, .4, wall(-20, -20, WIDTH + 20, HEIGHT + 20, BRICK))
    yield placed(*DIAL, dial())
    yield tinted(GLOOM, .55, gear(40, 350, 105), gear(178, 272, 62, COPPER), gear(900, 630, 84),
                 gear(1010, 690, 50, COPPER), gear(862, 190, 70, COPPER))
    yield [tinted(GLOOM, .22, bell(92, 630)), lantern(972, CEILING, 8, .8)]
    yield [cable(x, end - 8, HEIGHT, tone) for lifts, tone in ((GREEN_LIFTS, GREEN), (RED_LIFTS, RED))
           for x, end in lifts]


def lift(height, tone):
    """A deck slung from a cable, in a picture `height` high whose lower edge is 15 below the deck's top."""
    deck = 15 - height / 2
    ring = deck + 128
    return [cable(0, ring, height, tone), [chain((x, deck - 4), (x / 16, ring), 12) for x in (-64, 64)],
            pulley(0, ring, 11, tone), girder((-71.5, deck - 7), (71.5, deck - 7), 13.5, tone)]


def saw(x, y, radius):
    """A wheel with sharp, hooked teeth."""
    teeth = [polar(x, y, reach, angle + lead) for angle in range(0, 360, 24)
             for reach, lead in ((radius * .76, 0), (radius, 2))]
    return solid(polygon(teeth), domed(*STEEL), fill(disc(x, y, radius * .45), ORANGE.dark),
                 rivet(x, y, 8), outline=2.4)


def works():
    """The red-hot pit of toothed wheels at the foot of every shaft."""
    for x in (264, 447, 645, 844):
        yield [glow(x, 0, 135, "#ff5a2c", .95), saw(x - 28, 6, 48), saw(x + 36, -4, 44)]


def pillars():
    """The stone piers between the shafts, the one that hangs from the ceiling, and the exit's tower."""
    for left, right, top in PILLARS:
        yield [wall(left, -20, right, top - 8), slab(left - 1, top - 18, right + 2, top, CREAM)]
    yield [wall(720, 362, 762, CEILING + 10), hazard_stripes(719, 355, 763, 373)]
    yield [masonry([(920, -20), (920, 474), (934, 484), (1044, 484), (1044, -20)]),
           slab(932, 472, 1044, 490, CREAM)]


def switchboard():
    """The panel of the two buttons, each with a cable of its lifts' colour."""
    (x, high), (_, low) = BUTTONS
    yield [wire([(x + 22, high), (x + 22, 470)], GREEN), wire([(x - 22, high), (x - 22, 470)], RED)]
    yield boards(x - 49, low - 102, x + 49, high + 46)
    yield [glyph(x + across, low - 72, BOTH_WAYS, tone, 1.1, angle=90, colour=tone.mid)
           for across, tone in ((-16, GREEN), (16, RED))]


def headgear():
    """The ceiling, and on it the pulleys over which each cable runs from one lift of a pair to the other."""
    yield boards(-20, CEILING, WIDTH + 20, HEIGHT + 20, BARK, 34)
    for ((left, _), (right, _)), tone, y in ((GREEN_LIFTS, GREEN, 706), (RED_LIFTS, RED, 738)):
        loop = line([(left, 0), (left, y + 20), (right, y + 20), (right, 0)], 20)
        yield clipped(box(0, CEILING - 3, WIDTH, HEIGHT), cord(loop, tone, 4, 1.5))
        yield [pulley(x, y, 18, tone) for x in (left + 20, right - 20)]


def pictures():
    """The scenery in three layers, the two kinds of lift and the red button."""
    yield full_screen("level14_bg1", tower_wall())
    yield full_screen("level14_bg2", works(), pillars(), switchboard())
    yield full_screen("level14_bg3", headgear(), mouse(96, 628))
    yield Picture("slider_green", 146, 460, lift(460, GREEN))
    yield Picture("slider_red", 146, 500, lift(500, RED))
    # The game enlarges this button by a fifth, to the size of the green one.
    yield button_picture("red14_btn", RED, size=57)
