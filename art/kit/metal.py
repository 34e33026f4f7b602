"""Metalwork that stands still: rivets, plates, girders, pipes and warnings."""
from .paint import cord, polished, solid
from .palette import BRASS, COPPER, INK, IRON, STEEL, WHITE, YELLOW
from .shapes import box, disc, line, polygon, scattered, spaced
from .svg import along, domed, fill, placed, ramp, stroke


def rivet(x, y, radius=3, tone=BRASS):
    """A domed rivet or axle cap."""
    head = disc(x, y, radius)
    return [fill(head, domed(WHITE, tone.mid, tone.dark)), stroke(head, INK, min(2.4, radius * .45))]


def plate(left, bottom, right, top, tone=IRON):
    """A housing with a rivet in each corner."""
    rivets = [rivet(x, y, 2.5, STEEL) for x in (left + 8, right - 8) for y in (bottom + 8, top - 8)]
    return solid(box(left, bottom, right, top, 7), tone, rivets)


def girder(start, end, thickness=16, tone=STEEL):
    """A riveted bar between two points: a rail, an arm or a deck."""
    def draw(length):
        return solid(box(0, -thickness / 2, length, thickness / 2, 4), tone,
                     [rivet(x, 0, 2.4, tone) for x in spaced(9, length - 9, 36)])

    return along(start, end, draw)


def lattice(x, bottom, top, half, tone=STEEL, leg=13):
    """An open mast: two legs `half` to either side of x, and thin braces that zigzag down between them."""
    joints = [(x + half * (-1) ** index, y) for index, y in enumerate(spaced(top - 6, bottom, half))]
    return [cord(line(joints), tone, leg * .36, 1.5),
            [girder((x + side, bottom), (x + side, top), leg, tone) for side in (-half, half)]]


def hazard_stripes(left, bottom, right, top, tone=YELLOW):
    """A bar with slanting warning stripes."""
    height = top - bottom
    stripes = "".join(polygon([(x, bottom), (x + 11, bottom), (x + 11 + height, top), (x + height, top)])
                      for x in spaced(left - height, right, 23))
    return solid(box(left, bottom, right, top, 3), tone, fill(stripes, INK, .88))


def buffer(left, bottom, top):
    """A striped pad on the face of a wall that stops the snail."""
    return placed(left + 14, bottom, hazard_stripes(0, 0, top - bottom, 14), angle=90)


def pipe(start, end, width=120, tone=COPPER):
    """A pipe between two points, with a brass collar `width` across at each end."""
    half = width / 2 - 1.5
    bore, lip = half * .88, min(24, width * .4)

    def band(left, right, reach, metal, rivets):
        studs = [rivet((left + right) / 2, y, min(3.2, lip / 6))
                 for y in spaced(-reach * .72, reach * .72, 28)]
        return solid(box(left, -reach, right, reach, min(7, lip / 3)), polished(metal), rivets and studs)

    def draw(length):
        ends = ramp((0, 0), (length, 0), (INK, .35), *[(INK, 0)] * 5, (INK, .35))
        patina = [fill(disc(x, y, luck.uniform(2, 7), luck.uniform(1.5, 3)), "#6fc2a5", .3)
                  for x, y, luck in scattered(0, -bore, length, -bore * .4, 26) if luck.random() < .5]
        shine = stroke(line([(lip + 10, bore * .6), (length - lip - 10, bore * .6)]), WHITE, bore * .09, .6,
                       stroke_dasharray="46 10 8 10")
        barrel = box(4, -bore, length - 4, bore)
        yield solid(barrel, polished(tone), patina, shine, fill(barrel, ends))
        yield [band(x - 5, x + 5, bore + 2, tone, False) for x in spaced(0, length, 110)[1:-1]]
        yield [band(x, x + lip, half, BRASS, True) for x in (1.5, length - lip - 1.5)]

    return along(start, end, draw)
