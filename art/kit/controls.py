"""What the player presses or drags, and the wires and signs that tell what it does."""
from .glyphs import BOTH_WAYS, glyph
from .metal import rivet
from .paint import cord, shadow, solid
from .palette import BRASS, CREAM, INK, ORANGE, WHITE, WOOD
from .picture import Picture
from .shapes import arc, box, disc, dotted, heading, line, polar
from .svg import domed, downward, fill, placed, stroke
from .wood import boards, post


def button(x, y, tone, symbol=None, size=68, rim=BRASS, **pose):
    """A glossy round button that fills a square of `size`; `pose` turns or mirrors its symbol."""
    face = disc(0, 1, 23.5)
    drawing = [fill(disc(0, -1.5, 32.3), INK), solid(disc(0, 1, 31), rim, outline=2.8, bevel=1.8),
               fill(disc(0, 0, 25.5), rim.dark), fill(face, domed(*tone)), stroke(face, INK, 2),
               stroke(arc(0, 1, 19.5, 235, 335), tone.light, 2.4, .55),
               fill(disc(-1.5, 11.5, 15.5, 10.5), downward((WHITE, .4 if symbol else .75), (WHITE, 0))),
               stroke(arc(0, 1, 19, 118, 152), WHITE, 2.8, .9),
               symbol and glyph(0, 1.5, symbol, tone, **{"scale": .98, **pose})]
    return placed(x, y, drawing, scale=size / 68)


def button_picture(name, tone, symbol=None, size=68, **style):
    """A picture that is one button."""
    return Picture(name, size, size, button(0, 0, tone, symbol, size, **style))


def mount(x, y, size=68, tone=WOOD):
    """The round plaque in the scenery on which a button of `size` sits."""
    radius = size / 2 + 9
    return [shadow(disc(x, y, radius), 4, 2), solid(disc(x, y, radius), tone),
            [rivet(*polar(x, y, radius - 6, angle), 2.2) for angle in range(45, 360, 90)]]


def wire(points, tone):
    """A cable in a button's colour, clipped down along its legs."""
    yield cord(line(points, 18), tone, 5)
    for leg in zip(points, points[1:]):
        for x, y in dotted(leg, 44)[1:-1]:
            yield placed(x, y, solid(box(-3, -6, 3, 6, 2), BRASS, outline=1.6, bevel=.8), angle=heading(*leg))


def sign(x, y, symbol, tone, foot=None, **pose):
    """A little board centred on (x, y) that shows a symbol, on a stake down to the height `foot` if given."""
    return [foot is not None and post(x, foot, y + 26, 10),
            boards(x - 28, y - 20, x + 28, y + 20, CREAM.toward(WOOD.mid, .3), rounding=7),
            glyph(x, y, symbol, tone.toward(INK, .4), colour=tone.mid, **{"scale": .85, **pose})]


def grip(x, y, width=64, height=22):
    """A ribbed handle that asks to be dragged sideways."""
    ribs = "".join(line([(side * reach, -height * .22), (side * reach, height * .22)])
                   for side in (-1, 1) for reach in (width / 2 - 8, width / 2 - 13))
    return placed(x, y, solid(box(-width / 2, -height / 2, width / 2, height / 2, height / 2.4), ORANGE,
                              stroke(ribs, ORANGE.dark, 2), outline=2.4),
                  glyph(0, .5, BOTH_WAYS, ORANGE, scale=height / 30))
