"""Metalwork that moves: gears, pulleys, pistons, springs and turntables."""
from .glyphs import ARROW, BOLT, BOTH_WAYS, glyph
from .metal import rivet
from .paint import cord, ghost, glow, polished, solid
from .palette import BLUE, BRASS, INK, IRON, RED, STEEL, WHITE, WOOD
from .shapes import box, disc, line, polar, polygon, spaced
from .svg import along, domed, fill, placed, stroke


def gear_shape(x, y, radius):
    """The outline of a toothed wheel."""
    pitch = 360 / max(8, round(radius ** .5 * 1.7))
    root = radius - min(radius * .22, 20)
    return polygon([polar(x, y, reach, angle + pitch * share) for angle in spaced(0, 360, pitch)[:-1]
                    for reach, share in ((root, 0), (radius, .14), (radius, .42), (root, .56))], 1.5)


def _wheel_face(x, y, radius, tone):
    """A wheel's sunken web, its holes and its axle."""
    holes = "".join(disc(*polar(x, y, radius * .42, angle), radius * .1) for angle in range(18, 360, 72))
    return [fill(disc(x, y, radius * .62), tone.dark, .45), stroke(disc(x, y, radius * .62), INK, 1.4, .6),
            fill(holes, INK, .7), rivet(x, y, radius * .2, STEEL)]


def gear(x, y, radius, tone=BRASS):
    """A toothed wheel."""
    return solid(gear_shape(x, y, radius), domed(*tone), _wheel_face(x, y, radius, tone), outline=2.4,
                 bevel=1.5)


def pulley(x, y, radius, tone=WOOD):
    """A wheel for a rope to run over."""
    return solid(disc(x, y, radius), domed(*tone), _wheel_face(x, y, radius, tone))


def piston(foot, head, width=30, sleeve=60):
    """A shiny rod or lift column from `foot` to `head`, in a sleeve of the given length at its foot."""
    def draw(length):
        left = 0 if foot < head else length - sleeve
        rings = [stroke(line([(x, -width), (x, width)]), STEEL.dark, 1.6, .6) for x in spaced(0, length, 44)]
        yield solid(box(0, -width / 2, length, width / 2, 2), polished(STEEL), rings)
        if sleeve:
            yield solid(box(left, -width / 2 - 5, left + sleeve, width / 2 + 5, 3), polished(BRASS))
            yield [solid(box(x, -width / 2 - 9, x + 10, width / 2 + 9, 3), polished(BRASS))
                   for x in (left, left + sleeve - 10)]

    return along(foot, head, draw)


def coil(start, end, width=44, turns=3):
    """A steel coil between two points; the same turns over a shorter way look squeezed."""
    def draw(length):
        step = length / turns
        back = "".join(line([(step * (turn + .5), width / 2), (step * (turn + 1), -width / 2)])
                       for turn in range(turns))
        yield cord(back, IRON, 3, 1.5)
        yield [cord(line([(step * turn, -width / 2), (step * (turn + .5), width / 2)]), STEEL, 3.4, 1.5)
               for turn in range(turns)]

    return along(start, end, draw)


def spring(x, bottom, top, width=92):
    """A red pad on two coils; wrap it in placed(angle=...) to make it push sideways."""
    return [[coil((x + side * width / 4, bottom + 4), (x + side * width / 4, top - 8), width / 4, 3)
             for side in (-1, 1)],
            solid(box(x - width * .46, bottom, x + width * .46, bottom + 5, 2), IRON, outline=2.2, bevel=1),
            solid(box(x - width / 2, top - 9, x + width / 2, top, 4.5), RED, outline=2.6, bevel=1.6)]


def turntable(x, top, width=120, frame=0, tone=BLUE):
    """A revolving drum seen from the side, 26 deep; frames 0 and 1 show it a half step apart."""
    half = width / 2
    edges = [polar(x, 0, half, angle)[0] for angle in range(180 + frame * 20, -40, -20)]
    stripes = "".join(box(a, top - 18, b, top) for a, b in zip(edges[1::2], edges[2::2]))
    return [solid(polygon([(x - half * .75, top - 14), (x + half * .75, top - 14), (x + half * .6, top - 26),
                           (x - half * .6, top - 26)], 3), IRON),
            solid(box(x - half, top - 17, x + half, top, 6), tone, fill(stripes, WHITE, .6)),
            solid(disc(x, top - 13, 12), tone, outline=2.2, bevel=1),
            glyph(x, top - 12.5, BOTH_WAYS, tone, scale=.55)]


def turntable_drive(x, top, tone):
    """The spindle and gears in their recess under a turntable whose deck is at the height `top`."""
    return [solid(box(x - 56, top - 76, x + 56, top - 8, 12), IRON.toward(INK, .6)),
            piston((x, top - 70), (x, top - 20), 14, 0), gear(x - 30, top - 54, 15),
            gear(x + 30, top - 54, 15), gear(x, top - 54, 19, tone)]


def rack(left, bottom, top, pitch):
    """The teeth down a lift's side, into which its gear bites."""
    return [solid(box(left, y, left + 14, y + pitch / 2, 2), STEEL, outline=2, bevel=1)
            for y in range(bottom, top, pitch)]


def battery(tone, angle=0, bolt=WHITE):
    """A battery that fills 80 x 50 when it lies with its cap to the right; its bolt stays upright."""
    cell = [solid(box(28, -11, 38.5, 11, 3), polished(STEEL), outline=2.4),
            solid(box(-38.5, -23.5, 32, 23.5, 7), polished(tone),
                  fill(box(19, -25, 33, 25) + box(-40, -25, -31, 25), polished(BRASS)))]
    return [placed(0, 0, cell, angle=angle), glyph(*polar(0, 0, -6, angle), BOLT, tone, 1.15, colour=bolt)]


def battery_bay(left, right, floor, tone):
    """The lit outline of a floor that wants a battery, wide enough for wherever that comes to rest."""
    return [glow((left + right) / 2, floor + 30, 76, tone.mid, .45),
            ghost(box(left, floor - 1, right, floor + 57, 8), tone.light)]


def battery_wanted(x, y, tone, **style):
    """A small battery beside an arrow that points down to its bay."""
    return [placed(x - 14, y, battery(tone, **style), scale=.5),
            glyph(x + 26, y, ARROW, tone, 1, -90, colour=tone.light)]
