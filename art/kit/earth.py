"""Earth, the turf on top of it, and water."""
from .paint import solid
from .palette import CREAM, GRASS, HEMP, INK, SOIL, STONE, WATER, WHITE
from .shapes import (bounds, box, chance, closed_by, curve, disc, dotted, line, polar, polygon, puff,
                     scallops, scattered, spaced, spiral, wave)
from .svg import clipped, downward, faded, fill, placed, stroke


def crag(*points, roughness=5):
    """A line of points made uneven between its ends, for the side or the underside of an earth mass."""
    inner = [polar(x, y, roughness, chance(x, y).uniform(0, 360)) for x, y in dotted(points, 30)[1:-1]]
    return [points[0], *inner, points[-1]]


def _pebble(x, y, size, tone, soil, luck):
    """A stone bedded in the soil."""
    corners = [polar(0, 0, size * luck.uniform(.8, 1.15), angle) for angle in range(0, 360, 60)]
    shape = polygon([(across * 1.25, up * .85) for across, up in corners], size * .45)
    return placed(x, y, placed(1, -2.5, fill(shape, INK, .28)), fill(shape, downward(*tone)),
                  stroke(shape, soil.dark, 1.4, .8),
                  fill(disc(-size * .3, size * .3, size * .4, size * .17), WHITE, .28),
                  angle=luck.uniform(-20, 20))


def _soil(left, bottom, right, top, tone):
    """Strata, grit, pebbles and the odd fossil over a rectangle."""
    for y in range(int(top) - 62, int(bottom) - 40, -58):
        seam = curve(wave(left - 60, right + 60, y, 9, 75))
        yield fill(closed_by(seam, (right + 60, bottom), (left - 60, bottom)), tone.dark,
                   24 / (top - bottom + 90))
        yield [placed(0, 3, stroke(seam, tone.light, 3, .28)), stroke(seam, tone.dark, 2, .25)]
    for x, y, luck in scattered(left, bottom, right, top, 24):
        yield fill(disc(x, y, luck.uniform(1, 3), 1.3), luck.choice((tone.light, tone.dark)), .45)
    stones = (STONE.toward(tone.mid, .4), tone.toward(HEMP.mid, .3), tone.toward(tone.light, .3))
    for x, y, luck in scattered(left, bottom, right, top, 66):
        find = luck.random()
        if find < .55:
            size = luck.uniform(5, 13)
            yield _pebble(x, y, size, luck.choice(stones), tone, luck)
            yield size > 10 and _pebble(x + size * 1.4, y - size * .5, size * .45, stones[1], tone, luck)
        elif find > .95:
            yield stroke(spiral(x, y, 75, 900), HEMP.mid, 2.4, .5)


def earth(outline, tone=SOIL, rounding=10):
    """A mass of earth inside a list of points; let it run 20 points past the screen's edges."""
    shape = polygon(outline, rounding)
    return solid(shape, downward(tone.light, tone.mid, tone.toward(tone.mid, .3).dark),
                 _soil(*bounds(outline), tone), [stroke(shape, tone.dark, width, .16) for width in (16, 34)])


def far_earth(outline, tone):
    """A face of earth behind the snail's road: flat and without ink, so that it does not look solid."""
    shape = polygon(outline, 10)
    return [fill(shape, downward(*tone)), clipped(shape, faded(.3, _soil(*bounds(outline), tone)))]


def _root(x, y, luck):
    """A pale root that dangles from the turf."""
    length, lean = luck.uniform(22, 44), luck.choice((-1, 1))
    main = curve([(x, y), (x + 4 * lean, y - length * .4), (x - 2 * lean, y - length * .7),
                  (x + lean, y - length)])
    return stroke(main + line([(x + 4 * lean, y - length * .4), (x + 12 * lean, y - length * .62)]),
                  HEMP.mid, 1.8, .5)


def turf(*top, tone=GRASS, roots=True):
    """A mat of grass whose surface runs through the points, given from left to right."""
    spots = dotted(top, 17)
    (left, left_y), (right, right_y) = top[0], top[-1]

    def hem(depth):
        return [(x + chance(x).uniform(-3, 3), y - depth - chance(x, depth).uniform(0, 6)) for x, y in spots]

    def mat(depth):
        surface = line([(right + 3, right_y - depth), (right + 3, right_y), *top[-2:0:-1], (left - 3, left_y),
                        (left - 3, left_y - depth)], 7)
        return surface + scallops(hem(depth), .56).replace("M", "L") + "Z"

    yield roots and [_root(x, y - 18, chance(x)) for x, y in spots[2:-2] if chance(x, y).random() < .2]
    yield faded(.22, placed(0, -7, fill(mat(16), INK)))
    yield solid(mat(16), tone.dark, fill(mat(9), tone.mid), fill(mat(1.5), tone.light), outline=2.8)


def ground(left, right, top, bottom=-20, soil=SOIL, grass=GRASS):
    """A turfed block of earth with rough sides, to be walked on at the height `top`."""
    sides = (crag((right, top - 2), (right, bottom), roughness=3)
             + crag((left, bottom), (left, top - 2), roughness=3))
    return [earth(sides, soil), turf((left, top), (right, top), tone=grass)]


def water(left, right, top, tone=WATER):
    """A pool, slightly clear at its surface; draw it before the banks and after what stands in it."""
    def surface(shift, y):
        return scallops([(x + shift, y) for x in spaced(left - 16, right + 16, 36)], .95)

    floor = (right + 16, -20), (left - 16, -20)
    yield fill(closed_by(surface(16, top + 7), *floor), tone.light, .75)
    yield fill(closed_by(surface(0, top), *floor), downward((tone.mid, .82), tone.mid, tone.dark))
    yield stroke(surface(0, top), WHITE, 3, .9)
    for x, y, luck in scattered(left + 20, -20, right - 20, top - 34, 42):
        yield fill(box(x, y, x + luck.uniform(10, 34), y + 3, 1.5), tone.light, luck.uniform(.15, .65))


def cascade(x, bottom, top, half):
    """A far waterfall and the spray at its foot."""
    yield fill(polygon([(x - half, top), (x + half, top), (x + half * 1.3, bottom - 14),
                        (x - half * 1.3, bottom - 14)], 10), downward(CREAM.light, WATER.light, WATER.mid))
    yield [stroke(line([(at, top - 8), (at + (at - x) * .3, bottom)]), WHITE, 3, .6,
                  stroke_dasharray=f"{20 + at % 37} {14 + at % 23}")
           for at in range(x - half + 9, x + half, 11)]
    yield [fill(puff(x + side * half * 1.2, bottom, half, half * .6, 20), WHITE, .7) for side in (-1, 0, 1)]
