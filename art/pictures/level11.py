"""Level 11: under a volcano, a crane lifts an idol off the causeway, and lava drips from an overhang."""
from kit import *

PATH, LAKE, RAIL, JIB, MAST_X, CLAW_X = 134, 52, 271, 690, 246, 380
GRATE_LEFT, GRATE_RIGHT = 486, 866
SPOUTS, SPOUT_Y = (512, 530, 555, 600, 660, 700, 780, 840), 640
BASALT = Tone("#857291", "#57486a", "#302742")
JADE = Tone("#b5e6c0", "#6cb79a", "#3b7a72")
ASH = "#c9808a"
JAW = ((2, 9), (14, 2), (13, -8), (3, -16), (8, -6), (8, -1), (2, 2))
CLAMP = box(-4, 2, 4, 16, 1) + "".join(polygon([(side * x, y) for x, y in JAW], 1) for side in (-1, 1))
# Each of the claw's buttons: its x, its turn, and its sign's symbol, angle and tone.
STEPS = ((250, "1", ARROW, -90, GREEN), (183, "2", CLAMP, 0, RED), (310, "3", ARROW, 90, BLUE))


def molten(shape, width):
    """A glowing trickle."""
    return [stroke(shape, LAVA.dark, width * 2.6, .35), stroke(shape, LAVA.mid, width),
            stroke(shape, LAVA.light, width * .35)]


def volcano():
    """A smoky sky, the mountain and its foothills."""
    yield fill(box(0, 0, WIDTH, HEIGHT), downward("#5b4a94", "#a85f96", "#f08a76", "#ffc27a", "#ffc27a"))
    yield [fill(puff(*smoke, 38), "#6d4a7c", .35)
           for smoke in ((690, 500, 46, 32), (735, 548, 80, 44), (850, 596, 130, 54), (1000, 600, 110, 70))]
    cone = [(330, 150), (540, 310), (628, 462), (668, 452), (712, 464), (800, 310), (1060, 150)]
    yield [glow(670, 465, 150, LAVA.light, .8), skyline(cone, 0, "#6f4474", "#a8658a", ASH)]
    shaded_side = polygon([(684, 470), (700, 380), (676, 330), (730, 250), (700, 99), (1060, 99), (900, 470)])
    flows = (curve([(650, 452), (640, 400), (606, 350), (600, 290), (556, 180)])
             + curve([(690, 453), (712, 390), (716, 340), (762, 270), (780, 170)]))
    yield clipped(polygon(cone, 14), fill(shaded_side, BASALT.dark, .16), faded(.4, molten(flows, 6)),
                  glow(670, 462, 70, LAVA.mid, 1))
    yield [skyline(crag(*wave(-80, 1100, y, 34, length), roughness=7), 0, colour, LAVA.mid)
           for y, length, colour in ((222, 120, "#b97590"), (166, 85, "#8a5078"))]
    yield [glow(x, y, luck.uniform(3, 7), LAVA.light, 1)
           for x, y, luck in scattered(30, 170, WIDTH, 560, 120)]


def overhang():
    """The crag over the road, with a glowing spout wherever a drop starts."""
    yield tinted(ASH, .4, earth(crag((1044, PATH - 9), (948, PATH - 9), (975, 380), (950, 560), (860, 700),
                                     (1044, 700), roughness=8), BASALT))
    for x in SPOUTS:
        yield solid(polygon([(x - 21, 706), (x - 5, SPOUT_Y), (x + 5, SPOUT_Y), (x + 21, 706)], 4),
                    downward(BASALT.mid, BASALT.mid, LAVA.dark, LAVA.mid))
    yield earth(crag((1044, 790), (452, 790), (478, 694), (880, 682), (960, 630), (1044, 600)), BASALT)
    for x in SPOUTS:
        crack = crag((x, 690), (x + chance(x).uniform(-30, 30), 780), roughness=9)
        yield [molten(line([(x, SPOUT_Y + 2), *crack], 4), 3.5), glow(x, SPOUT_Y, 26, LAVA.light, .9)]


def lava_lake():
    """What lies under the causeway."""
    surface = curve(wave(-20, WIDTH + 20, LAKE, 5, 40))
    yield fill(box(0, 0, WIDTH, PATH - 9), downward(BASALT.dark, LAVA.dark, LAVA.mid))
    yield [fill(closed_by(surface, (WIDTH + 20, 0), (-20, 0)), downward(*LAVA)), stroke(surface, SUNLIGHT, 3)]
    yield [stroke(disc(x, y, luck.uniform(4, 13), 2.5), LAVA.light, 1.6, .8)
           for x, y, luck in scattered(GRATE_LEFT, 12, GRATE_RIGHT, 30, 34)]


def causeway():
    """Rock, and an open grating that lets the drops through to the lake."""
    ends = GRATE_LEFT - 20, GRATE_RIGHT + 20
    truss = line([(x, PATH - 6 - index % 2 * 30) for index, x in enumerate(spaced(*ends, 26))])
    yield [cord(truss, IRON, 4, 1.5), girder(*((x, PATH - 38) for x in ends), 9, IRON)]
    yield earth([(-20, PATH), *crag((GRATE_LEFT, PATH), (462, 60), (490, -20)), (-20, -20)], BASALT)
    yield earth([(1044, PATH), *crag((GRATE_RIGHT, PATH), (884, 60), (860, -20)), (1044, -20)], BASALT)
    yield [turf((left, PATH), (right, PATH), tone=BASALT.toward(CREAM.mid, .4), roots=False)
           for left, right in ((-20, GRATE_LEFT - 4), (GRATE_RIGHT + 4, 1044))]
    yield hazard_stripes(GRATE_LEFT - 4, PATH - 13, GRATE_RIGHT + 4, PATH)
    yield [molten(line(crag((x, -9), (x + 22, 40), (x + 8, 78), roughness=7)), 2.5) for x in (250, 390)]


