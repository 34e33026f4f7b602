"""Picture signs that teach the controls."""
from .glyphs import ARROW, PAUSE, PRESSING_HAND, glyph
from .lettering import label
from .paint import shadow, solid
from .palette import BARK, CREAM, ORANGE, WHITE
from .shapes import box, disc
from .snail import snail
from .svg import placed, stroke
from .wood import boards


def placard(left, bottom, right, top):
    """A framed sheet for a picture that explains."""
    return [shadow(box(left, bottom, right, top)), boards(left, bottom, right, top),
            solid(box(left + 7, bottom + 7, right - 7, top - 7, 7), CREAM, outline=1.6)]


def shell_sign(x, y, outcome=None):
    """In two pictures: tap the snail, and it hides in its shell and waits, or does what `outcome` shows."""
    waiting = glyph(24, 2, PAUSE, ORANGE, 1.1, colour=ORANGE.mid)
    tap = [stroke(disc(-79, 4, radius), WHITE, 2.4, .9) for radius in (7, 13)]
    return placed(x, y, placard(-112, -52, 112, 52), placed(-64, 4, snail(), scale=.58), tap,
                  glyph(-74, -15, PRESSING_HAND, BARK, 1.25),
                  glyph(-12, 2, ARROW, BARK, .7, colour=BARK.light),
                  outcome or waiting, placed(68, 3, snail(tuck=1), scale=.62))


def hold_sign(x, y):
    """A board centred on (x, y) that says to keep a button pressed."""
    return [solid(box(x - 46, y - 16, x + 46, y + 16, 8), CREAM),
            glyph(x - 29, y, PRESSING_HAND, BARK, .8), label(x + 14, y, "HOLD", 18)]
