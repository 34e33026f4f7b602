"""Level 19: a chute leads down to a castle's spring pit, and its drawbridge doubles as a catapult."""
from kit import *

WALK, COURT, KEEP_X, HINGE_GEAR = 375, 370, 683, (654, 359)
CHUTE_FOOT, CHUTE_HEAD = (220, 119), (700, 257)
PIT_LEFT, PIT_SPRING, WALL_SPRING = 84, (152, 90), (70, 445)
RAMP = (851, 523), (1048, 557)
UP_BUTTON, PUSH_BUTTON, CATAPULT_BUTTON = (275, 60), (42, 320), (750, 285)
BLUESTONE = Tone("#b4b2ee", "#8482cf", "#54508f")
# From the pit's spring plate, under the chute and up the court's wall to the drawbridge's winding gear.
TRIP_CHAIN = (190, 74), (228, 92), (697, 224), (697, 322), HINGE_GEAR
SHADE, HAZE = "#4a3f8f", DAY.sky[2]
CROWN = polygon([(-12, -9), (12, -9), (15, 9), (6, 1), (0, 12), (-6, 1), (-15, 9)], 1)


def merlons(left, right, y):
    """The toothed top edge of a battlement."""
    return [corner for x in range(left, right - 20, 42)
            for corner in ((x, y), (x, y + 24), (x + 26, y + 24), (x + 26, y))]


def gatehouse():
    """The tower that carries the entry pipe, and the arches under the wall walk."""
    gate = archway(350, WALK, WALK + 130, 46)
    bars = "".join(line([(x, WALK + 44), (x, WALK + 130)]) for x in range(318, 390, 16))
    bars += "".join(line([(300, y), (400, y)]) for y in range(WALK + 58, WALK + 130, 18))
    return [round_tower(238, WALK - 10, 570, 26, BLUESTONE), wall(258, WALK - 10, 442, 790, BLUESTONE),
            stroke(gate, BLUESTONE.light, 16),
            solid(gate, downward(INK, ORANGE.dark, LAMPLIGHT), stroke(bars, BARK.dark, 5), outline=2),
            vine((436, WALK), (426, 480), (438, 590), bloom=PINK),
            arcade((250, 372, 494), 110, WALK - 14, BLUESTONE)]


def keep():
    """The towers and battlements behind the court; one tower carries the ramp to the exit."""
    return [round_tower(800, COURT, 560, 40, BLUESTONE), round_tower(985, 540, 690, 46, BLUESTONE),
            masonry([(700, COURT - 6), *merlons(700, 900, COURT + 58), (900, COURT - 6)], BLUESTONE),
            masonry([(880, COURT - 6), (880, 520), (1044, 548), (1044, COURT - 6)], BLUESTONE)]


def backdrop():
    """All that stands behind the snail's road."""
    yield tinted(HAZE, .2, tree(306, 120, .82), tree(440, 130, .76, AUTUMN_LEAF), fir(610, 190, .52),
                 fir(660, 210, .42), bush(560, 205, .9, bloom=PINK), tree(150, 290, .8))
    yield tinted(HAZE, .16, gatehouse(), keep(), round_tower(30, 320, 570, 48, BLUESTONE))
    yield masonry([(78, -20), (78, 350), *merlons(84, 240, 350), (240, 350), (240, -20)],
                  BLUESTONE.toward(SHADE, .35))
    yield [lit_window(*place) for place in ((30, 528, .8), (238, 522, .6), (800, 512, .9), (985, 644, .9))]
    yield [banner(296, 612, RED, CROWN), lantern(280, 470, 4, .6), birds((560, 560), (596, 580))]
    yield [bunting((442, 700), (800, 650), 44), bunting((86, 566), (204, 568), 14)]
    yield fill(box(PIT_LEFT, 0, CHUTE_FOOT[0] + 6, 200), downward((INK, 0), (INK, .75), INK))
    yield [glyph(PIT_SPRING[0], y, ARROW, RED, .8, 90, colour=RED.light) for y in (190, 250, 310)]
    yield [beam((888, 470), (858, 518), 11, WEATHERED), beam(*((x, y - 8) for x, y in RAMP), 16)]
    yield [sign(968, COURT + 62, CROSS, RED, foot=COURT - 6), girder((402, 540), (402, 650), 14, BRASS)]


def chute():
    """The bank, and the polished slide that runs down it."""
    def slide(length):
        return [solid(box(0, -20, length, 0, 4), polished(STEEL)),
                [glyph(x, -10, FAST, TEAL, .5, mirrored=True, colour=TEAL.mid) for x in range(40, 480, 66)]]

    (left, low), (right, high) = CHUTE_FOOT, CHUTE_HEAD
    yield earth([(left + 2, -20), (left + 2, low - 6), (right, high - 6), (right, -20)])
    yield along(CHUTE_FOOT, CHUTE_HEAD, slide)


