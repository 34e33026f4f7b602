"""Level 16: by night, a siege tower rises to a castle's drawbridge; the upper pipe leads to the cellar."""
from kit import *

PATH, BATTLEMENT, VAULT, MOAT = 100, 480, 223, 52
CASTLE_X, WELL_X, HINGE = 755, 740, (754, 452)
LIFT_BUTTON, BRIDGE_BUTTON = (137, 43), (874, 445)
MOONLIT_STONE = STONE.toward("#5f74c0", .42)
NIGHT_GRASS, NIGHT_SOIL = GRASS.toward("#2a6a96", .45), SOIL.toward(MIDNIGHT, .42)


def bat(x, y, scale):
    """A bat on the wing."""
    wing = closed_by(scallops([(26, 6), (17, -1), (9, -4), (0, -6)], .8), (0, 6), (3, 9), (4, 3), (13, 12))
    return placed(x, y, both_sides(fill(wing, NIGHT.sky[0])), scale=scale, angle=14)


def spire(x, top, half):
    """A far tower of the castle, under a pointed roof that starts at the height `top`."""
    return [tinted(MIDNIGHT, .55, wall(x - half, BATTLEMENT - 10, x + half, top + 4, MOONLIT_STONE),
                   pointed_roof(x, top, half, PURPLE)),
            lit_window(x, top - 42, .75)]


def portal_sign(x, y):
    """The glowing mark on both ends of the pipe that leads back down."""
    return [glow(x, y, 60, PURPLE.light, .7), solid(disc(x, y, 21), PURPLE),
            placed(x, y, stroke(spiral(0, 0, 55, 800), WHITE, 2.6))]


def return_pipe():
    """The purple pipe from the upper exit, down the castle's face and under the floor to the well."""
    route = [(990, BATTLEMENT + 10), (990, 290), (826, 290), (826, 66), (798, 66)]
    arrows = (990, 360, -90), (940, 290, 180), (876, 290, 180), (826, 245, -90), (826, 160, -90)
    tube = [cord(line(route, 26), PURPLE, 22, 2.4),
            [glyph(x, y, ARROW, PURPLE, .6, angle=angle) for x, y, angle in arrows]]
    # In the cellar it lies in the shade, so that it does not seem to bar the way.
    return [tube, clipped(box(CASTLE_X, PATH, WIDTH, VAULT), tinted(MIDNIGHT, .55, tube)),
            portal_sign(990, 428)]


def castle():
    """The keep: towers behind its roof walk, a solid upper storey, and an open cellar beneath."""
    yield [spire(968, 650, 44), spire(850, 612, 34)]
    yield tinted(MIDNIGHT, .42, [wall(x, BATTLEMENT - 6, x + 30, BATTLEMENT + 30, MOONLIT_STONE)
                                 for x in range(782, WIDTH, 50)])
    yield [tinted(MIDNIGHT, .62, wall(CASTLE_X + 14, MOAT, 1044, VAULT + 6, MOONLIT_STONE)),
           glow(905, 165, 110, LAMPLIGHT, .55), sign(886, 178, ARROW, GREEN)]
    yield [wall(CASTLE_X, VAULT, 1044, BATTLEMENT - 10, MOONLIT_STONE),
           [slab(x, VAULT, x + 48, VAULT + 22, MOONLIT_STONE) for x in range(CASTLE_X - 1, WIDTH, 48)]]
    yield [vine((768, 250), (780, 320), (770, 400), tone=NIGHT_GRASS),
           lit_window(830, 348), lit_window(924, 348)]
    yield [wall(792, -20, 1044, PATH - 8, MOONLIT_STONE.toward(MIDNIGHT, .25)), return_pipe()]
    yield [slab(left, top - 18, 1044, top, MOONLIT_STONE) for left, top in ((800, PATH), (740, BATTLEMENT))]
    yield [wire([BRIDGE_BUTTON, (800, BRIDGE_BUTTON[1]), HINGE], BLUE), mount(*BRIDGE_BUTTON, size=56)]


