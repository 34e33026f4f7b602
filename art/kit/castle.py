"""Castle architecture, and the flags that dress it."""
from .paint import solid
from .palette import BLUE, BRASS, GREEN, INK, PINK, RED, STONE, YELLOW
from .plants import soft
from .shapes import arc, between, box, closed_by, curve, heading, line, polar, polygon, scallops, spaced
from .stone import slab, wall
from .svg import clipped, fill, placed, ramp, stroke

FESTIVE = (RED, YELLOW, BLUE, GREEN, PINK)
_ROOF_PITCH = 2.3


def archway(x, bottom, top, half):
    """The shape of a round-headed opening."""
    return closed_by(arc(x, top - half, half, 0, 180), (x - half, bottom), (x + half, bottom))


def coping(left, right, top, thickness=20, tone=STONE):
    """A row of dressed blocks to be walked on at the height `top`."""
    joints = spaced(left, right, 62)
    return [slab(start, top - thickness, end, top, tone) for start, end in zip(joints, joints[1:])]


def arched(left, bottom, right, top, spans, crown):
    """The outline of a wall with an arch up to the height `crown` for each (x, half its width)."""
    edge = [(left, bottom)]
    for x, half in spans:
        edge += [(x - half, bottom), *(polar(x, crown - half, half, turn) for turn in range(180, -1, -6)),
                 (x + half, bottom)]
    return [*edge, (right, bottom), (right, top), (left, top)]


def arcade(piers, bottom, top, tone=STONE, pier=13):
    """Open arches between the piers at the given places, each pier twice `pier` wide."""
    left, right = piers[0] - pier, piers[-1] + pier
    spans = [((a + b) / 2, (b - a) / 2 - pier) for a, b in zip(piers, piers[1:])]
    shape = polygon(arched(left, bottom, right, top, spans, top - 20))
    rings = "".join(arc(x, top - 20 - half, half + 6, 0, 180) for x, half in spans)
    return [clipped(shape, wall(left, bottom, right, top, tone), stroke(rings, tone.dark, 15),
                    stroke(rings, tone.light, 12, stroke_dasharray="15 2", stroke_linecap="butt")),
            stroke(shape, INK, 2)]


def roof_tiles(x, eaves, tone):
    """Rows of rounded tiles, enough to cover a tower's roof."""
    rows = "".join(scallops([(at + row % 2 * 7, eaves + 13 * (row + 1)) for at in range(x - 84, x + 85, 14)])
                   for row in range(9))
    return stroke(rows, tone.dark, 1.8)


def _roundness(x, half):
    """The shade that makes a tower look round."""
    return ramp((x - half, 0), (x + half, 0), (INK, 0), (INK, 0), (INK, .3))


def pointed_roof(x, eaves, half, tone):
    """The tiled cone on a tower that is twice `half` wide."""
    cone = polygon([(x - half - 12, eaves), (x + half + 12, eaves), (x, eaves + half * _ROOF_PITCH)], 4)
    return solid(cone, tone, roof_tiles(x, eaves, tone), fill(cone, _roundness(x, half)), outline=2)


def pennant(x, y):
    """A little flag on a rooftop at (x, y)."""
    return [stroke(line([(x, y - 8), (x, y + 28)]), INK, 2.5),
            soft(polygon([(x, y + 28), (x + 30, y + 19), (x, y + 10)]), YELLOW)]


def round_tower(x, bottom, top, half, tone=STONE, roof=RED):
    """A tower with a window, under a pointed roof and a pennant; its eaves are at the height `top`."""
    return [wall(x - half, bottom, x + half, top + 4, tone),
            fill(box(x - half, bottom, x + half, top), _roundness(x, half)),
            fill(archway(x, top - 70, top - 28, half / 4), INK, .8), pennant(x, top + half * _ROOF_PITCH),
            pointed_roof(x, top, half, roof)]


def banner(x, top, tone, emblem):
    """A swallow-tailed cloth on a rod, with a golden symbol."""
    cloth = polygon([(x - 22, top), (x + 22, top), (x + 22, top - 84), (x, top - 70), (x - 22, top - 84)], 2)
    return [soft(cloth, tone, stroke(cloth, YELLOW.mid, 7), placed(x, top - 36, fill(emblem, YELLOW.light))),
            soft(box(x - 29, top - 3, x + 29, top + 3, 3), BRASS)]


def garland(start, end, sag, ornament):
    """A slack string that carries ornament(tone), a part that hangs from the origin, in festive colours."""
    straight = [(between(start, end, share), share) for share in spaced(0, 1, 28 / abs(end[0] - start[0]))]
    points = [(x, y - 4 * sag * share * (1 - share)) for (x, y), share in straight]
    yield stroke(curve(points), INK, 1.8)
    for index, (before, spot, after) in enumerate(zip(points, points[1:], points[2:])):
        yield placed(*spot, ornament(FESTIVE[index % len(FESTIVE)]), angle=heading(before, after))


def bunting(start, end, sag=24):
    """A string of little flags, from left to right."""
    return garland(start, end, sag, lambda tone: soft(polygon([(-10, 0), (10, 0), (0, -23)], 1), tone))
