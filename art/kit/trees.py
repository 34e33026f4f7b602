"""Foliage, bushes and trees."""
from .palette import BARK, INK, LEAF, NEEDLES, SNOW, SUNLIGHT, Tone, mix
from .plants import blossom, soft
from .shapes import between, box, closed_by, curve, disc, puff, scallops, scattered, spaced
from .svg import clipped, downward, fill, placed, stroke


def foliage(x, y, radius, y_radius, tone=LEAF):
    """A clump of leaves centred on (x, y), lit from the upper left."""
    bump = 12 + radius * .17
    shape = puff(x, y, radius, y_radius, bump)
    flecks = [placed(across, up, fill(disc(0, 0, 5, 2.3), tone.light if luck.random() < .6 else tone.dark,
                                      .5),
                     angle=luck.uniform(20, 70))
              for across, up, luck in scattered(x - radius, y - y_radius, x + radius, y + y_radius, 21)]
    layers = [fill(puff(x - radius * .08, y + y_radius * .2, radius * .92, y_radius * .8, bump * .8),
                   tone.mid),
              fill(puff(x - radius * .22, y + y_radius * .48, radius * .62, y_radius * .48, bump * .7),
                   downward(tone.light, mix(tone.light, tone.mid, .6)))]
    depths = Tone(tone.dark, mix(tone.mid, tone.dark, .6), mix(tone.mid, tone.dark, .8))
    return soft(shape, depths, layers, flecks, outline=2)


def bush(x, y, scale=1, tone=LEAF, bloom=None):
    """A shrub that stands on (x, y), with blossoms if given their tone."""
    clumps = [foliage(*clump, tone) for clump in ((0, 26, 36, 30), (-34, 10, 27, 22), (33, 8, 29, 22))]
    blossoms = bloom and [blossom(*spot, 6.5, bloom) for spot in ((-38, 18), (-10, 40), (14, 28), (40, 15))]
    return placed(x, y, clipped(box(-90, -2, 90, 90), clumps), blossoms, scale=scale)


def limb(one_side, other_side):
    """A trunk or a bough between two edges of equally many points, both listed from root to tip."""
    shape = curve(one_side) + curve(other_side[::-1]).replace("M", "L") + "Z"

    def streak(share):
        return curve([between(a, b, share) for a, b in zip(one_side, other_side)])

    furrows = [stroke(streak(share), BARK.dark, 2, .6,
                      stroke_dasharray=f"{30 + share * 70} 17 12 {share * 50}")
               for share in (.2, .38, .55, .7, .85)]
    return [fill(shape, BARK.mid),
            clipped(shape, stroke(streak(.08), BARK.light, 15, .6), stroke(streak(1), BARK.dark, 26, .55),
                    furrows),
            stroke(shape, mix(BARK.dark, INK, .6), 2.6)]


def knothole(x, y, radius, tone=BARK):
    """A hollow in a trunk from which someone peers."""
    eyes = [[fill(disc(x + side * radius * .33, y, radius * .26), SUNLIGHT),
             fill(disc(x + side * radius * .33 + 1, y - .5, radius * .13), INK)] for side in (-1, 1)]
    return [soft(disc(x, y, radius * 1.3, radius * 1.65), tone), fill(disc(x, y, radius, radius * 1.32), INK),
            eyes]


def tree(x, y, scale=1, tone=LEAF):
    """A round-crowned tree, 250 high, that stands on (x, y)."""
    trunk = limb([(-26, -2), (-13, 24), (-11, 90), (-20, 150)], [(27, -2), (14, 24), (11, 90), (20, 150)])
    clumps = ((0, 202, 62, 46), (-52, 160, 50, 38), (54, 162, 50, 40), (2, 146, 52, 34))
    return placed(x, y, trunk, [foliage(*clump, tone) for clump in clumps], scale=scale)


def fir(x, y, scale, tone=NEEDLES, snowy=False):
    """A fir, 260 high, that stands on (x, y)."""
    def tier(half, up):
        hem = scallops([(across, up + abs(across) * .1) for across in spaced(-half, half, 24)], .7)
        shape = closed_by(hem, (half * .4, up + 42), (0, up + 90), (-half * .4, up + 42))
        cap = closed_by(scallops([(across, up + 30) for across in spaced(-half, half, 24)]), (0, up + 140))
        return soft(shape, tone, fill(box(6, up - 20, half, up + 90), tone.dark, .35),
                    snowy and fill(cap, SNOW.light), outline=2)

    return placed(x, y, soft(box(-9, -2, 9, 60), BARK),
                  [tier(*size) for size in ((70, 42), (59, 86), (47, 130), (34, 170))], scale=scale)
