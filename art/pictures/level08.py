"""Level 8: a stone bridge ends at a lighthouse's wall; the way on is by raft to the beach below."""
from kit import *

CLIFF, TERRACE, BEACH, HORIZON, TIDE = 395, 385, 165, 338, 108
CLIFF_EDGE, TERRACE_EDGE, BEACH_EDGE, TOWER_WALL, TOWER_X = 255, 428, 420, 600, 672
QUAY, STONE_BUTTON = 540, (518, 365)
SAND = Tone("#fff0c0", "#f3d28c", "#cfa262")
CHALK = Tone("#f6f0e2", "#d3cabd", "#948b92")
SPRAY = "#d8f1f7"


def gull(x, y, scale):
    """A bird on the wing."""
    wings = curve([(-22, 2), (-11, 9), (0, 0)]) + curve([(0, 0), (11, 10), (23, 5)])
    return placed(x, y, stroke(wings, STEEL.dark, 5.5), stroke(wings, WHITE, 3.2), scale=scale)


def sea():
    """The bay, out to the foot of the mountains."""
    yield fill(box(0, 0, WIDTH, HORIZON), downward("#b4e6ee", "#5cc6e0", WATER.mid, WATER.dark))
    yield stroke(line([(0, HORIZON), (WIDTH, HORIZON)]), WHITE, 2, .7)
    for x, y, luck in scattered(0, TIDE + 20, WIDTH, HORIZON - 24, 44):
        size = (HORIZON + 40 - y) / 13
        ripple = scallops([(x + step * size, y) for step in range(3)], .8)
        yield stroke(ripple, WHITE, 1.8, luck.uniform(.2, .7))
    yield [yacht(985, 312, .7, RED), yacht(810, 330, .4, YELLOW), yacht(196, 250, .5, PURPLE)]
    yield [gull(*bird) for bird in ((330, 640, 1.1), (385, 600, .8), (880, 660, 1), (930, 620, .65))]


def shark(x, y):
    """A fin that cuts the water where the snail would fall."""
    fin = closed_by(curve([(x - 24, y), (x - 6, y + 28), (x + 22, y + 42)]), (x + 16, y + 20), (x + 24, y))
    tail = polygon([(x + 44, y - 15), (x + 80, y + 4), (x + 68, y - 15), (x + 76, y - 32)], 3)
    return [faded(.55, fill(disc(x, y - 15, 58, 15), BLUE.dark), fill(tail, BLUE.dark)),
            solid(fin, IRON, outline=2.4), foam(x - 34, x + 40, y + 2)]


def foam(left, right, y):
    """The white water about something afloat."""
    return stroke(scallops([(x, y) for x in spaced(left, right, 18)], .8), WHITE, 4)


def lighthouse():
    """A striped tower on a stone base, whose left face is the dead end."""
    x, foot, top = TOWER_X, TERRACE + 115, 655
    stripes = "".join(polygon([(x - 70, y), (x + 70, y + 26), (x + 70, y + 60), (x - 70, y + 34)])
                      for y in range(foot - 40, top, 68))
    yield [fill(polygon([(x, top + 36), (x + side * 330, top + 92), (x + side * 330, top - 14)]),
                ramp((x, 0), (x + side * 330, 0), (SUNLIGHT, .9), (SUNLIGHT, 0))) for side in (-1, 1)]
    shaft = polygon([(x - 58, foot), (x + 58, foot), (x + 38, top), (x - 38, top)])
    yield solid(shaft, CREAM.light, fill(stripes, RED.mid),
                fill(shaft, ramp((x - 50, 0), (x + 58, 0), (WHITE, .2), (INK, 0), (INK, .3))))
    yield [lit_window(x, foot + 70, .7),
           solid(box(x - 27, top, x + 27, top + 58), YELLOW, glow(x, top + 36, 30, WHITE, 1),
                 stroke(box(x - 11, top, x + 11, top + 60), INK, 2))]
    yield stroke("".join(box(left, top, left + 16, top + 20) for left in range(x - 48, x + 48, 16)), INK, 2)
    yield [solid(box(x - 53, top - 8, x + 53, top + 4, 4), IRON), rivet(x, top + 92, 6),
           solid(polygon([(x - 40, top + 56), (x + 40, top + 56), (x, top + 92)], 6), RED)]
    yield [wall(TOWER_WALL, TERRACE - 4, 2 * x - TOWER_WALL, foot - 8, CHALK),
           slab(TOWER_WALL - 2, foot - 14, 2 * x - TOWER_WALL + 2, foot + 2, CHALK),
           lifebuoy(x, TERRACE + 52)]


def lifebuoy(x, y):
    """A red and white ring."""
    ring = disc(x, y, 22)
    return [stroke(ring, INK, 17), stroke(ring, CREAM.light, 13),
            [stroke(arc(x, y, 22, angle, angle + 42), RED.mid, 13, stroke_linecap="butt")
             for angle in range(24, 360, 90)]]


def terrace():
    """The lighthouse's platform, on an arcade that stands behind the beach."""
    outline = arched(450, BEACH - 9, 760, 350, ((534, 52), (676, 52)), 318)
    yield [tinted(SPRAY, .45, masonry(outline, CHALK)), wall(TERRACE_EDGE, 332, 780, TERRACE, CHALK)]


