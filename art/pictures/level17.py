"""Level 17: a three-headed dragon guards its hoard; a shield on a rack stops one mouth at a time."""
from kit import *

PATH, MOUTH_Y, RACK = 130, 455, 400
LID_X, SLIDER, HOUSING, HOLD_BUTTON = 230, (687, RACK), (945, 365), (915, 327)
CAVERN = Tone("#a4475a", "#45244c", "#1a1028")
BASALT, CINDER = Tone("#a08a98", "#746078", "#483850"), Tone("#6f4a58", "#4c3044", "#2a1a2c")
SCALES = Tone("#9be07a", "#46a566", "#1f5f52")
# Each head's place, the way its neck bends, and the colour of its frill.
HEADS = ((283, 1, ORANGE), (520, .3, RED), (750, -1, PURPLE))


def symmetric(half):
    """A smooth outline through the points of its right half, given from the top down."""
    return curve(half + [(-x, y) for x, y in half[-2:0:-1]], closed=True)


def neck(x, bend):
    """A scaly neck that comes down through the roof."""
    spine = [(x, 560), (x - bend * 10, 630), (x + bend * 34, 700), (x + bend * 90, 770)]
    shaded = SCALES.toward(CAVERN.dark, .25)
    for across, up in dotted(spine, 17)[::-1]:
        ring = disc(across, up, 39, 28)
        yield soft(ring, Tone(shaded.dark, shaded.mid, shaded.mid),
                   fill(disc(across, up - 4, 19, 30), CREAM.dark, .75), outline=2)


def head(frill):
    """A scowling dragon's face; the origin is in its glowing jaws."""
    fan = closed_by(scallops([(40, 128), (90, 132), (98, 96), (84, 62), (40, 58)], .9), (30, 90))
    ribs = "".join(line([(44, 88), tip]) for tip in ((90, 132), (98, 96), (84, 62)))
    horn = "M20 120Q42 150 34 186Q70 150 46 108Z"
    yield both_sides(solid(fan, frill, stroke(ribs, frill.dark, 2.4)), solid(horn, CREAM))
    skull = symmetric([(0, 138), (38, 128), (59, 96), (54, 62), (40, 36), (0, 24)])
    freckles = "".join(disc(x, y, 5, 3.4) for x, y in ((14, 122), (30, 116), (48, 66), (20, 110)))
    yield solid(skull, domed(*SCALES), both_sides(fill(freckles, SCALES.dark, .35)))
    yield [solid(polygon([(-8, y), (8, y), (0, y + 22)], 2), frill, outline=2) for y in (128, 110)]
    brow = line([(9, 88), (47, 106)])
    yield both_sides(solid(disc(28, 86, 15, 14), YELLOW, fill(disc(26, 83, 4, 9), INK),
                           fill(disc(22, 86, 2.6), WHITE), outline=2.4), cord(brow, SCALES, 7, 2.2))
    yield solid(symmetric([(0, 44), (38, 36), (36, 2), (22, -15), (0, -18)]), SCALES)
    jaws = disc(0, 10, 30, 24)
    yield [fill(jaws, outward(WHITE, *LAVA, RED.dark)), stroke(jaws, INK, 2.4)]
    yield both_sides([solid(polygon([(x - 6, 26), (x + 6, 26), (x, tip)], 1), CREAM, outline=1.8, bevel=0)
                      for x, tip in ((26, 0), (11, 11))])
    yield solid(symmetric([(0, 68), (26, 66), (46, 48), (44, 26), (22, 22), (0, 25)]), domed(*SCALES),
                both_sides(fill(disc(20, 48, 7, 5), INK), fill(disc(20, 46.5, 4, 2), LAVA.mid)))
    yield glow(0, 0, 62, LAVA.mid, .45)


def dragon():
    """The three heads, each in its own firelight."""
    yield [glow(x, MOUTH_Y + 20, 190, LAVA.dark, .4) for x, _, _ in HEADS]
    yield [[neck(x, bend), placed(x, MOUTH_Y, head(frill))] for x, bend, frill in HEADS]


def roof():
    """The rock overhead and its dripstones."""
    teeth = [(x, 738 - index % 2 * chance(x).uniform(14, 50))
             for index, x in enumerate(spaced(40, 1044, 33))]
    yield earth([(-20, 790), *crag((-20, 560), (12, 640), (26, 700)), *teeth, (1044, 790)], CINDER, 6)
    yield [crystals(4, 650, .9, PINK, -110), crystals(846, 742, .8, TEAL, 180), lantern(130, 738, 80, .9)]


def hoard(x, half, height):
    """A heap of coins and jewels behind the road."""
    heap = curve([(x - half, PATH - 4), (x - half * .45, PATH + height * .55), (x, PATH + height),
                  (x + half * .5, PATH + height * .5), (x + half, PATH - 4)]) + "Z"
    coin = [fill(disc(0, -1.5, 6.5, 4), YELLOW.dark), fill(disc(0, 0, 6.5, 3.6), downward(*YELLOW[:2]))]
    jewel = soft(star(0, 0, 7, 5, 4), RED, outline=1)
    coins = [placed(across, up, coin if luck.random() < .95 else jewel, angle=luck.uniform(-35, 35))
             for across, up, luck in scattered(x - half, PATH, x + half, PATH + height, 10)]
    return [glow(x, PATH + 20, half * 1.3, BRASS.mid, .35),
            tinted(CAVERN.light, .2, soft(heap, YELLOW, coins)),
            sparkle(x - 8, PATH + height - 6, 8, SUNLIGHT), sparkle(x + half * .4, PATH + 18, 5, SUNLIGHT)]


