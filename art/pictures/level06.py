"""Level 6: a gate shuts the evening garden; the contraption that opens it fills the workshop below."""
from kit import *

LAWN, CEILING, CELLAR_FLOOR, SPRING_LEDGE, PLATE_LEDGE = 568, 518, 84, 145, 185
GATE_X, PLATE_X, RAIL, STONE_Y = 550, 84, 408, 175
TRAPDOOR_BUTTON, SPRING_BUTTON, SPRING, BUFFER_X, LAMP = (905, 490), (960, 105), (900, 210), 945, (687, 257)
FLIGHT = [(505, 290), (420, 378), (332, 438), (235, 452), (150, 420), (118, 360), (115, 270)]
HEDGE = LEAF.toward(DUSK.woods, .35)
FOOTING = SANDSTONE.toward(COPPER.mid, .3)
PANELLING, GLOOM = Tone("#4f9488", "#2f6468", "#1e3448"), "#33283c"


def evening():
    """The strip of sky over the garden, with a line of far hills."""
    yield fill(box(0, CEILING, WIDTH, HEIGHT), ramp((0, HEIGHT + 30), (0, LAWN + 50), *DUSK.sky))
    yield [moon(54, 728, 20), cloud(330, 706, .55, DUSK), cloud(770, 714, .6, DUSK)]
    crest = curve(wave(-60, WIDTH + 60, 636, 22, 150))
    yield fill(closed_by(crest, (WIDTH, LAWN), (0, LAWN)), DUSK.mountain, .7)


def sunflower(x, height):
    """A tall flower on the lawn."""
    return [stroke(line([(x, LAWN), (x, LAWN + height)]), HEDGE.dark, 4),
            leaf(x, LAWN + height * .3, 26, 30, HEDGE), leaf(x, LAWN + height * .5, 24, 150, HEDGE),
            soft(star(x, LAWN + height, 23, 12, 12, 3), YELLOW), soft(disc(x, LAWN + height, 10), BARK)]


def garden():
    """The fence, the shrubs, and the rose arch in which the gate slides."""
    pickets = [soft(polygon([(x - 8, LAWN), (x + 8, LAWN), (x + 8, 616), (x, 628), (x - 8, 616)], 2), CREAM)
               for x in range(10, WIDTH, 26)]
    yield tinted(DUSK.sky[1], .4, tree(190, LAWN, .74), tree(905, LAWN, .68),
                 fill(box(0, 596, WIDTH, 605), CREAM.dark), pickets)
    yield tinted(DUSK.sky[1], .2,
                 [sunflower(*size) for size in ((318, 92), (360, 118), (730, 108), (772, 84))],
                 [bush(x, LAWN, .75, HEDGE, PINK) for x in (262, 430, 668, 850)],
                 [post(GATE_X + side * 40, LAWN - 6, 760, 16) for side in (-1, 1)],
                 vine((GATE_X + 44, LAWN), (GATE_X + 46, 740), tone=HEDGE, bloom=RED))
    yield fireflies((120, 700), (290, 725), (410, 668), (660, 670), (815, 700), (985, 720))


def hammer(x, y):
    """A hammer that hangs by its head at (x, y)."""
    return placed(x, y, post(0, -56, 4, 8, WOOD), solid(box(-15, -7, 15, 8, 3), STEEL, outline=2))


def handsaw(x, y):
    """A saw that hangs by its handle at (x, y)."""
    teeth = [(12 - step * .7 + step % 2 * 4, -14 - step * 4) for step in range(16)]
    return placed(x, y, solid(polygon([(-10, -14), *teeth, (-10, -74)]), STEEL, outline=1.6),
                  solid(box(-12, -18, 15, 8, 7), RED, fill(box(-5, -8, 8, 1, 4), INK), outline=2))


def jar(x, y, tone):
    """A corked jar with a label, standing on (x, y)."""
    top = y + chance(x, y).uniform(22, 34)
    return [soft(box(x - 6, top - 2, x + 6, top + 7, 2), HEMP),
            soft(box(x - 11, y, x + 11, top, 6), tone, fill(disc(x, y + 12, 6, 5), CREAM.light))]


def book(x, y, tone):
    """A book that stands on (x, y)."""
    return soft(box(x - 6, y, x + 6, y + chance(x, y).uniform(28, 42), 2), tone,
                stroke(box(x - 9, y + 7, x + 9, y + 22), BRASS.light, 1.6))


def shelf(left, right, y, thing, step):
    """A wall shelf with a row of thing(x, y, tone) on it."""
    yield [bracket(left + 14, y - 8, 18), bracket(right - 14, y - 8, -18)]
    for index, x in enumerate(spaced(left + 16, right - 16, step)):
        yield thing(x, y, FESTIVE[(index + y) % len(FESTIVE)])
    yield plank(left, right, y, 10, WEATHERED)


