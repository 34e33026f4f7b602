"""The cave backdrop, and things of the house: lanterns and flowerpots."""
from .paint import cord, glow, solid
from .palette import CLAY, CREAM, IRON, LAMPLIGHT, WHITE, YELLOW, Tone, mix
from .picture import HEIGHT, WIDTH
from .shapes import box, chance, line, polygon, scattered, spaced
from .svg import fill, placed, stroke

CAVE = Tone("#6fa5b5", "#4a5c8f", "#272850")


def _dripstones(edge, reach, seed):
    """A row of rock teeth that grow from the height `edge`, downward when `reach` is negative."""
    luck = chance(edge, reach, seed)
    notch, tip = (.25, .4), (.45, 1.1)
    teeth = [(x + luck.uniform(-12, 12), edge + reach * luck.uniform(*(tip if index % 2 else notch)))
             for index, x in enumerate(spaced(-60, WIDTH + 60, 38))]
    return polygon([(-90, edge - reach), *teeth, (WIDTH + 90, edge - reach)], 18)


def cave(tone=CAVE, seed=0):
    """A deep cavern: ranks of dripstones about a misty glow."""
    yield fill(box(0, 0, WIDTH, HEIGHT), tone.mid)
    yield glow(WIDTH / 2, HEIGHT / 2, 720, tone.light, 1)
    for reach, darkness in ((400, .1), (280, .4), (150, .75)):
        rock = mix(tone.mid, tone.dark, darkness)
        yield fill(_dripstones(HEIGHT, -reach, seed), rock, .35 + darkness * .8)
        yield fill(_dripstones(0, reach * .85, seed), rock, .35 + darkness * .8)
    for x, y, luck in scattered(40, 120, WIDTH - 40, HEIGHT - 120, 130):
        yield glow(x, y, luck.uniform(3, 9), "#c9fff0", .7)


def lantern(x, y, drop=20, scale=1):
    """A lit lantern that hangs `drop` below a hook at (x, y)."""
    lamp = [glow(0, -28, 85, LAMPLIGHT, .7),
            solid(polygon([(-13, -12), (13, -12), (10, -42), (-10, -42)], 3), YELLOW,
                  glow(0, -28, 15, WHITE, 1), outline=2.4),
            solid(polygon([(-18, -14), (18, -14), (5, 0), (-5, 0)], 2), IRON, outline=2.4),
            solid(box(-13, -47, 13, -41, 2), IRON, outline=2.4, bevel=1)]
    return [cord(line([(x, y), (x, y - drop)]), IRON, 2, 1.2), placed(x, y - drop, lamp, scale=scale)]


def pot(x, y, scale=1, tone=CLAY):
    """A flowerpot, 52 high, that stands on (x, y)."""
    band = stroke(line([(across, 18 + across % 12) for across in range(-30, 31, 6)]), CREAM.mid, 2, .8)
    return placed(x, y, solid(polygon([(-19, 0), (19, 0), (26, 42), (-26, 42)], 4), tone, band, outline=2.2),
                  solid(box(-30, 39, 30, 52, 4), tone, outline=2.2), scale=scale)
