"""Symbols for buttons and signs. Each is a shape about 28 points across, centred on the origin."""
from .palette import WHITE
from .shapes import box, disc, polar, polygon, spaced
from .svg import fill, placed, stroke


def _triangle(left, right, half_height):
    """A triangle that points to the right."""
    return polygon([(left, -half_height), (right, 0), (left, half_height)], 3)


def _bow(x, radius, start, end, half_width):
    """The outer and the inner edge of a piece of a ring about (x, 0), each from start to end."""
    return ([polar(x, 0, radius + side, angle) for angle in spaced(start, end, 8)]
            for side in (half_width, -half_width))


def _sound_wave(radius):
    """One bow in front of the loudspeaker."""
    outer, inner = _bow(0, radius, -48, 48, 1.3)
    return polygon(outer + inner[::-1])


def _turning_arrow():
    """An arrow that runs clockwise around the origin."""
    outer, inner = _bow(0, 10.5, 335, 70, 2.7)
    return polygon(outer + [polar(0, 0, 18, 70), polar(0, 0, 12, 18), polar(0, 0, 3, 70)] + inner[::-1])


_SPEAKER = polygon([(-15, -5), (-9, -5), (0, -13), (0, 13), (-9, 5), (-15, 5)], 1.5)

ARROW = polygon([(-13, -5), (0, -5), (0, -13), (15, 0), (0, 13), (0, 5), (-13, 5)], 2)
BOTH_WAYS = polygon([(-17, 0), (-6, -10), (-6, -3.5), (6, -3.5), (6, -10), (17, 0), (6, 10), (6, 3.5),
                     (-6, 3.5), (-6, 10)], 1.5)
TURN = _turning_arrow()
BOLT = polygon([(4, 15), (-9, -2), (-1, -2), (-4, -15), (9, 3), (1, 3)], 1)
PLAY = _triangle(-9, 15, 15)
FAST = _triangle(-14, 3, 12) + _triangle(1, 18, 12)
PAUSE = box(-8, -11, -2, 11, 2) + box(3, -11, 9, 11, 2)
CROSS = polygon([polar(0, 0, radius, arm + angle) for arm in range(45, 360, 90)
                 for radius, angle in ((15, -13), (15, 13), (5, 45))], 1.5)
HOUSE = polygon([(0, 15), (-16, 0), (-11, 0), (-11, -13), (-3.5, -13), (-3.5, -3), (3.5, -3), (3.5, -13),
                 (11, -13), (11, 0), (16, 0)], 1.5)
GRID = "".join(box(x, y, x + 10, y + 10, 2.5) for x in (-12, 2) for y in (-12, 2))
SOUND = _SPEAKER + _sound_wave(7) + _sound_wave(13.5)
SILENCE = _SPEAKER + polygon([polar(10, 0, radius, arm + angle) for arm in range(45, 360, 90)
                              for radius, angle in ((7.5, -11), (7.5, 11), (2, 45))])
KEYHOLE = disc(0, 5, 8) + polygon([(-6, -14), (6, -14), (2, 3), (-2, 3)], 2)
PRESSING_HAND = polygon([(-7, 15), (-1, 15), (-1, 3), (13, 0), (12, -9), (9, -15), (-4, -15), (-14, -4),
                         (-11, 0), (-7, -3)], 3)


def glyph(x, y, symbol, tone, scale=1, angle=0, mirrored=False, colour=WHITE):
    """A symbol edged in a tone's shade. ARROW points right, TURN runs clockwise: turn or mirror them."""
    def at_height(lift, part):
        return placed(x, y + lift * scale, part, scale=scale, angle=angle, mirrored=mirrored)

    edge = stroke(symbol, tone.dark, 3.2)
    return [at_height(-1.3, edge), at_height(0, [edge, fill(symbol, colour)])]
