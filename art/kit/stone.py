"""Masonry, rocks and crystals."""
from .paint import glow, solid, sparkle
from .palette import INK, PURPLE, STONE, WHITE, mix
from .shapes import bounds, box, chance, disc, line, polar, polygon, scattered, spaced
from .svg import domed, downward, fill, placed, stroke

_COURSE = 28


def _pits(left, bottom, right, top, tone):
    """The small hollows of weathered stone."""
    return [fill(disc(x, y, luck.uniform(1, 3), 1.2), tone.dark, .35)
            for x, y, luck in scattered(left, bottom, right, top, 19)]


def slab(left, bottom, right, top, tone=STONE):
    """One dressed block."""
    x = left + (right - left) * chance(left, top).uniform(.2, .8)
    crack = stroke(line([(x, top), (x + 3, top - 6), (x - 2, top - 10), (x + 1, top - 14)]), tone.dark, 1.4)
    return solid(box(left, bottom, right, top, 5), tone, _pits(left, bottom, right, top, tone), crack)


def masonry(outline, tone=STONE):
    """A wall of coursed stones inside a list of points."""
    left, bottom, right, top = bounds(outline)

    def stones():
        joints = spaced(bottom, top, _COURSE)
        for low, high in zip(joints, joints[1:]):
            luck = chance(left, low)
            x = left - luck.uniform(0, _COURSE)
            while x < right:
                end = x + _COURSE * luck.uniform(1.3, 2.3)
                face = tone.toward(luck.choice((tone.light, tone.dark, "#c9a982")), luck.uniform(.1, .4))
                yield fill(box(x + 1.2, low + 1.2, end - 1.2, high - 1.2, 5),
                           downward(face.light, face.mid, face.mid))
                yield stroke(line([(x + 6, high - 4), (end - 9, high - 4)]), WHITE, 1.6, .3)
                x = end

    return solid(polygon(outline, 4), mix(tone.dark, INK, .3), stones(),
                 _pits(left, bottom, right, top, tone))


def wall(left, bottom, right, top, tone=STONE):
    """A rectangle of masonry."""
    return masonry([(left, bottom), (right, bottom), (right, top), (left, top)], tone)


def boulder(x, y, radius, tone=STONE):
    """A roughly round rock centred on (x, y)."""
    luck = chance(x, y, radius)
    corners = [polar(x, y, radius * luck.uniform(.95, 1.04), angle) for angle in range(10, 370, 40)]
    facet = polygon([(x, y - radius * .15), *corners[2:5]], radius * .2)
    return solid(polygon(corners, radius * .25), domed(*tone), fill(facet, WHITE, .2),
                 _pits(x - radius, y - radius, x + radius, y + radius, tone),
                 outline=min(3, 1.4 + radius / 12))


def crystals(x, y, scale=1, tone=PURPLE, angle=0):
    """A glowing cluster that grows from (x, y)."""
    def shard(length):
        shape = polygon([(-5, 0), (5, 0), (8, length - 11), (0, length), (-8, length - 11)], 1)
        return solid(shape, tone, fill(box(-9, 0, -1, length), WHITE, .3), outline=2, bevel=1)

    shards = [placed(across, -2, shard(length), angle=lean)
              for across, length, lean in ((-7, 32, 30), (8, 37, -26), (0, 50, 3))]
    return placed(x, y, glow(0, 22, 62, tone.light, .55), shards, sparkle(-5, 39, 7), scale=scale,
                  angle=angle)


def spike(x, y, half, height, tone):
    """A sharp point that stands on (x, y), or hangs from it when its height is negative."""
    return solid(polygon([(x - half, y), (x + half, y), (x, y + height)], 1), tone,
                 fill(polygon([(x - half, y), (x - half / 5, y), (x, y + height)]), tone.light, .7),
                 outline=min(2.2, half / 3), bevel=1)