def treasures():
    """What the dragon keeps between its scorch marks."""
    chest = [boards(-32, 0, 32, 34, WEATHERED, 17, 3), solid(archway(0, 30, 62, 32), WEATHERED),
             [solid(box(x - 4, 0, x + 4, 54, 2), BRASS, outline=2) for x in (-19, 19)], rivet(0, 30, 7)]
    sword = [soft(box(-4, 0, 4, 52), STEEL), soft(box(-15, 50, 15, 56, 3) + box(-3, 56, 3, 74, 3), BRASS)]
    yield tinted(CAVERN.mid, .38, placed(402, PATH + 16, sword, angle=-12),
                 placed(660, PATH + 2, chest, angle=-8))
    yield [hoard(400, 70, 38), hoard(620, 52, 30), hoard(684, 24, 14)]
    yield tinted(CAVERN.mid, .3, crystals(130, PATH, 1.2, TEAL), crystals(172, PATH, .7, PINK),
                 crystals(850, PATH, 1.1, PINK))


def embers():
    """Sparks that drift up from the lava."""
    return [[glow(x, y, 9, LAVA.mid, .6), fill(disc(x, y, luck.uniform(1, 2)), LAVA.light)]
            for x, y, luck in scattered(100, 220, 840, 340, 105)]


def floor():
    """Flagstones, glowing where the fire lands, over rock that is veined with lava."""
    yield earth([(-20, PATH - 4), (1044, PATH - 4), (1044, -20), (-20, -20)], CINDER)
    for x, _, _ in HEADS:
        vein = line(crag((x, PATH - 16), (x + 16, 70), (x - 6, 16), roughness=9))
        yield [glow(x, 60, 100, LAVA.dark, .5), stroke(vein, LAVA.dark, 8), stroke(vein, LAVA.light, 2.6)]
    pool = curve([(196, -20), *wave(240, 860, 30, 8, 56), (910, -20)]) + "Z"
    yield [blurred(12, stroke(pool, LAVA.dark, 30, .7)), fill(pool, downward(*LAVA)), stroke(pool, INK, 2.4)]
    yield [stroke(disc(x, chance(x).uniform(4, 16), 9, 2.6), LAVA.light, 2) for x in range(270, 850, 58)]
    yield coping(-20, 1044, PATH, 22, BASALT)
    yield [[hazard_stripes(x - 44, PATH - 22, x + 44, PATH, ORANGE), glow(x, PATH, 70, LAVA.mid, .45)]
           for x, _, _ in HEADS]


def runway():
    """The rail on which the shield runs, and the chains that carry it and the winch."""
    dim = IRON.toward(CAVERN.mid, .25)
    yield [chain((x, RACK - 20), (x, 750), 14, dim) for x in (58, 402, 636)]
    yield [chain((x, 440), (x, 750), 20) for x in (895, 995)]
    yield girder((46, RACK - 20), (880, RACK - 20), 9, dim)


def shield():
    """The lid on its wheels, and the rack that hauls it.

    Any longer, and it would cover a mouth that fires: in front the first, which is blocked only after a run
    of 49, and behind the second, which fires again after a run of 454.
    """
    left, right = LID_X - 144, LID_X - 18
    teeth = "".join(box(x, RACK, x + 6, RACK + 8, 1) for x in range(right, 1030, 12))
    yield solid(teeth, STEEL, outline=1.6, bevel=0)
    yield solid(box(right - 9, RACK - 3, 1030, RACK + 3), BLUE, outline=2, bevel=1)
    yield [plank(left + 4, right - 4, RACK + 20, 24), girder((left, RACK + 27), (right, RACK + 27), 18, BLUE)]
    yield [pulley(x, RACK - 4, 12, STEEL) for x in (left + 26, right - 26)]


def winch():
    """The housing of the blue gear that draws the rack, with the button that must be held."""
    x, y = HOLD_BUTTON
    yield [plate(868, 278, 1020, 452, COPPER.toward(CAVERN.mid, .2)), wire([(x, y), (x, 410)], BLUE)]
    yield [gear(962, 424, 19), gear(x, 412, 31, BLUE), mount(x, y, 62, IRON), sign(988, y, ARROW, BLUE)]
    yield hold_sign(x + 29, 268)


def pictures():
    """The cavern, the sliding shield and its winch."""
    yield full_screen("level17bg", cave(CAVERN, 17), runway(), dragon(), roof(), treasures(), embers(),
                      floor())
    yield Picture("woodslider17", 1252, 78, shield(), at=SLIDER)
    yield Picture("Shape17", 160, 236, winch(), at=HOUSING)
