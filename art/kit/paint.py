"""The house style: a dark outline, a soft gradient and light from the upper left."""
from .palette import INK, SUNLIGHT, WHITE, Tone
from .shapes import disc, star
from .svg import blurred, clipped, downward, fill, outward, placed, stroke

OUTLINE = 3


def solid(shape, paint, *details, outline=OUTLINE, bevel=2.2):
    """A thing that can be touched, in a tone or a gradient, with its details kept inside its outline."""
    lit_edge = placed(bevel * .7, -bevel, stroke(shape, SUNLIGHT, bevel * 1.3, .45))
    shaded_edge = placed(-bevel * .7, bevel, stroke(shape, INK, bevel * 1.5, .18))
    return [fill(shape, downward(*paint) if isinstance(paint, Tone) else paint),
            clipped(shape, details, lit_edge, shaded_edge), stroke(shape, INK, outline)]


def cord(shape, tone, width, outline=2):
    """A line drawn as a round, outlined strand: a stalk, a wire or a coil."""
    return [stroke(shape, INK, width + 2 * outline), stroke(shape, tone.mid, width),
            placed(-width * .12, width * .16, stroke(shape, tone.light, width * .35))]


def polished(tone):
    """The gradient of a shiny cylinder lying on its side."""
    return downward(tone.mid, tone.light, tone.mid, tone.mid, tone.dark, tone.dark)


def shadow(shape, drop=5, softness=4, opacity=.3):
    """The soft shadow that a shape casts on what is behind it."""
    return blurred(softness, placed(drop * .5, -drop, fill(shape, INK, opacity)))


def glow(x, y, radius, colour=SUNLIGHT, strength=.8):
    """A halo of light."""
    return fill(disc(x, y, radius), outward(*((colour, strength * share) for share in (1, .62, .3, .1, 0))))


def sparkle(x, y, radius, colour=WHITE):
    """A four-pointed glint."""
    return fill(star(x, y, radius, radius * .28, 4), colour)


def ghost(shape, colour=WHITE):
    """A dashed outline that shows where something belongs."""
    return [fill(shape, colour, .2), stroke(shape, colour, 2.5, stroke_dasharray="7 7")]
