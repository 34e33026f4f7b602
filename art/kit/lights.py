"""Small lights for the evening and the night."""
from .paint import glow, solid
from .palette import INK, LAMPLIGHT, ORANGE, RED, SUNLIGHT, WHITE, YELLOW
from .shapes import box, curve, disc, line, polygon
from .svg import domed, fill, placed, stroke


def lit_window(x, y, scale=1):
    """An arched window with a lamp behind it, centred on (x, y)."""
    arch = polygon([(-14, -21), (-14, -20), (-14, 22), (14, 22), (14, -20), (14, -21)], 14)
    bars = stroke(line([(0, -21), (0, 22)]) + line([(-14, 2), (14, 2)]), INK, 2)
    return placed(x, y, glow(0, 0, 62, LAMPLIGHT, .6), solid(arch, YELLOW, bars, outline=2.4),
                  fill(box(-18, -25, 18, -20, 2), INK), scale=scale)


def fireflies(*spots):
    """A speck of green light at each spot."""
    return [[glow(x, y, 15, "#e4ff8a", .8), fill(disc(x, y, 2), SUNLIGHT)] for x, y in spots]


def bulb(tone):
    """A coloured lamp for a garland."""
    return [glow(0, -8, 20, tone.light, .7), fill(disc(0, -8, 4.6, 6.4), domed(WHITE, tone.light, tone.mid)),
            fill(box(-2.5, -3, 2.5, 1), INK)]


def flame(x, y, height):
    """A tongue of fire that stands on (x, y)."""
    tongue = curve([(0, 1), (-.12, .62), (-.32, .25), (0, -.1), (.3, .22), (.2, .6)], closed=True)
    return [placed(x, y, fill(tongue, colour), scale=height * share, mirrored=x % 2)
            for colour, share in ((RED.mid, 1), (ORANGE.mid, .78), (YELLOW.light, .45))]