def cat(x, y):
    """A ginger cat asleep on (x, y)."""
    stripes = stroke("".join(line([(at, 32), (at - 3, 18)]) for at in (-16, -6, 4)), ORANGE.dark, 3.4)
    ears = polygon([(11, 20), (12, 38), (24, 26), (36, 38), (38, 20)], 2)
    return placed(x, y, soft(disc(-4, 15, 29, 16), ORANGE, stripes), soft(ears, ORANGE),
                  soft(disc(24, 15, 16, 14), ORANGE), fill(disc(24, 11, 2.2, 1.6), RED.dark),
                  stroke(arc(17, 18, 4, 200, 340) + arc(31, 18, 4, 200, 340), INK, 1.5),
                  cord(curve([(-29, 8), (-36, -6), (-30, -22), (-35, -34)]), ORANGE, 6, 1.2))


def stove(x, y):
    """A pot-bellied stove on (x, y), with its fire alight and its kettle on."""
    door = archway(0, 26, 72, 21)
    kettle = [stroke(arc(-10, 112, 11, 0, 180) + line([(-22, 104), (-32, 114)]), COPPER.light, 3.4),
              soft(disc(-10, 106, 15, 11), COPPER)]
    return placed(x, y, cord(line([(20, 90), (20, 136), (44, 136)], 12), IRON, 14),
                  [girder((side * 28, -4), (side * 22, 20), 9, IRON) for side in (-1, 1)], kettle,
                  solid(box(-37, 12, 37, 92, 20), IRON), girder((-38, 92), (38, 92), 9, IRON),
                  solid(door, RED.dark, [flame(at, 28, 38 - abs(at)) for at in (-11, 11, 0)], outline=2.4),
                  glow(0, 46, 80, ORANGE.mid, .45))


def cuckoo_clock(x, y):
    """A clock centred on (x, y), with its weights."""
    case = polygon([(-26, -28), (26, -28), (26, 22), (0, 46), (-26, 22)])
    weights = [[stroke(line([(at, -28), (at, low)]), BRASS.mid, 1.6), soft(disc(at, low, 5, 11), BRASS)]
               for at, low in ((-10, -58), (10, -76))]
    return placed(x, y, weights, soft(case, WOOD), cord(line([(-34, 17), (0, 49), (34, 17)]), RED, 7, 1.4),
                  soft(disc(0, -4, 18), CREAM), stroke(line([(0, 9), (0, -4), (8, -9)]), INK, 2),
                  fill(disc(0, 27, 5.5), INK))


def workbench():
    """The bench under its tools."""
    yield [boards(205, 250, 390, 354, WEATHERED, 35, 6), hammer(240, 330), handsaw(290, 336),
           gear(348, 320, 22), gear(356, 280, 16, STEEL)]
    yield [post(x, CELLAR_FLOOR - 6, 160) for x in (196, 392)]
    yield [boards(206, 108, 382, 152, RED.toward(BARK.mid, .4), rounding=3), rivet(255, 130, 4),
           rivet(333, 130, 4), plank(176, 412, 168, 18), cat(240, 168)]
    yield [posy(372, 194, PINK), pot(372, 168, .6), jar(312, 168, TEAL)]


def furniture():
    """All that stands or hangs behind the contraption, clear of the stone's way."""
    yield tinted(GLOOM, .14, workbench(), stove(468, CELLAR_FLOOR), cuckoo_clock(756, 320),
                 shelf(535, 665, 412, book, 13), shelf(560, 665, 336, jar, 25),
                 shelf(884, 1002, 336, jar, 28), shelf(884, 1002, 262, book, 13))
    yield [beam((535, 100), (620, 170), 12, WEATHERED), post(535, CELLAR_FLOOR - 6, 225),
           post(620, CELLAR_FLOOR - 6, 176)]
    yield [garland((left, CEILING - 12), (left + 220, CEILING - 12), 12, bulb) for left in (36, 256, 476)]
    yield [lantern(72, CEILING - 10, 40, .8), lantern(478, CEILING - 10, 36, .9)]


def back_wall():
    """Green boards over a brick dado, in pools of lamplight."""
    yield fill(box(0, 0, WIDTH, CEILING + 20), downward(PANELLING.dark, PANELLING.mid, PANELLING.mid))
    for x in range(0, WIDTH, 48):
        yield [fill(box(x, 0, x + 48, CEILING), PANELLING.light, chance(x).uniform(0, .22)),
               stroke(line([(x, 0), (x, CEILING)]), PANELLING.dark, 2, .6)]
    yield tinted(GLOOM, .56, wall(-20, 40, 1044, 216, CLAY), plank(-20, 1044, 226, 12))
    yield [glow(x, y, radius, ORANGE.light, .5)
           for x, y, radius in ((72, 440, 170), (478, 440, 200), (LAMP[0], 340, 230), (440, 150, 250))]


def cellar():
    """The workshop, on whose wall somebody has chalked the stone's flight."""
    plan = [stroke(curve(FLIGHT), CREAM.light, 5, .9, stroke_dasharray="3 15"),
            placed(*FLIGHT[-1], fill(ARROW, CREAM.light), angle=-90)]
    return clipped(box(0, 0, WIDTH, CEILING + 20), back_wall(), plan, furniture())