def slide_sign(x, y):
    """Tap the snail, and its shell slides down the slope."""
    return shell_sign(x, y, [soft(polygon([(14, -36), (96, -36), (96, -10)], 2), STEEL),
                             glyph(28, -12, ARROW, GREEN, .95, angle=199, colour=GREEN.mid),
                             stroke(line([(93, 14), (101, 17)]) + line([(90, 23), (99, 26)]), INK, 2)])


def catapult_sign(x, y):
    """The bridge flings the snail up to the pipe."""
    flight = curve([(-34, -6), (-16, 20), (12, 28), (36, 24)])
    return placed(x, y, placard(-76, -50, 76, 50), beam((-4, -32), (-56, -12), 9, nailed=False),
                  rivet(-4, -32, 6, BLUE), stroke(flight, BLUE.mid, 3, stroke_dasharray="1 7"),
                  placed(-8, 17, snail(mood="startled"), scale=.36, angle=14),
                  placed(50, 25, pipe((-70, 0), (70, 0)), scale=.24, angle=10))


def walls():
    """The pit's wall with the sideways spring's post, the wall walk and the court."""
    yield [post(8, 320, 500, 20, WOOD), wall(-20, -20, PIT_LEFT, 312, SANDSTONE),
           coping(-20, PIT_LEFT, 325, tone=SANDSTONE)]
    yield [wall(KEEP_X, -20, 1044, COURT - 12, SANDSTONE), coping(652, 1044, COURT, tone=SANDSTONE),
           coping(215, 515, WALK, 24, SANDSTONE)]
    yield [banner(x, 190, tone, CROWN) for x, tone in ((780, RED), (870, PURPLE), (960, RED))]
    yield vine((700, 0), (712, 100), (704, 180), bloom=DAISY)
    yield [bush(x, -4, size, bloom=PINK) for x, size in ((760, .9), (860, .7))]


def trip_chain():
    """The chain by which the snail's weight on the spring plate lets the drawbridge down."""
    yield stroke(line(TRIP_CHAIN[1:4]), INK, 20, .55)
    yield [chain(*leg, 17, BRASS) for leg in zip(TRIP_CHAIN, TRIP_CHAIN[1:])]
    yield [[pulley(*spot, 12, BRASS) for spot in TRIP_CHAIN[1:-1]], gear(*HINGE_GEAR, 24)]


def controls():
    """Each button with its wire and its sign."""
    yield [wire([UP_BUTTON, (210, UP_BUTTON[1])], RED), mount(*UP_BUTTON),
           sign(352, UP_BUTTON[1], ARROW, RED, angle=90), plate(PIT_LEFT, 26, CHUTE_FOOT[0], 52)]
    yield [wire([PUSH_BUTTON, (PUSH_BUTTON[0], 386), (16, 386), (16, 420)], RED), mount(*PUSH_BUTTON, 62),
           sign(PUSH_BUTTON[0], 252, ARROW, RED)]
    yield [wire([CATAPULT_BUTTON, (CATAPULT_BUTTON[0], 346), (690, 346), HINGE_GEAR], BLUE),
           gear(*HINGE_GEAR, 14, BLUE), mount(*CATAPULT_BUTTON, 62)]
    yield [slide_sign(556, 84), catapult_sign(882, 280)]


def drawbridge():
    """The bridge on its foot. Its right face is the road once it is down; blue marks the throwing end."""
    return [post(-10, 1.5, 143, 20, WOOD), placed(0, 0, hazard_stripes(62, 0, 143, 20, BLUE), angle=90),
            solid(box(-21, 24, 1, 35, 2), IRON, rivet(-10, 29.5), outline=2.2)]


def pictures():
    """The castle, its drawbridge, the exit pipe, and both springs at rest and stretched."""
    yield full_screen("level19bg", backdrop(), chute(), walls(), trip_chain(), controls())
    yield Picture("wood19", 46, 146, drawbridge(), at=(0, 73))
    # The game widens this pipe by a fifth, which flattens it to the slope of the ramp.
    yield Picture("exit20", 290, 240, pipe((-128, 30), (100, 78)))
    for frame, rise, reach in ((1, 82, 56), (2, 128, 108)):
        yield Picture(f"v{frame}", 130, 80, spring(PIT_SPRING[0], 51, rise, 126), at=PIT_SPRING)
        yield Picture(f"h{frame}", 120, 80, placed(19, WALL_SPRING[1], spring(0, 0, reach, 76), angle=-90),
                      at=WALL_SPRING)