def near_bank():
    """The bank under a lamplit tree, with the button and the blue gear that raise the tower."""
    yield tinted(MIDNIGHT, .5, tree(70, PATH, 1.6), bush(180, PATH, .6, bloom=DAISY))
    yield [knothole(72, 246, 9, BARK.toward(MIDNIGHT, .5)), lantern(172, 306, 22, .8),
           tinted(MIDNIGHT, .25, meadow(85, 220, PATH))]
    yield [ground(-20, 229, PATH, soil=NIGHT_SOIL, grass=NIGHT_GRASS),
           wire([LIFT_BUTTON, (216, LIFT_BUTTON[1])], BLUE), gear(216, 43, 28, BLUE),
           mount(*LIFT_BUTTON, size=60)]
    yield fireflies((205, 215), (140, 250), (240, 330), (560, 150), (610, 210), (650, 120))


def moat():
    """Black water with iron stakes in it."""
    yield [spike(x, 20, 17, chance(x).uniform(60, 76), STEEL) for x in spaced(536, 652, 29)]
    yield water(220, 800, MOAT, tone=WATER.toward(MIDNIGHT, .55))


def siege_tower():
    """A deck on an open timber frame, with a toothed rack down its side; the origin is the deck."""
    yield tinted(MIDNIGHT, .2, rack(-139, -862, -30, 19), trestle(-116, 116, -990, -6),
                 [bracket(side * 116, -22, -side * 56) for side in (-1, 1)],
                 vine((116, -470), (108, -330), (120, -200), tone=NIGHT_GRASS))
    yield [lantern(x, -272, 8, .7) for x in (-70, 70)]
    yield [soft(polygon([(-28, -16), (28, -16), (28, -98), (0, -84), (-28, -98)], 2), BLUE),
           glyph(0, -52, ARROW, BLUE, 1.2, angle=90), girder((-138.5, -11), (138.5, -11), 19, BLUE)]


def well():
    """The lit niche at the purple pipe's lower end. It is open, so a snail that drops into it is seen."""
    back = tinted(MIDNIGHT, .5, wall(WELL_X - 60, -10, 810, PATH, MOONLIT_STONE.toward(PURPLE.mid, .4)))
    yield clipped(box(WELL_X - 50, 0, 800, PATH - 8), back)
    yield [portal_sign(WELL_X, 48), girder((WELL_X - 52, 1), (796, 1), 18, PURPLE)]


def well_ring():
    """The hoop at the well's mouth and the light under it, about the middle of the hoop."""
    return [fill(box(-48, -90, 48, 0), downward((PURPLE.light, .4), (PURPLE.light, 0))),
            fill(disc(0, 0, 50, 7), PURPLE.light, .55), cord(disc(0, 0, 50, 7), BRASS, 4, 1.6)]


def drawbridge():
    """The bridge on its foot. Its right face, 18 from the hinge, is the road once it has tipped."""
    return [post(7.5, 1.5, 250, 21, WOOD),
            [solid(box(-4, y - 6, 18.5, y + 6, 2), BLUE, rivet(7.5, y), outline=2.2) for y in (40, 135, 228)]]


def pictures():
    """The scenery, the tower, the drawbridge and its hinge, and the pipes."""
    yield full_screen("level16bg", sky(NIGHT, 230, ((150, 600, .8), (560, 540, .7)), 16), moon(370, 660, 52),
                      bat(400, 672, 1), bat(470, 640, .7), moat(), well(), castle(), near_bank())
    yield Picture("slide16", 280, 862, siege_tower(), at=(0, -431))
    yield Picture("wood16", 42, 252, drawbridge(), at=(0, 126))
    yield Picture("wood_up16", 48, 48, gear(0, 0, 22, BLUE))
    yield Picture("entry16", 340, 120, tinted(MIDNIGHT, .15, pipe((-170, 0), (170, 0))))
    yield Picture("exit16", 132, 402, placed(0, 190, well_ring()))
