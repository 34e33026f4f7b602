"""Rope and chain."""
from .paint import cord, solid
from .palette import HEMP, STEEL
from .shapes import box, curve, line, polygon, spaced
from .svg import along, stroke


def rope(start, end, thickness=8):
    """A taut rope of twisted strands."""
    half = thickness / 2

    def strand(x):
        shape = polygon([(x - half * 1.25, -half), (x + half * .05, -half), (x + half * 1.25, half),
                         (x - half * .05, half)], half * .7)
        fibre = curve([(x - half * .5, -half * .7), (x, 0), (x + half * .5, half * .7)])
        return solid(shape, HEMP, stroke(fibre, HEMP.dark, 1, .5), outline=min(2.4, .7 + thickness / 14),
                     bevel=thickness / 14)

    def draw(length):
        return [cord(line([(half, 0), (length - half, 0)]), HEMP, half, half * .4),
                [strand(x) for x in spaced(half, length - half, half * 1.25)]]

    return along(start, end, draw)


def chain(start, end, link=18, tone=STEEL):
    """A taut chain whose links are seen flat and edge-on by turns."""
    def draw(length):
        joints = spaced(link * .5, length - link * .5, link * 1.4)
        yield [cord(box(x - link * .48, -link * .28, x + link * .48, link * .28, link * .28), tone, link / 6,
                    1.5)
               for x in joints]
        yield [cord(line([(a + link * .3, 0), (b - link * .3, 0)]), tone, link / 5, 1.5)
               for a, b in zip(joints, joints[1:])]

    return along(start, end, draw)