def ember_vent():
    """A hole in the bottom left corner, where spare drops well up."""
    return [glow(0, 0, 84, LAVA.mid), molten(line([(8, 30), (18, 52), (10, 70), (20, 92)]), 2.5),
            solid(puff(0, 0, 30, 40, 18), outward(LAVA.light, LAVA.mid, LAVA.dark))]


def shield_rail():
    """The thin line on which the shield runs, between two poles behind the road, and where it is needed."""
    poles = 96, 872
    yield tinted(ASH, .3, cord(line([(x, RAIL) for x in poles]), STEEL, 2, 1),
                 [[girder((x, PATH - 9), (x, RAIL), 11), pulley(x, RAIL, 10, ORANGE)] for x in poles])
    yield [faded(.7, ghost(box(500, RAIL - 11, 668, RAIL + 11, 5))),
           glyph(584, RAIL, ARROW, ORANGE, .6, colour=ORANGE.light)]


def crane():
    """A lattice mast and the board whose signs give the claw's three steps."""
    yield tinted(ASH, .45, lattice(MAST_X, PATH - 9, JIB, 24, YELLOW, 11))
    yield plate(148, 532, 344, 662)
    for x, turn, symbol, angle, tone in STEPS:
        yield [solid(box(x - 28, 604, x + 28, 648, 7), CREAM, outline=2), label(x - 15, 626, turn, 27),
               glyph(x + 9, 627, symbol, tone.toward(INK, .4), .92, angle, colour=tone.mid)]


def jib():
    """The crane's arm and the winch that swallows the chain."""
    return [cord(line([(186, JIB), (MAST_X, 752), (CLAW_X, 740)]), IRON, 2.5, 1.2),
            girder((MAST_X, JIB), (MAST_X, 758), 14, YELLOW), girder((172, JIB), (CLAW_X, JIB), 26, YELLOW),
            plate(CLAW_X - 31, 622, CLAW_X + 31, HEIGHT + 12, YELLOW), gear(CLAW_X, 728, 19, STEEL),
            gear(CLAW_X, JIB - 4, 26, IRON), hazard_stripes(CLAW_X - 33, 620, CLAW_X + 33, 636)]


def hook(mirrored):
    """A finger of the claw that hangs from the origin; turned inward to 15 degrees, it grips the idol."""
    finger = polygon([(-9, -2), (-32, -44), (-22, -78), (6, -92), (-10, -70), (-15, -45), (8, -8)], 7)
    return placed(0, 0, placed(0, 0, solid(finger, STEEL), rivet(-23, -45), angle=15), mirrored=mirrored)


def idol():
    """A grumpy carved post, whose feet reach down to the road."""
    eyes = [[solid(disc(x, 56, 8), CREAM, outline=2, bevel=0), fill(disc(x - 2, 54, 3.4), INK)]
            for x in (-11, 11)]
    mouth = solid(box(-17, -2, 17, 18, 6), CREAM,
                  stroke(box(-6, -9, 6, 30) + line([(-20, 8), (20, 8)]), INK, 1.5), outline=2, bevel=0)
    bands = [stroke(line([(x, y + x % 14) for x in range(-28, 29, 7)]), JADE.dark, 2.5)
             for y in (84, -26, -90)]
    coil_of_shell = spiral(0, -53, 55, 900)
    return [[slab(x, -113, x + 19, -90, JADE) for x in (-24, 5)],
            solid(box(-25, -102, 25, 100, 8), JADE, bands, stroke(coil_of_shell, JADE.dark, 2.5)),
            eyes, mouth, stroke(line([(-20, 71), (0, 62), (20, 71)]), INK, 4),
            solid(polygon([(-9, 26), (9, 26), (0, 52)], 4), JADE, outline=2)]


def fire_drop():
    """A blob of lava with its tail of flame; the origin is the point that burns."""
    drop = "M0 30C3 18 10 13 10 5A10 10 0 0 0 -10 5C-10 13 -3 18 0 30Z"
    return [glow(0, 6, 22, LAVA.light, .9), fill(drop, downward(LAVA.dark, LAVA.dark, LAVA.mid)),
            stroke(drop, "#7d1c1c", 2), placed(0, 1, fill(drop, LAVA.light), scale=.52)]


def pictures():
    """The scenery, the crane's parts, the idol, the shield and a drop."""
    yield full_screen("level11_bg", volcano(), overhang(), crane(), shield_rail(), lava_lake(), causeway(),
                      ember_vent())
    yield Picture("Bolt_use", 294, 220, jib(), at=(270, 658))
    yield Picture("rope11", 80, 330, chain((0, -136), (0, 165)), plate(-37, -162, 37, -130, YELLOW),
                  gear(0, -146, 11, IRON))
    for name, mirrored in (("hook_1", False), ("hook_2", True)):
        yield Picture(name, 70, 96, hook(mirrored), at=(0, -48))
    yield Picture("ston11", 56, 230, idol())
    yield Picture("level11_slider", 170, 24, girder((-83.5, 0), (83.5, 0), 21), grip(0, 0, 84, 21))
    yield Picture("fire_drop", 44, 64, fire_drop())
    yield button_picture("btn11", ORANGE, size=56)
