"""SVG primitives: painting a shape, gradients, and grouping, moving and clipping parts."""
import hashlib
import math
import re

from .shapes import heading

_definitions = {}


def joined(*parts):
    """Any nesting of parts as one piece of SVG text; None and False stand for nothing."""
    return "".join(part if isinstance(part, str) else joined(*part) for part in parts if part)


def element(tag, *parts, **attributes):
    """An SVG element; underscores in the attributes' names become hyphens."""
    pairs = (f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return f"<{tag}{''.join(pairs)}>{joined(parts)}</{tag}>"


def _define(tag, *parts, **attributes):
    """Remembers a gradient, clip or filter and returns the reference to it."""
    content = joined(parts)
    name = "d" + hashlib.sha1(f"{tag}{content}{attributes}".encode()).hexdigest()[:12]
    _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def definitions_for(text):
    """The definitions that some SVG text refers to."""
    return element("defs", (_definitions[name] for name in sorted(set(re.findall(r"url\(#(\w+)\)", text)))))


def _stops(colours):
    """Evenly spread gradient stops; each is a colour or (colour, opacity)."""
    for index, stop in enumerate(colours):
        colour, opacity = (stop, 1) if isinstance(stop, str) else stop
        yield element("stop", offset=index / (len(colours) - 1), stop_color=colour, stop_opacity=opacity)


def downward(*colours):
    """A gradient from a shape's top to its bottom."""
    return _define("linearGradient", _stops(colours), x1=0, y1=1, x2=0, y2=0)


def ramp(start, end, *colours):
    """A gradient between two points of the picture."""
    return _define("linearGradient", _stops(colours), gradientUnits="userSpaceOnUse",
                   x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def outward(*colours):
    """A gradient from a shape's centre to its edge."""
    return _define("radialGradient", _stops(colours))


def domed(*colours):
    """The gradient of a ball lit from the upper left."""
    return _define("radialGradient", _stops(colours), cx=.36, cy=.72, r=.8)


def fill(shape, paint, opacity=1):
    """A shape filled with a colour or a gradient."""
    return element("path", d=shape, fill=paint, fill_opacity=opacity)


def stroke(shape, paint, width, opacity=1, **attributes):
    """A shape's edge drawn as a line."""
    return element("path", d=shape, fill="none", stroke=paint, stroke_width=width, stroke_opacity=opacity,
                   **attributes)


def placed(x, y, *parts, angle=0, scale=1, mirrored=False):
    """Parts drawn about the origin, then mirrored left to right, scaled, turned and moved to (x, y)."""
    sizing = f"scale({-scale if mirrored else scale} {scale})"
    return element("g", parts, transform=f"translate({x:.2f} {y:.2f}) rotate({angle:.2f}) {sizing}")


def along(start, end, draw):
    """Lays draw(length), a part that runs from the origin to the right, between two points, lit side up."""
    start, end = sorted((start, end))
    return placed(*start, draw(math.dist(start, end)), angle=heading(start, end))


def clipped(shape, *parts):
    """Only what lies inside the shape."""
    return element("g", parts, clip_path=_define("clipPath", element("path", d=shape)))


def faded(opacity, *parts):
    """Parts made translucent as a whole."""
    return element("g", parts, opacity=opacity)


def _filtered(parts, *steps):
    """Parts run through filter steps."""
    effect = _define("filter", steps, x=-.5, y=-.5, width=2, height=2, color_interpolation_filters="sRGB")
    return element("g", parts, filter=effect)


def blurred(radius, *parts):
    """Parts out of focus."""
    return _filtered(parts, element("feGaussianBlur", stdDeviation=radius))


def tinted(colour, share, *parts):
    """Parts washed with a colour: haze pushes them into the distance, dark blue into the night."""
    rows = (f"{'0 ' * row}{1 - share} {'0 ' * (3 - row)}{share * level / 255:.3f}"
            for row, level in enumerate(bytes.fromhex(colour[1:])))
    return _filtered(parts, element("feColorMatrix", values=f"{' '.join(rows)} 0 0 0 1 0"))


def both_sides(*parts):
    """Parts and their mirror image."""
    half = joined(parts)
    return [half, placed(0, 0, half, mirrored=True)]
