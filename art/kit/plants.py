"""Small growing things. Each stands on (x, y); their thin green outlines mark them as no obstacle."""
from .palette import CREAM, GRASS, INK, LEAF, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW, Tone, mix
from .shapes import chance, closed_by, curve, disc, dotted, heading, line, polar, polygon, spaced
from .svg import both_sides, clipped, domed, downward, fill, placed, stroke

DAISY = Tone(WHITE, WHITE, "#d9d3ee")


def soft(shape, tone, *details, outline=1.4):
    """Something living, edged in its own shade instead of ink."""
    return [fill(shape, downward(*tone)), details and clipped(shape, details),
            stroke(shape, mix(tone.dark, INK, .45), outline)]


def leaf(x, y, length, angle, tone=LEAF):
    """A leaf that points away from its stalk's end at (x, y)."""
    half, shoulder = length * .3, length * .75
    shape = f"M0 0C{half} {half * 1.4} {shoulder} {half} {length} 0"
    shape += f"C{shoulder} {-half} {half} {-half * 1.4} 0 0Z"
    return placed(x, y, soft(shape, tone), stroke(line([(1, 0), (length * .7, 0)]), tone.dark, 1, .7),
                  angle=angle)


def tuft(x, y, scale=1, tone=GRASS):
    """A few blades of grass."""
    luck = chance(x, y)
    blades = [(lean * .35, lean + luck.uniform(-2, 2), height * luck.uniform(.8, 1.2))
              for lean, height in ((-13, 12), (13, 13), (-6, 19), (7, 17), (0, 23))]
    shapes = [f"M{root - 2.6} 0Q{root - 2} {up * .7} {tip} {up}Q{root + 2} {up * .5} {root + 2.6} 0Z"
              for root, tip, up in blades]
    return placed(x, y, [soft(shape, tone, outline=1) for shape in shapes], scale=scale)


def blossom(x, y, radius, tone=PINK):
    """A flower's head."""
    petal = soft(disc(radius * .58, 0, radius * .46, radius * .33), tone, outline=1)
    heart = ORANGE if tone == YELLOW else YELLOW
    return [[placed(x, y, petal, angle=angle + x) for angle in range(0, 360, 60)],
            soft(disc(x, y, radius * .32), heart, outline=1)]


def flower(x, y, scale=1, tone=PINK):
    """A flower on a leafy stem."""
    lean = chance(x, y).uniform(-6, 6)
    return placed(x, y, stroke(curve([(0, 0), (-lean * .2, 15), (lean, 30)]), LEAF.dark, 2.2),
                  leaf(0, 5, 14, 35), leaf(0, 8, 12, 145), blossom(lean, 31, 10, tone), scale=scale)


def mushroom(x, y, scale=1, tone=RED):
    """A spotted toadstool."""
    cap = curve([(-17, 15), (-12, 26), (0, 31), (12, 26), (17, 15), (0, 12.5)], closed=True)
    spots = disc(-8, 23, 3.4, 2.8) + disc(4, 27, 2.8, 2.2) + disc(10, 19, 3, 2.4) + disc(-1, 17.5, 2, 1.6)
    return placed(x, y, soft(polygon([(-7, -1), (7, -1), (4, 17), (-4, 17)], 4), CREAM,
                             fill(disc(0, 14, 8, 5), INK, .2)),
                  soft(cap, tone, fill(cap, domed(*tone)), fill(spots, CREAM.light)),
                  scale=scale, angle=chance(x).uniform(-8, 8))


def reeds(x, y, scale=1):
    """Bulrushes for the water's edge."""
    brown = ORANGE.toward(INK, .45)
    stems = [placed(lean * -.4, 0, stroke(line([(0, 0), (0, height + 19)]), LEAF.dark, 2.2),
                    soft(disc(0, height, 4, 12), brown), angle=lean)
             for lean, height in ((12, 48), (-13, 54), (0, 68))]
    return placed(x, y, stems, tuft(0, 0, 1.8, LEAF), scale=scale)


def vine(*points, tone=LEAF, bloom=None):
    """Ivy that winds along a line of points, with blossoms if given their tone."""
    spots = [polar(x, y, 4, index * 100) for index, (x, y) in enumerate(dotted(points, 15))]
    yield stroke(curve(spots), mix(tone.dark, INK, .3), 2.4)
    for index, (spot, onward) in enumerate(zip(spots, spots[1:])):
        yield leaf(*onward, chance(spot).uniform(14, 21), heading(spot, onward) + 55 * (-1) ** index, tone)
    yield bloom and [blossom(x, y, 9, bloom) for x, y in spots[2::5]]


def meadow(left, right, y, scale=1, tone=GRASS, blooms=(DAISY, PINK, YELLOW, PURPLE)):
    """Tufts and flowers strewn along a ledge; draw it before the turf."""
    for x in spaced(left, right, 27 * scale):
        luck = chance(x, y)
        find, size = luck.random(), luck.uniform(.6, 1) * scale
        if blooms and find < .3:
            yield flower(x, y, size, luck.choice(blooms))
        if find < .8:
            yield tuft(x + luck.uniform(-8, 8), y, size * .85, tone)


def butterfly(x, y, tone=ORANGE, angle=0, scale=1):
    """A visitor to the flowers."""
    wing = closed_by(curve([(0, 1), (6, 11), (14, 11), (13, 3), (7, -1), (10, -6), (5, -9)]), (0, -2))
    wings = both_sides(soft(wing, tone, fill(disc(9, 7, 2.2), WHITE, .9)))
    feelers = stroke(line([(-3, 10), (0, 4), (3, 10)]), INK, .9)
    return placed(x, y, wings, feelers, fill(disc(0, -1, 1.6, 6.5), INK), angle=angle, scale=scale)


def posy(x, y, tone):
    """Flowers that fan out from (x, y)."""
    return [[leaf(x, y, 38, angle) for angle in (20, 55, 125, 160)],
            [placed(x, y, flower(0, 0, 1.35, tone), angle=lean) for lean in (32, -32, 0)]]
