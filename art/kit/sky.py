"""Open-air backdrops: a sky in one of several moods over a pale, layered distance."""
from typing import NamedTuple

from .paint import glow, sparkle
from .palette import SUNLIGHT, WHITE, mix
from .picture import HEIGHT, WIDTH
from .shapes import arc, between, box, chance, closed_by, curve, disc, line, polygon, puff, scattered, wave
from .svg import clipped, downward, faded, fill, placed, ramp, stroke


class Mood(NamedTuple):
    """The colours of a time of day or of the year."""
    sky: tuple
    cloud: str
    mountain: str
    meadow: str
    woods: str
    starry: bool = False


DAY = Mood(("#4fb0ee", "#86d0f5", "#c6ecf7", "#fdf6d8"), WHITE, "#93b7dd", "#a9da86", "#62b487")
DAWN = Mood(("#8c9fe0", "#dcb4dc", "#ffcfbd", "#fff0bd"), "#fff1e6", "#ad9dd2", "#bcd69a", "#7fae9a")
DUSK = Mood(("#4a438f", "#a55f9f", "#f48f7c", "#ffd48c"), "#ffc9ad", "#82619f", "#92819c", "#615385")
NIGHT = Mood(("#121a45", "#21306b", "#36508f", "#5a7fae"), "#5d74ad", "#2c3c78", "#33597c", "#213f66", True)
AUTUMN = Mood(("#72b9cf", "#b5dcd6", "#f7ebc4", "#ffdfa6"), "#fffaec", "#b3a6bd", "#e5c878", "#de8a4e")
MIDNIGHT = NIGHT.sky[1]


def cloud(x, y, scale=1, mood=DAY):
    """A heaped cloud with its flat base at (x, y)."""
    luck = chance(x, y)
    heaps = [(across + luck.uniform(-4, 4), radius * luck.uniform(.88, 1.12))
             for across, radius in ((-74, 18), (-48, 29), (-10, 43), (34, 32), (66, 21), (84, 13))]
    shape = "".join(disc(across, radius * .72, radius) for across, radius in heaps)
    sunny_side = "".join(disc(across - 4, radius * .72 + 9, radius * .97) for across, radius in heaps)
    shade = mix(mood.cloud, mood.sky[1], .38)
    body = [fill(shape, shade), clipped(shape, fill(sunny_side, downward(mood.cloud, mood.cloud, shade)))]
    return placed(x, y, clipped(box(-110, 0, 110, 100), body), scale=scale, mirrored=luck.random() < .5)


def _mountain(x, base, height, mood):
    """A snowy peak whose foot melts into the haze."""
    def point(across, up):
        return x + across * height, base + up * height

    shape = polygon([point(-1.9, -.4), point(-.75, .5), point(-.52, .56), point(0, 1.03), point(.42, .62),
                     point(.62, .6), point(1.9, -.4)], 22)
    snow = polygon([point(-.6, 1.1), point(-.36, .68), point(-.2, .76), point(-.1, .64), point(.05, .76),
                    point(.2, .66), point(.6, .85), point(.5, 1.1)], 6)
    shaded_side = polygon([point(0, 1.1), point(.09, .72), point(-.04, .52), point(.22, .2), point(.1, -.4),
                           point(2, -.4), point(2, 1)], 8)
    haze = ramp(point(0, .8), point(0, -.1), (mood.sky[2], .1), (mood.sky[3], .85))
    return clipped(shape, fill(shape, mood.mountain), fill(snow, mood.cloud, .85),
                   fill(shaded_side, mix(mood.mountain, mood.sky[0], .4), .45), fill(shape, haze))


def _far_tree(x, y, size, colour, light, pointed):
    """A round tree or a fir, without an outline."""
    if pointed:
        crown = "".join(polygon([(x - size * half, y + size * up), (x + size * half, y + size * up),
                                 (x, y + size * (up + 1.25))], 3)
                        for half, up in ((.75, .3), (.6, .9), (.44, 1.5)))
    else:
        crown = puff(x, y + size * 1.25, size * .82, size * .82, size * .7)
    return [stroke(line([(x, y - 2), (x, y + size)]), mix(colour, "#6a5560", .25), size * .22),
            fill(crown, colour), clipped(crown, fill(disc(x - size * .5, y + size * 1.7, size * .85), light))]


def _windmill(x, y, colour, mood):
    """A landmark on a far hill."""
    wall, roof = mix(colour, mood.cloud, .75), mix(colour, "#d9705f", .55)
    sail = [fill(box(6, 0, 36, 9, 1), wall), stroke(line([(0, 0), (37, 0)]), roof, 1.6)]
    return placed(x, y, fill(polygon([(-15, -6), (15, -6), (10, 40), (-10, 40)]), wall),
                  fill(polygon([(-14, 38), (14, 38), (0, 57)], 3) + box(-4, -6, 4, 11, 4), roof),
                  [placed(0, 41, sail, angle=angle) for angle in range(25, 360, 90)])