def shell():
    """The lawn over the cellar, and the cellar's walls and ledges."""
    yield [wall(-20, 100, 10, CEILING), wall(1008, 100, 1044, CEILING)]
    yield [meadow(100, 490, LAWN, .8), meadow(610, 970, LAWN, .8), ground(-20, 1044, LAWN, CEILING - 4),
           plank(-20, 1044, CEILING + 6, 16, WEATHERED)]
    yield [earth(crag((-20, 60), (1044, 60)) + [(1044, -20), (-20, -20)]),
           wall(150, CELLAR_FLOOR - 28, 700, CELLAR_FLOOR, FOOTING)]
    for left, right, top in ((-20, 159, PLATE_LEDGE), (690, 1044, SPRING_LEDGE)):
        yield [wall(left, CELLAR_FLOOR - 28, right, top - 12, FOOTING), plank(left, right, top, 18)]


def gate_drive():
    """The red wire from the pressure plate to the winch above the gate."""
    yield wire([(PLATE_X, 176), (28, 176), (28, 536), (GATE_X - 40, 536), (GATE_X - 40, 740)], RED)
    yield [plank(GATE_X - 95, GATE_X + 95, 760, 18), plate(GATE_X - 52, 728, GATE_X + 52, 780),
           gear(GATE_X, 750, 21, RED), lantern(GATE_X + 82, 742, 6, .7), lantern(GATE_X - 82, 742, 6, .7)]


def contraption():
    """The trapdoor's rails and the spring's buffer, each wired to its button."""
    yield [girder((x, RAIL), (x, CEILING - 6), 10) for x in (716, 972)]
    yield [girder((left, RAIL), (right, RAIL), 13) for left, right in ((706, 798), (880, 1012))]
    yield [wire([TRAPDOOR_BUTTON, (952, 490), (952, 450)], GREEN), gear(956, 450, 18, GREEN),
           mount(*TRAPDOOR_BUTTON, 56)]
    yield [wire([SPRING_BUTTON, (1012, 105), (1012, 170)], RED),
           plate(BUFFER_X, SPRING_LEDGE, 1030, 222), gear(984, 184, 22, RED), mount(*SPRING_BUTTON, 56)]


def plunger(face):
    """The spring that kicks the stone, with its pad's face at x = `face`."""
    return [coil((face + 12, STONE_Y), (BUFFER_X, STONE_Y), 36, 5),
            solid(box(face, STONE_Y - 27, face + 14, STONE_Y + 27, 6), RED)]


def gate():
    """The stopper: a stout post with red bands."""
    return [post(0, -178, 180, 37, WOOD), hazard_stripes(-18.5, -178.5, 18.5, -152, RED),
            [girder((-18.5, y), (18.5, y), 12, RED) for y in (-60, 20)], glyph(0, -106, ARROW, RED, .9, 90)]


def trapdoor():
    """The left half of the trapdoor, with an arrow for the way it slides."""
    return [girder((-38.5, 0), (38.5, 0), 17, GREEN), glyph(0, 0, ARROW, GREEN, .55, mirrored=True)]


def ramp_board():
    """The ramp, standing upright; its right side is the rail that the stone runs up."""
    return [post(16, 8, 238, 20, WOOD), girder((24, 8), (24, 238), 6)]


def round_stone():
    """A ball of granite, paler than the wall that it flies past."""
    granite = STONE.toward(STEEL.mid, .3)
    cracks = line([(4, 29), (8, 16), (2, 9), (7, 2)]) + line([(-29, -6), (-17, -9), (-12, -18)])
    return solid(disc(0, 0, 28.5), domed(*granite), stroke(cracks, INK, 1.5, .6),
                 [fill(disc(x, y, luck.uniform(1, 3)), granite.dark, .7)
                  for x, y, luck in scattered(-28, -28, 28, 28, 12)], fill(disc(-11, 13, 8, 5), WHITE, .35))


def pictures():
    """The backdrop, the scenery, and the parts of the contraption."""
    yield full_screen("sky6", evening(), garden(), cellar())
    yield full_screen("level6bg", shell(), gate_drive(), contraption())
    yield Picture("stop_slide6", 40, 360, gate())
    yield Picture("wood_slider6", 60, 240, ramp_board(), at=(0, 120))
    yield Picture("slider6_1", 80, 20, trapdoor())
    yield Picture("slider6_2", 80, 20, placed(0, 0, trapdoor(), mirrored=True))
    yield Picture("stone6", 60, 60, round_stone())
    for name, face in (("spring6_1", 872), ("spring6_2", 836)):
        yield Picture(name, 136, 132, plunger(face), at=SPRING)
    yield button_picture("vbtn15", GREEN, BOTH_WAYS)
    yield Picture("rope6", 130, 510, lantern(LAMP[0], 366, 4, .75),
                  rope((LAMP[0], 360), (LAMP[0], CEILING - 8), 7), at=LAMP)