def headland():
    """The cliff that the snail starts on, hollowed by the sea, and the blue cord that draws the stone."""
    yield tinted(SPRAY, .45, earth(crag((-20, 90), (-20, 380), (190, 380), (128, 250), (150, 90)), CHALK))
    yield water(-20, QUAY + 40, TIDE)
    yield earth([(-20, CLIFF - 2), *crag((CLIFF_EDGE, CLIFF - 2), (CLIFF_EDGE, 340), (180, 300), (70, 262),
                                         (26, 190), (34, 90), (16, -20)), (-20, -20)], CHALK)
    yield turf((-20, CLIFF), (CLIFF_EDGE - 2, CLIFF), roots=False)
    yield [meadow(85, 235, CLIFF, .8), vine((150, 372), (146, 290), bloom=PINK)]


def stone_drive():
    """A blue cord between two pulleys under the sliding stone."""
    left, right, y = CLIFF_EDGE - 16, TERRACE_EDGE + 18, 352
    return [stroke(line([(left, y + 10), (right, y + 10)]), BLUE.dark, 2),
            wire([(right, y), (STONE_BUTTON[0], y)], BLUE),
            [pulley(x, y, 12, BLUE) for x in (left, right)]]


def parasol(x, y):
    """A striped sunshade stuck in the sand."""
    hem = scallops([(across, 119) for across in spaced(-78, 78, 31)], .8)
    canopy = arc(0, 70, 92, 32, 148) + hem.replace("M", "L")
    stripes = "".join(polygon([(0, 170), (left, 105), (left + 36, 105)]) for left in (-90, -18, 54))
    return placed(x, y, stroke(line([(0, -6), (0, 168)]), BARK.light, 4),
                  soft(canopy, CREAM, fill(stripes, ORANGE.mid)), angle=-9)


def starfish(x, y, tone):
    """Washed up on the sand."""
    freckles = [fill(disc(*polar(0, 0, 8, angle), 1.5), CREAM.light) for angle in range(18, 360, 72)]
    return placed(x, y, soft(star(0, 0, 23, 9, 5, 5), tone, freckles), angle=x)


def crab(x, y):
    """A crab who waves from the foot of the beach."""
    side = [cord(line([(12, -4), (26, -3), (30, -14)], 4) + line([(10, -7), (19, -9), (21, -17)], 4)
                 + line([(14, 2), (27, 8), (28, 16)], 5) + line([(6, 8), (7, 17)]), RED, 2.6, 1.2),
            soft(closed_by(arc(28, 22, 9, 115, 425), (28, 21)), RED),
            soft(disc(7, 19, 4.5), DAISY), fill(disc(6.5, 19, 2), INK)]
    return placed(x, y, both_sides(side), soft(disc(0, 0, 20, 13), RED),
                  stroke(arc(0, 4, 7, 215, 325), INK, 1.6))


def beach():
    """The sand, held up by a quay, and the open landing stage where the raft ties up."""
    yield [parasol(872, BEACH), meadow(775, 950, BEACH, 1.1, GRASS.toward(SAND.mid, .4), None)]
    yield earth([(QUAY + 20, BEACH), (1044, BEACH), (1044, -20), (QUAY + 20, -20)], SAND)
    yield turf((QUAY + 60, BEACH), (1044, BEACH), tone=SAND.toward(CREAM.light, .3), roots=False)
    yield [tinted(SPRAY, .4, bracket(QUAY + 6, BEACH - 14, -64)), wall(QUAY, -20, QUAY + 60, BEACH - 14),
           plank(BEACH_EDGE, QUAY + 8, BEACH, 20), slab(QUAY - 2, BEACH - 20, QUAY + 70, BEACH)]
    yield [starfish(656, 92, ORANGE), starfish(852, 92, PINK), crab(752, 66)]


def raft():
    """A deck lashed to barrels, with a handle to drag it by."""
    for x in (-88, -30, 30, 88):
        yield solid(disc(x, -14, 27, 22), domed(*(RED if abs(x) > 50 else CREAM)),
                    stroke(disc(x, -14, 18, 14), INK, 1.4, .4))
    yield [plank(-118.5, 118.5, 22, 24), [rope((x, -4), (x, 23), 7) for x in (-92, -84, 84, 92)]]
    yield [foam(-116, 116, -31), grip(0, 3, 92, 30)]


def pictures():
    """The bay in front of the sliding stone, that stone, and the raft."""
    yield full_screen("level8_bg", sea(), headland(), shark(330, 56), lighthouse(), terrace(), stone_drive(),
                      beach(), ghost(box(300, BEACH - 27, BEACH_EDGE - 5, BEACH - 4, 5)))
    yield Picture("ston_slider8", 160, 20, slab(-78.5, -8.5, 78.5, 8.5, BLUE.toward(STONE.mid, .2)),
                  [glyph(x, .5, PLAY, BLUE, .36) for x in (-22, 0, 22)])
    yield Picture("wood_slider8", 240, 76, raft())
