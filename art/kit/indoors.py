"""Opaque backdrops without a sky, and the lantern that lights them."""
from .machines import gear_shape
from .paint import cord, glow, solid
from .palette import IRON, SUNLIGHT, YELLOW, Tone, mix
from .picture import HEIGHT, WIDTH
from .shapes import box, chance, disc, line, polygon, scattered, spaced
from .svg import blurred, downward, fill, outward, placed, stroke

CAVE = Tone("#6fa5b5", "#4a5c8f", "#272850")
WORKSHOP = Tone("#f0d9b0", "#d5b088", "#a67d63")
_SCREEN = box(0, 0, WIDTH, HEIGHT)


def _dripstones(edge, reach, seed):
    """A row of rock teeth that grow from the height `edge`, downward when `reach` is negative."""
    luck = chance(edge, reach, seed)
    teeth = [(x + luck.uniform(-12, 12), edge + reach * luck.uniform(*((.45, 1.1) if index % 2 else (.25,
                                                                                                     .4))))
             for index, x in enumerate(spaced(-60, WIDTH + 60, 38))]
    return polygon([(-90, edge - reach), *teeth, (WIDTH + 90, edge - reach)], 18)


def cave(tone=CAVE, seed=0):
    """A deep cavern: ranks of dripstones about a misty glow."""
    yield fill(_SCREEN, tone.mid)
    yield glow(WIDTH / 2, HEIGHT / 2, 720, tone.light, 1)
    for reach, darkness in ((400, .1), (280, .4), (150, .75)):
        rock = mix(tone.mid, tone.dark, darkness)
        yield fill(_dripstones(HEIGHT, -reach, seed), rock, .35 + darkness * .8)
        yield fill(_dripstones(0, reach * .85, seed), rock, .35 + darkness * .8)
    for x, y, luck in scattered(40, 120, WIDTH - 40, HEIGHT - 120, 130):
        yield glow(x, y, luck.uniform(3, 9), "#c9fff0", .7)


def _window(x, y, tone):
    """A round window and the daylight that slants in through it."""
    beam = polygon([(x - 48, y - 30), (x + 48, y + 30), (x + 400, y - 460), (x + 170, y - 460)])
    return [blurred(8, fill(beam, downward((SUNLIGHT, .45), (SUNLIGHT, 0)))), glow(x, y, 150),
            fill(disc(x, y, 58), downward("#b5e2f5", "#f4fbee")),
            stroke(line([(x - 58, y), (x + 58, y)]) + line([(x, y - 58), (x, y + 58)]), tone.dark, 5),
            stroke(disc(x, y, 60), tone.dark, 11)]


def workshop(windows=((250, 600), (720, 600)), tone=WORKSHOP):
    """A boarded wall with round windows and the shadows of great gears."""
    yield fill(_SCREEN, downward(tone.mid, tone.light, tone.mid))
    for x in range(0, WIDTH, 64):
        luck = chance(x)
        joint = luck.uniform(80, HEIGHT - 80)
        yield fill(box(x, 0, x + 64, HEIGHT), tone.dark, luck.uniform(0, .16))
        yield stroke(line([(x, 0), (x, HEIGHT)]) + line([(x, joint), (x + 64, joint)]), tone.dark, 2, .35)
    for x, y, radius in ((90, 300, 130), (272, 205, 84), (900, 380, 150), (722, 270, 70)):
        yield fill(gear_shape(x, y, radius), tone.dark, .17)
        yield fill(disc(x, y, radius * .3), tone.light, .5)
    yield [_window(x, y, tone) for x, y in windows]
    yield fill(box(-220, -170, WIDTH + 220, HEIGHT + 170), outward(*[(tone.dark, 0)] * 2, (tone.dark, .7)))


def lantern(x, y, drop=20, scale=1):
    """A lit lantern that hangs `drop` below a hook at (x, y)."""
    lamp = [glow(0, -28, 85, "#ffe28a", .7),
            solid(polygon([(-13, -12), (13, -12), (10, -42), (-10, -42)], 3), YELLOW,
                  glow(0, -28, 15, "#ffffff", 1), outline=2.4),
            solid(polygon([(-18, -14), (18, -14), (5, 0), (-5, 0)], 2), IRON, outline=2.4),
            solid(box(-13, -47, 13, -41, 2), IRON, outline=2.4, bevel=1)]
    return [cord(line([(x, y), (x, y - drop)]), IRON, 2, 1.2), placed(x, y - drop, lamp, scale=scale)]
