"""Small lights for the evening and the night."""
from .paint import glow, solid
from .palette import INK, SUNLIGHT, YELLOW
from .shapes import box, disc, line, polygon
from .svg import fill, placed, stroke


def lit_window(x, y, scale=1):
    """An arched window with a lamp behind it, centred on (x, y)."""
    arch = polygon([(-14, -21), (-14, -20), (-14, 22), (14, 22), (14, -20), (14, -21)], 14)
    bars = stroke(line([(0, -21), (0, 22)]) + line([(-14, 2), (14, 2)]), INK, 2)
    return placed(x, y, glow(0, 0, 62, "#ffe28a", .6), solid(arch, YELLOW, bars, outline=2.4),
                  fill(box(-18, -25, 18, -20, 2), INK), scale=scale)


def fireflies(*spots):
    """A speck of green light at each spot."""
    return [[glow(x, y, 15, "#e4ff8a", .8), fill(disc(x, y, 2), SUNLIGHT)] for x, y in spots]
