"""Plump storybook lettering, and the ribbon and parchment that carry it."""
from .paint import shadow, solid
from .palette import CREAM, INK, WHITE, WOOD
from .shapes import box, polygon
from .svg import both_sides, element, placed, ramp, stroke


def _text(words, size, paint, swell):
    """Words centred on the origin's baseline, every stroke swollen by `swell`."""
    return element("text", words, transform="scale(1 -1)", font_family="Quicksand", font_weight="bold",
                   font_size=size, text_anchor="middle", letter_spacing=size * .03,
                   fill=paint, stroke=paint, stroke_width=swell)


def label(x, y, words, size, colour=INK):
    """Flat words centred on (x, y)."""
    return placed(x, y - size * .35, _text(words, size, colour, size * .035))


def headline(x, y, words, size, tone=CREAM):
    """Raised, outlined words centred on (x, y)."""
    swell, depth = size * .032, size * .04
    rim = swell + 4 + size * .06
    face = ramp((0, -size * .75), (0, size * .05), tone.light, tone.mid, tone.toward(tone.mid, .35).dark)
    layers = [(-depth, INK, rim), (-depth / 2, INK, rim), (0, INK, rim), (-depth * .45, tone.dark, swell),
              (0, WHITE, swell), (-size * .011, face, swell * .9)]
    return [placed(x, y - size * .33 + lift, _text(words, size, paint, width))
            for lift, paint, width in layers]


def ribbon(x, y, words, width, tone):
    """A headline on a stitched banner with forked tails, centred on (x, y)."""
    half = width / 2
    tail = solid(polygon([(half - 30, 18), (half + 56, 18), (half + 36, -13), (half + 56, -44),
                          (half - 30, -44)], 3),
                 tone.toward(tone.dark, .55))
    band = box(-half, -32, half, 36, 9)
    stitches = stroke(box(7 - half, -25, half - 7, 29, 5), tone.light, 1.6, .8, stroke_dasharray="6 6")
    return placed(x, y, both_sides(tail), shadow(band), solid(band, tone, stitches),
                  headline(0, 3, words, 44))


def parchment(left, bottom, right, top):
    """A pale sheet with a ruled border."""
    sheet = box(left, bottom, right, top, 18)
    return solid(sheet, CREAM.toward(CREAM.mid, .4),
                 [stroke(sheet, WOOD.mid, width, .14) for width in (14, 30)])
