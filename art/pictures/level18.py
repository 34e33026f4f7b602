"""Level 18: two terraces of a castle garden on a frosty dawn, above a half-frozen canal."""
from kit import *

START, TERRACE, GALLERY, CANAL = 205, 200, 429, 62
TURNTABLE, TURN_BUTTON, LIFT_X, END_WALL = (923, 153), (896, 88), 748, 1005
FROST = DAWN._replace(meadow="#f4f2ff", woods="#93a5cc")
MIST = "#f6dfe4"
COLD_STONE, YEW = STONE.toward("#8a86c8", .34), Tone("#d9f3ee", "#5fa79c", "#356b78")


def icicles(left, right, y):
    """A fringe of ice under an edge."""
    for x in spaced(left, right, 13):
        luck = chance(x, y)
        tip = x, y - luck.uniform(8, 27)
        yield luck.random() < .7 and soft(polygon([(x - 4.5, y), (x + 4.5, y), tip]), ICE, outline=1)


def topiary(x, y):
    """Two clipped balls with winter berries, in an urn."""
    berries = "".join(disc(*spot, 2.6) for spot in ((-12, 50), (8, 44), (14, 60), (-4, 88), (7, 94)))
    return placed(x, y, stroke(line([(0, 20), (0, 90)]), BARK.dark, 4), foliage(0, 54, 24, 21, YEW),
                  foliage(0, 94, 16, 14, YEW), fill(berries, RED.mid),
                  soft(polygon([(-11, 0), (11, 0), (18, 26), (-18, 26)], 3), COPPER))


def snowman(x, y):
    """A snowman in a top hat and a scarf."""
    coal = disc(-6, 68, 2) + disc(6, 68, 2) + disc(0, 34, 2.2) + disc(0, 22, 2.2)
    arms = line([(-20, 36), (-42, 52)]) + line([(20, 36), (40, 56)]) + line([(33, 49), (43, 47)])
    return placed(x, y, stroke(arms, BARK.dark, 2.6), soft(disc(0, 24, 28, 26), SNOW),
                  soft(disc(0, 64, 18), SNOW), soft(box(-17, 45, 17, 53, 4) + box(7, 26, 15, 47, 2), RED),
                  soft(box(-19, 76, 19, 81, 2) + box(-11, 80, 11, 100, 2), IRON), fill(coal, INK),
                  stroke(arc(0, 64, 8, 215, 300), INK, 1.4),
                  soft(polygon([(0, 66), (0, 60), (17, 62)], 1), ORANGE, outline=1))


def mist(*banks):
    """Soft banks of mist, each (x, y, half its length)."""
    vapour = outward((WHITE, .75), (WHITE, .4), (WHITE, 0))
    return [fill(disc(x, y, half, 34), vapour) for x, y, half in banks]


def distance():
    """The rising sun, and the castle in the mist."""
    yield sky(FROST, 300, ((130, 670, .8), (470, 700, .6), (900, 640, .9)), 18)
    yield pale_sun(600, 560, 44)
    towers = [round_tower(x, 190, top, half, roof=BLUE)
              for x, top, half in ((880, 500, 30), (832, 420, 24), (945, 440, 26), (796, 340, 20))]
    yield tinted(MIST, .7, wall(790, 190, 990, 320), towers)
    yield fill(curve([(690, 40), (730, 150), (790, 222), (900, 236), (1100, 190), (1100, 40)]) + "Z",
               downward(MIST, SNOW.dark))
    yield tinted(MIST, .5, fir(985, 196, .64, YEW, snowy=True))
    yield mist((860, 226, 260), (700, 270, 200), (230, 140, 220), (300, 300, 300), (760, 130, 200))


def canal():
    """Icy water, and the jagged floes that wait under both gaps."""
    for x in (166, 196, 226, 256, 284, 314, 342, 672, 696, 800, 826):
        yield spike(x, 40, 19, chance(x, 1).uniform(52, 84), ICE)
    yield water(130, 880, CANAL, tone=WATER.toward(PURPLE.dark, .28))


def garden():
    """What stands behind the snail's road on both floors."""
    yield tinted(MIST, .36, arcade((-24, 124, 326, 484), TERRACE - 10, GALLERY - 30, COLD_STONE))
    posts = [soft(disc(x, GALLERY + 13, 5, 14), SNOW) for x in range(54, 490, 18)]
    yield tinted(MIST, .3, [fir(x, GALLERY, scale, YEW, snowy=True) for x, scale in ((110, .86), (196, .6))],
                 posts, soft(box(30, GALLERY + 25, 498, GALLERY + 34, 4), SNOW), topiary(470, GALLERY + 32),
                 topiary(300, GALLERY + 32), topiary(405, TERRACE), snowman(580, TERRACE))
    yield tinted(MIST, .3, post(78, GALLERY - 6, GALLERY + 92, 8),
                 cord(curve([(494, 330), (530, 384), (590, GALLERY - 29)]), BRASS, 5, 1.5),
                 cord(line([(494, GALLERY - 29), (590, GALLERY - 29)]), BRASS, 4, 1.5))
    yield [sign(78, GALLERY + 92, ARROW, GREEN, mirrored=True), lantern(225, 380, 4, .7)]