def _hills(y, nearness, mood, seed):
    """One rolling ridge with its copses; `nearness` runs from 0 at the horizon to 1."""
    haze = mix(mood.mountain, mood.sky[2], .62)
    grass, woods = (mix(haze, colour, .45 + .47 * nearness) for colour in (mood.meadow, mood.woods))
    luck = chance(y, seed)
    crest = wave(-200 - luck.randrange(200), WIDTH + 300, y, 34, 250)
    shape = closed_by(curve(crest), (WIDTH + 300, 0), (-400, 0))
    yield fill(shape, ramp((0, y + 30), (0, y - 110), mix(grass, mood.sky[3], .25), mix(grass, woods, .45)))
    yield clipped(shape, stroke(curve(crest), mood.sky[3], 7, .3),
                  [stroke(curve([(x + drop * 2, up - drop) for x, up in crest]), mood.sky[3], drop / 4, .1)
                   for drop in (26, 56)])
    for start, end in zip(crest, crest[1:]):
        copse = luck.uniform(.2, .6)
        for index in range(luck.randint(2, 5)):
            x, up = between(start, end, copse + luck.uniform(-.17, .17))
            yield _far_tree(x, up - 7 - index * 4, luck.uniform(8, 13) * (1 + nearness * .9), woods,
                            mix(woods, mood.meadow, .35), luck.random() < .35)
    if nearness == 0:
        yield _windmill(crest[4][0], crest[4][1] - 5, haze, mood)


def _stars(lowest):
    """The night's stars, fainter toward the horizon."""
    for x, y, luck in scattered(0, lowest, WIDTH, HEIGHT, 52):
        star = sparkle(x, y, 6, SUNLIGHT) if luck.random() < .14 else fill(disc(x, y, 1.2), WHITE)
        yield faded(luck.uniform(.4, 1) * max(0, y - lowest) / (HEIGHT - lowest), star)


def moon(x, y, radius=42):
    """A full moon in its halo."""
    craters = disc(-.3, .3, .2) + disc(.35, -.1, .26) + disc(-.2, -.5, .13)
    return [glow(x, y, radius * 3.4, "#cfe0ff", .6), fill(disc(x, y, radius), "#fdf8dc"),
            placed(x, y, fill(craters, "#e4dfc4"), scale=radius)]


def sky(mood=DAY, horizon=290, clouds=((150, 560, .7), (560, 630, 1.05), (800, 500, .6)), seed=0):
    """A whole opaque backdrop. Clouds are (x, y, scale); another seed gives another landscape."""
    luck = chance(seed)
    yield fill(box(0, 0, WIDTH, HEIGHT), ramp((0, HEIGHT), (0, horizon), *mood.sky))
    yield mood.starry and _stars(horizon + 60)
    yield faded(.45, [cloud(x, horizon + luck.uniform(50, 120), luck.uniform(1, 1.6), mood)
                      for x in range(40, WIDTH, 240)])
    yield [cloud(*place, mood) for place in clouds]
    for x, height in ((330, 120), (760, 130), (90, 170), (560, 185), (980, 160)):
        yield _mountain(x + luck.uniform(-70, 70), horizon, height * luck.uniform(.85, 1.1), mood)
    for nearness in (0, .35, .7, 1):
        yield _hills(horizon * (1 - .72 * nearness), nearness, mood, seed)


def skyline(crest, floor, *colours, rounding=14):
    """A far range without an outline, shaded from a line of points down to the height `floor`."""
    outline = [(crest[0][0], floor), *crest, (crest[-1][0], floor)]
    return fill(polygon(outline, rounding), downward(*colours))


def pale_sun(x, y, radius):
    """A sun seen through haze."""
    return [glow(x, y, radius * 5.2, SUNLIGHT, .85), fill(disc(x, y, radius), "#fffce8")]


def birds(*spots):
    """A far bird at each spot."""
    return [stroke(arc(x - 7, y, 9, 40, 140) + arc(x + 7, y, 9, 40, 140), DUSK.woods, 2) for x, y in spots]


def yacht(x, y, scale, tone):
    """A boat far out."""
    return placed(x, y, fill(polygon([(-2, 11), (-2, 66), (-30, 11)], 2), WHITE),
                  fill(polygon([(2, 11), (2, 56), (24, 11)], 2), tone.light),
                  fill(polygon([(-30, 8), (30, 8), (20, -3), (-23, -3)], 3), tone.mid),
                  stroke(line([(-40, -4), (34, -4)]), WHITE, 2, .7), scale=scale)
