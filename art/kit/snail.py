"""Dezod himself. He faces right; his sole lies 45 below the origin, his closed shell is centred on it."""
from .paint import cord, solid
from .palette import CREAM, INK, RED, SKIN, TEAL, WHITE, YELLOW
from .shapes import arc, blend, closed_by, curve, disc, polar, polygon
from .svg import clipped, domed, downward, fill, placed, ramp, stroke

_LINE = 2.6
_SHELL_RADIUS = 33.6


def _whorl(angle, inset=0):
    """The point of the shell's spiral `angle` degrees in from its mouth; inset 1 is the next turn inward."""
    def radius(turned):
        return _SHELL_RADIUS * max(0, 1 - turned / 900) ** 1.22

    return polar(0, 0, blend(radius(angle) + 1, radius(angle + 360), inset), angle - 35)


def _shell():
    """The coiled, spotted shell."""
    outline = disc(0, 0, _SHELL_RADIUS)
    seam = curve([polar(0, 0, 34, 75), polar(0, 0, 29.5, 120)] + [_whorl(angle)
                                                                  for angle in range(200, 880, 30)])
    ribs = "".join(curve([_whorl(angle, -.5 if angle < 450 else 0), _whorl(angle + 7, .5), _whorl(angle, 1)])
                   for angle in range(110, 700, 36))
    spots = [fill(disc(*_whorl(angle, .42), 3.7 - angle / 260), YELLOW.light, .95)
             for angle in range(20, 640, 36) if not 70 < angle < 150]
    return solid(outline, domed(*TEAL), stroke(ribs, TEAL.dark, 1.2, .3),
                 placed(.8, -1.5, stroke(seam, TEAL.dark, 6, .35)), spots,
                 placed(-.8, 1.6, stroke(seam, TEAL.light, 2, .7)), stroke(seam, "#17495c", 2.3),
                 stroke(arc(0, 0, 29.5, 128, 160), WHITE, 3, .85), outline=_LINE + .2, bevel=1.8)


def _eye(x, y, radius, mood):
    """One eye: wide open, drooping when "sad" and shut tight when "shy"."""
    ball = disc(x, y, radius, radius * 1.1)
    if mood == "shy":
        lashes = stroke(arc(x, y + radius * .45, radius * .72, 215, 325), INK, 2)
        return [fill(ball, domed(*SKIN)), lashes, stroke(ball, INK, _LINE - .3)]
    look_x, look_y = x + radius * .24, y - radius * (.3 if mood == "sad" else .05)
    slant = 4 if x < 34 else -4
    lid = polygon([(x - 14, y + 3 - slant), (x + 14, y + 3 + slant), (x + 14, y + 20), (x - 14, y + 20)])
    inside = [fill(disc(look_x, look_y, radius * .6, radius * .68), downward("#4a2c22", "#a9642f")),
              fill(disc(look_x + .3, look_y + .3, radius * .38, radius * .45), "#21161a"),
              fill(disc(look_x - 2, look_y + 3, 2.4) + disc(look_x + 2.6, look_y - 2.8, 1.1), WHITE),
              mood == "sad" and [fill(lid, SKIN.mid), stroke(lid, INK, 1.8)]]
    return [fill(ball, domed(WHITE, WHITE, "#c9d3e8")), clipped(ball, inside), stroke(ball, INK, _LINE - .3)]


def _mouth(mood):
    """A grin, a small round gasp or a pout, about the origin."""
    if mood == "sad":
        return stroke(arc(1, -10, 8, 45, 135), INK, 2.1)
    if mood != "happy":
        return fill(disc(2, -3, 2.8, 3.4), "#6e2730")
    grin = "M-8 1.5Q1 -2.5 10 2.5Q8.5 -9.5 1 -9.5Q-6.5 -9 -8 1.5Z"
    return [fill(grin, "#6e2730"), clipped(grin, fill(disc(0, -9.5, 6, 4.6), "#ff8b8b")),
            stroke(grin, INK, 1.8)]


def _body(hunch, stalks, mood):
    """Foot, head and neckerchief. `hunch` gathers the foot; `stalks` is 1 for eyes held high, 0 drawn in."""
    head_x, head_y, tail = -4.5 * hunch, 2.5 * hunch, -57 + 9 * hunch

    def at_head(*points):
        return [(x + head_x, y + head_y) for x, y in points]

    sole = [(blend(42 + head_x, tail + 8, step / 6), -43.7 + 3 * ((step + round(hunch)) % 2) * (0 < step < 6))
            for step in range(7)]
    outline = curve([(tail, -39.5), (tail + 13, -34), (-24, -22), (6, -17),
                     *at_head((13, 1), (20, 15), (35, 19.5), (50, 14), (56, 0), (51, -13), (45, -22)),
                     (45 + head_x, -32), (50 + head_x, -40), *sole], closed=True)
    frill = closed_by(curve([(x, y + 7.5) for x, y in [(62, -43), *sole, (-62, -45)]]), (-62, -50), (62, -50))
    freckles = disc(22, -29, 1.5) + disc(29, -32, 1.1) + disc(16, -33, 1) + disc(tail + 20, -34.5, 1.2)
    eyes = [(root + head_x, x + head_x * 1.5, blend(21, y, stalks) + head_y * .6,
             radius * blend(.72, 1, stalks))
            for root, x, y, radius in ((42, 47, 37.5, 10.2), (28, 25.5, 39, 11.3))]
    for root, x, y, _ in eyes:
        yield cord(curve([(root, 12), (blend(root, x, .3), blend(12, y, .55)), (x, y)]), SKIN, 4.6, 2.3)
    yield solid(outline, ramp((0, 20), (0, -45), SKIN.light, SKIN.mid, SKIN.toward(SKIN.mid, .4).dark),
                fill(frill, CREAM.light, .6), stroke(frill, SKIN.dark, 1.2), fill(freckles, SKIN.dark),
                fill(disc(-12, -8, 33, 29), "#b5623a", .3), outline=_LINE, bevel=1.6)
    kerchief = [solid(polygon([(29, -19), (45, -18), (41, -33)], 2.5), RED, outline=2, bevel=1),
                cord(curve([(8, -9), (22, -17), (36, -19.5), (46.5, -17.5)]), RED, 4.6),
                fill(disc(22, -17, 1) + disc(31, -19, 1) + disc(40, -19, 1) + disc(39.5, -27, 1), WHITE)]
    cheeks = fill(disc(25, 0, 5.2, 3.8) + disc(53, 4, 2, 3), "#ff8577", .65)
    yield placed(head_x, head_y, kerchief, cheeks, placed(40, 2, _mouth(mood)))
    yield [_eye(x, y, radius, mood) for _, x, y, radius in eyes]


def snail(hunch=0, tuck=0, mood="happy"):
    """The snail, who fits 120 x 110.

    `hunch` is the crawl, from 0 (stretched) to 1 (gathered); `tuck` draws him into the shell, from 0 to 1;
    `mood` is "happy", "startled", "shy" or "sad".
    """
    shrink = 1 - .62 * tuck ** 1.5
    sole = blend(-45, -35, min(1, tuck * 1.4))
    body = placed(0, sole + 45 * shrink, _body(hunch, max(0, 1 - tuck * 1.9), mood), scale=shrink)
    shell = placed(blend(-16 + hunch, 0, tuck), blend(-2 + 3.5 * hunch, 0, tuck) + 4 * tuck * (1 - tuck) * 3,
                   _shell(),
                   scale=blend(.94, 1, tuck), angle=4 - 7 * hunch * (1 - tuck) - 24 * tuck)
    return [tuck < 1 and body, shell]