def pier(left, right, top, undercut):
    """A stone pier whose deck overhangs on the left, where a falling snail drifts in under it."""
    corbel = [(left + across * undercut, top - down)
              for across, down in ((0, 6), (0, 30), (.6, 56), (1, 110))]
    return masonry([*corbel, (left + undercut, -20), (right, -20), (right, top - 6)], COLD_STONE)


def terraces():
    """The three stone piers of the lower floor, and the wall that ends it."""
    for left, right, top, undercut in ((-20, 143, START, 0), (305, 654, TERRACE, 56),
                                       (844, 1044, TERRACE, 14)):
        yield [pier(left, right, top, undercut), icicles(left + 8, right - 8, top - 18),
               snowcap(left, right, top)]
    yield [wall(END_WALL, TERRACE - 4, 1044, 370, COLD_STONE), snowcap(END_WALL - 1, 1044, 378)]
    yield [wire([TURN_BUTTON, (TURN_BUTTON[0], 140)], ORANGE), turntable_drive(TURNTABLE[0], TERRACE, ORANGE),
           mount(*TURN_BUTTON, 56)]


def frozen_fountain(x, y):
    """A niche in the middle pier, where a spout has frozen in mid flow."""
    niche = archway(x, y, y + 112, 48)
    basin = polygon([(x - 62, y + 26), (x + 62, y + 26), (x + 56, y - 10), (x - 56, y - 10)], 7)
    jets = [soft(polygon([(x + side * 4 - 5, y + 78), (x + side * 4 + 5, y + 78), (x + side * 17 + 8, y + 20),
                          (x + side * 17 - 8, y + 20)], 4), ICE) for side in (-1, 1, 0)]
    return [stroke(niche, INK, 16), stroke(niche, COLD_STONE.light, 12),
            solid(niche, COLD_STONE.toward(PURPLE.dark, .5).toward(INK, .3), jets), rivet(x, y + 82, 11),
            solid(basin, COLD_STONE),
            icicles(x - 54, x + 54, y + 24), soft(box(x - 64, y + 22, x + 64, y + 31, 4), SNOW),
            sparkle(x + 14, y + 56, 7)]


def gallery():
    """The upper floor."""
    return [icicles(0, 494, GALLERY - 38), coping(-20, 502, GALLERY - 10, 30, COLD_STONE),
            snowcap(-20, 502, GALLERY)]


def bridge_rollers(left, top):
    """The wheels on which a bridge runs out."""
    return [pulley(x, top - 29, 9, STEEL) for x in (left, left + 56)]


def lift():
    """A blue deck on an open mast; the origin is the middle of its top edge."""
    yield tinted(MIST, .3, lattice(0, -750, -20, 26, BLUE.toward(STEEL.mid, .5), 9),
                 [cord(curve([(side * 26, -84), (side * 42, -44), (side * 78, -20)]), BRASS, 6)
                  for side in (-1, 1)])
    yield glyph(0, -82, ARROW, BLUE, 1.2, angle=90, colour=BLUE.light)
    yield [icicles(-84, 84, -20), girder((-91.5, -11.5), (91.5, -11.5), 20, BLUE)]


def pictures():
    """The scenery in four layers, the bridge, the lift, the turntable and the buttons."""
    yield full_screen("level18_bg3", distance(), snowfall(330, 84), canal(), garden(), terraces(),
                      gallery())
    yield full_screen("level18_bg2", frozen_fountain(540, 30), bridge_rollers(356, TERRACE + 4))
    yield full_screen("level18_bg1", mist((225, 70, 110), (LIFT_X, 70, 120)))
    yield full_screen("stone18", bridge_rollers(362, GALLERY), bridge_rollers(534, GALLERY))
    yield Picture("blueslider18", 180, 22, girder((-88.5, 0), (88.5, 0), 19, PURPLE))
    yield Picture("slide18", 186, 742, lift(), at=(0, -371))
    for frame in (0, 1):
        yield Picture(f"rotate18_{frame + 1}", 150, 98, turntable(TURNTABLE[0], TERRACE, 144, frame, ORANGE),
                      at=TURNTABLE)
    yield button_picture("sliderbtn18", PURPLE, BOTH_WAYS, 58)
    yield button_picture("btn18", ORANGE, TURN, 62, mirrored=True)
