"""Level 1: a rope hangs from an old oak, and a spring throws the snail onto a jetty over the pond."""
from kit import *

PATH, SPRING_LEDGE, JETTY, POND = 230, 215, 407, 105
ROPE_X, FENCE_X = 318, 660
ROPE_BUTTON, SPRING_BUTTON, SPRING = (240, 520), (695, 175), (582, 234)


def oak():
    """The tree behind the entry pipe. Its crown hides the rope's upper end."""
    yield limb([(20, 570), (110, 632), (230, 650), (340, 650), (450, 676)],
               [(30, 490), (120, 584), (230, 612), (340, 620), (452, 664)])
    yield limb([(-60, 220), (-50, 300), (-50, 450), (-50, 580), (-50, 720)],
               [(84, 220), (58, 300), (52, 450), (64, 580), (110, 720)])
    yield [knothole(18, 470, 14), vine((50, 360), (38, 420), (56, 500), (48, 560))]
    shaded = LEAF.toward(TEAL.dark, .3)
    yield [foliage(*clump, shaded) for clump in ((130, 730, 130, 70), (320, 725, 110, 72),
                                                 (450, 760, 70, 50))]
    yield [foliage(*clump) for clump in ((10, 690, 90, 62), (452, 694, 56, 36), (190, 700, 72, 40),
                                         (330, 700, 70, 40), (90, 770, 90, 46), (270, 772, 96, 44))]
    yield [vine((130, 600), (134, 530)), vine((415, 650), (412, 590), bloom=PINK)]


def winch():
    """The blue button hangs from the bough, wired to the blue winch that hauls the rope."""
    x, y = ROPE_BUTTON
    yield [rope((x + side, y + 30), (x + side, 654), 7) for side in (-22, 22)]
    yield wire([(x + 30, y), (x + 50, y), (x + 50, 600)], BLUE)
    yield [mount(x, y), gear(ROPE_X + 40, 634, 21), plate(ROPE_X - 38, 586, ROPE_X + 38, 646)]
    yield gear(ROPE_X, 616, 25, BLUE)


def jetty_legs():
    """What carries the jetty, and the pond that it stands in."""
    yield tinted(DAY.sky[2], .3, bracket(790, JETTY - 20, -72), trestle(790, 965, 20, JETTY - 23),
                 bracket(976, JETTY - 26, 60))
    yield [vine((790, POND), (786, 250), (794, 340), bloom=DAISY), lantern(706, JETTY - 24, 10, .8)]
    yield [reeds(1005, POND - 8), reeds(748, POND - 10, .8), water(620, 1040, POND)]


def bank():
    """The path, the spring's lower ledge and the fence that stops the snail on the spring."""
    yield tinted(DAY.sky[2], .15, bush(440, PATH, .65))
    yield [meadow(95, 500, PATH), mushroom(372, PATH, .9), mushroom(391, PATH, .55)]
    yield post(FENCE_X + 3, 195, 345, 17, WOOD)
    yield earth([(-20, PATH - 2), (515, PATH - 2), (515, SPRING_LEDGE - 2),
                 *crag((FENCE_X + 14, SPRING_LEDGE - 2), (668, 130), (640, 60), (650, -20)), (-20, -20)])
    yield [turf((512, SPRING_LEDGE), (FENCE_X + 12, SPRING_LEDGE)), turf((-20, PATH), (513, PATH))]


def spring_pit():
    """The spring's coils lie sunk in the ledge, so that the snail can stand on its pad."""
    x = SPRING[0]
    yield [wire([SPRING_BUTTON, (SPRING_BUTTON[0], 142), (x, 142), (x, 170)], RED), mount(*SPRING_BUTTON)]
    yield solid(box(x - 52, 164, x + 52, SPRING_LEDGE, 5), IRON.toward(INK, .6))
    yield spring(x, 169, SPRING_LEDGE + 2)


def spring_pad():
    """The top of the spring's pad, level with the snail's sole."""
    x, y = SPRING[0], SPRING_LEDGE
    return fill(box(x - 43, y - 2, x + 43, y + 1, 1), RED.light)


def twang():
    """The lines of a spring that has gone off."""
    return placed(SPRING[0], SPRING_LEDGE + 6,
                  both_sides([cord(line([polar(26, 0, reach, angle) for reach in (12, 22)]), YELLOW, 2.6, 1.2)
                              for angle in (25, 60, 95)]))


def pictures():
    """The scenery in front of the rope, the jetty's deck, and the spring before and after its throw."""
    yield full_screen("level1_bg2", oak(), winch(), jetty_legs(), bank(), spring_pit(),
                      shell_sign(350, 122), butterfly(470, 350, angle=-20))
    yield Picture("wooden_block1", 450, 200, sign(868, JETTY + 58, ARROW, GREEN, foot=JETTY - 8),
                  plank(680, 1050, JETTY, 26), at=(900, 475))
    yield Picture("push_spring1", 100, 40, spring_pad(), at=SPRING)
    yield Picture("pull_spring1", 100, 40, spring_pad(), twang(), at=SPRING)
