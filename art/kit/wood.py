"""Carpentry: planks at any angle and what is nailed together from them."""
from .paint import solid
from .palette import BARK, INK, STEEL, WOOD, mix
from .shapes import box, chance, curve, disc, line, spaced, wave
from .svg import along, fill, placed, stroke

WEATHERED = WOOD.toward(BARK.mid, .45)


def nail(x, y):
    """A nail's head."""
    return [fill(disc(x, y, 2.6), INK, .85), fill(disc(x - .5, y + .6, 1.3), STEEL.mid)]


def _grain(left, bottom, right, top, tone):
    """Streaks and knots that run from left to right."""
    luck = chance(left, bottom, right, top)
    for y in spaced(bottom + 4, top - 4, 6.5):
        x = left - luck.uniform(0, 40)
        while x < right:
            length = luck.uniform(30, 110)
            colour = luck.choice((tone.dark, tone.dark, tone.light))
            yield stroke(curve(wave(x, x + length, y, 1.3, 24)), colour, 1.3, .5)
            x += length + luck.uniform(15, 70)
    for _ in range(int((right - left) / 170)):
        x, y = luck.uniform(left + 25, right - 25), (bottom + top) / 2 + luck.uniform(-2, 2)
        yield [fill(disc(x, y, 8, 3.6), tone.mid),
               stroke(disc(x, y, 8, 3.6) + disc(x, y, 3, 1), tone.dark, 1.3)]


def beam(start, end, thickness=20, tone=WOOD, nailed=True):
    """A timber whose centre line runs between two points."""
    def draw(length):
        extent = 0, -thickness / 2, length, thickness / 2
        return solid(box(*extent, 4), tone, _grain(*extent, tone),
                     nailed and [nail(10, 0), nail(length - 10, 0)])

    return along(start, end, draw)


def plank(left, right, top, thickness=22, tone=WOOD):
    """A level board to be walked on at the height `top`."""
    return beam((left, top - thickness / 2), (right, top - thickness / 2), thickness, tone)


def post(x, bottom, top, thickness=20, tone=WEATHERED):
    """An upright timber."""
    return beam((x, bottom), (x, top), thickness, tone)


def bracket(x, y, reach, tone=WEATHERED):
    """A brace in the corner (x, y) under a shelf that reaches to the right, or left when negative."""
    return beam((x, y - abs(reach)), (x + reach, y), 13, tone)


def trestle(left, right, bottom, top):
    """Two legs with cross braces in storeys."""
    floors = spaced(bottom + 24, top - 24, max(90, right - left))
    behind = WEATHERED.toward(INK, .15)
    for low, high in zip(floors, floors[1:]):
        yield [beam((left, low), (right, high), 12, behind), beam((left, high), (right, low), 12, behind)]
        yield nail((left + right) / 2, (low + high) / 2)
    yield [post(x, bottom, top, 22) for x in (left, right)]
    yield [beam((left - 18, y), (right + 18, y), 15, WEATHERED) for y in floors[1:]]


def boards(left, bottom, right, top, tone=WOOD, board=46, rounding=12):
    """A panel of level boards, each about `board` high."""
    def details():
        seams = spaced(bottom, top, board)
        for low, high in zip(seams, seams[1:]):
            yield fill(box(left, low, right, high), tone.dark, chance(low).uniform(0, .22))
            yield _grain(left, low, right, high, tone)
            seam = line([(left, low), (right, low)])
            yield [placed(0, -2, stroke(seam, tone.light, 2, .6)), stroke(seam, mix(tone.dark, INK, .5), 2)]
            yield [nail(x, (low + high) / 2) for x in (left + 12, right - 12)]

    return solid(box(left, bottom, right, top, rounding), tone, details(), bevel=3)
