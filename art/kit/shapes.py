"""Outlines as SVG path data, and the geometry that places them. Adding two shapes joins them."""
import math
import random


def chance(*key):
    """A random source that gives the same numbers for the same key, so that pictures never change."""
    return random.Random(repr(key))


def blend(start, end, share):
    """The number `share` (0 to 1) of the way from start to end."""
    return start + (end - start) * share


def between(start, end, share):
    """The point `share` (0 to 1) of the way from start to end."""
    return blend(start[0], end[0], share), blend(start[1], end[1], share)


def polar(x, y, radius, angle):
    """The point at a distance and an angle from (x, y)."""
    return x + radius * math.cos(math.radians(angle)), y + radius * math.sin(math.radians(angle))


def heading(start, end):
    """The angle of the way from start to end."""
    return math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))


def spaced(start, end, step):
    """Evenly spread numbers about `step` apart, both ends included."""
    count = max(1, round(abs(end - start) / step))
    return [blend(start, end, index / count) for index in range(count + 1)]


def dotted(points, step):
    """Points about `step` apart along a line of several legs, its corners included."""
    legs = zip(points, points[1:])
    return [points[0]] + [between(a, b, share) for a, b in legs
                          for share in spaced(0, 1, step / math.dist(a, b))[1:]]


def scattered(left, bottom, right, top, gap):
    """(x, y, random source) for spots spread loosely over a rectangle, about `gap` apart."""
    for y in spaced(bottom, top, gap):
        for x in spaced(left, right, gap):
            luck = chance(x, y, gap)
            yield x + luck.uniform(-.4, .4) * gap, y + luck.uniform(-.4, .4) * gap, luck


def bounds(points):
    """(left, bottom, right, top) of some points."""
    xs, ys = zip(*points)
    return min(xs), min(ys), max(xs), max(ys)


def _xy(*points):
    """Points as path data."""
    return " ".join(f"{x:.2f} {y:.2f}" for x, y in points)


def _corner(before, point, after, rounding):
    """Path data that runs up to a corner and around it."""
    entry, leave = (between(point, other, min(.5, rounding / (math.dist(point, other) or 1)))
                    for other in (before, after))
    return f"{_xy(entry)}C{_xy(between(entry, point, .56), between(leave, point, .56), leave)}"


def line(points, rounding=0):
    """An open line through the points, its corners rounded."""
    corners = "".join("L" + _corner(*three, rounding) for three in zip(points, points[1:], points[2:]))
    return f"M{_xy(points[0])}{corners}L{_xy(points[-1])}"


def polygon(points, rounding=0):
    """A closed outline through the points, its corners rounded."""
    ring = [points[-1], *points, points[0]]
    return "M" + "L".join(_corner(*three, rounding) for three in zip(ring, ring[1:], ring[2:])) + "Z"


def box(left, bottom, right, top, rounding=0):
    """A rectangle."""
    return polygon([(left, bottom), (right, bottom), (right, top), (left, top)], rounding)


def disc(x, y, radius, y_radius=None):
    """A circle, or an ellipse when it has a second radius."""
    arc = f"A{_xy((radius, y_radius or radius))} 0 1 1 "
    return f"M{_xy((x - radius, y))}{arc}{_xy((x + radius, y))}{arc}{_xy((x - radius, y))}Z"


def arc(x, y, radius, start, end):
    """An open piece of a circle between two angles."""
    return line([polar(x, y, radius, angle) for angle in spaced(start, end, 6)])


def curve(points, closed=False):
    """A smooth line through the points."""
    ring = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    data = f"M{_xy(points[0])}"
    for a, b, c, d in zip(ring, ring[1:], ring[2:], ring[3:]):
        leave = b[0] + (c[0] - a[0]) / 6, b[1] + (c[1] - a[1]) / 6
        entry = c[0] - (d[0] - b[0]) / 6, c[1] - (d[1] - b[1]) / 6
        data += f"C{_xy(leave, entry, c)}"
    return data + ("Z" if closed else "")


def closed_by(shape, *points):
    """An open shape closed by straight lines through more points."""
    return f"{shape}L{_xy(*points)}Z"


def scallops(points, bulge=.58):
    """An open line of bumps from point to point, swelling to the right of the way; .5 gives half circles."""
    bumps = (f"A{_xy((math.dist(a, b) * bulge,) * 2)} 0 0 1 {_xy(b)}" for a, b in zip(points, points[1:]))
    return f"M{_xy(points[0])}{''.join(bumps)}"


def puff(x, y, radius, y_radius, bump):
    """An ellipse with an uneven, bumpy edge: foliage or smoke."""
    luck = chance(x, y, radius)
    count = max(7, round(math.pi * (radius + y_radius) / bump))
    rays = [polar(0, 0, luck.uniform(.92, 1.04), 360 * (index + luck.uniform(-.22, .22)) / count)
            for index in range(count)]
    points = [(x + across * radius, y + up * y_radius) for across, up in rays]
    return scallops(points + points[:1]) + "Z"


def star(x, y, radius, inner, tips=5, rounding=0):
    """A star with one tip straight up."""
    return polygon([polar(x, y, inner if index % 2 else radius, 90 + 180 * index / tips)
                    for index in range(2 * tips)], rounding)


def wave(left, right, y, swing, length):
    """Points that wander up and down about a height, about `length` apart."""
    return [(x, y + chance(x, y).uniform(.3, 1) * swing * (-1) ** index)
            for index, x in enumerate(spaced(left, right, length))]


def spiral(x, y, tightness, sweep):
    """An open coil that winds outward for `sweep` degrees, a point wider every `tightness` degrees."""
    return curve([polar(x, y, 1 + angle / tightness, angle) for angle in range(0, sweep, 40)])


def rays(x, y, length, angles):
    """Thin wedges that fan out from (x, y)."""
    return "".join(polygon([(x, y), polar(x, y, length, angle), polar(x, y, length, angle + 9)])
                   for angle in angles)
