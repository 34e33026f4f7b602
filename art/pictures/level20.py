"""Level 20: fireworks over the power house, whose lift to the finish needs both its batteries."""
from kit import *

START, FLOOR, BALCONY, PIT_FLOOR, TRAPDOOR = 205, 200, 400, 55, 562
HOPPER_X, RED_PIT, GREEN_PIT = 568, 240, 906
TRAPDOOR_BUTTON, LIFT_BUTTON, WIRING = (450, 635), (572, 78), (568, 35)
# Each turntable's place, its button, and the way in which it sends the snail.
TURNTABLES = ((395, (430, 72), 0), (751, (790, 72), 180))
FIREWORKS = ((130, 620, 88, PINK), (272, 660, 46, YELLOW), (250, 556, 36, TEAL), (850, 610, 66, ORANGE),
             (975, 662, 42, GREEN))
BRICK, FOOTING = Tone("#e69a78", "#bf6a58", "#7c3f48"), STONE.toward("#5563b0", .45)


def firework(x, y, radius, tone):
    """A burst of drooping sparks."""
    yield glow(x, y, radius * 1.5, tone.mid, .5)
    for reach, first, colour in ((1, 0, tone.mid), (.62, 10, tone.light)):
        for angle in range(first, 360, 20):
            trail = [polar(x, y - 9 * (share * reach) ** 2, radius * reach * share, angle)
                     for share in (.4, .7, 1)]
            yield stroke(curve(trail), colour, radius / 34, .9)
            yield sparkle(*trail[-1], radius / 13, tone.light)
    yield sparkle(x, y, radius / 6)


def hall_window(x, bottom, top):
    """A tall window with warm light behind it."""
    opening = archway(x, bottom, top, 27)
    bars = "".join(line([(x + side, bottom), (x + side, top)]) for side in (-9, 9))
    bars += "".join(line([(x - 27, y), (x + 27, y)]) for y in spaced(bottom, top, 24))
    return [glow(x, (bottom + top) / 2, 100, LAMPLIGHT, .35), stroke(opening, FOOTING.mid, 10),
            soft(opening, YELLOW.toward(ORANGE.dark, .25), stroke(bars, BRICK.dark, 2.2))]


def power_house():
    """The brick hall with its stepped gable and its emblem, strung with lamps."""
    steps = ((286, 500), (208, 596), (140, 700), (70, 744))
    walls = [[wall(HOPPER_X - half, FLOOR - 20, HOPPER_X + half, top, BRICK),
              coping(HOPPER_X - half - 8, HOPPER_X + half + 8, top, 14)] for half, top in steps[::-1]]
    yield tinted(MIDNIGHT, .52, walls)
    yield tinted(MIDNIGHT, .2, [hall_window(x, 310, 440) for x in (346, 440)],
                 [hall_window(x, 240, 346) for x in (706, 786)])
    yield [glow(HOPPER_X, 400, 130, LAMPLIGHT, .5),
           fill(gear_shape(HOPPER_X, 400, 72), MIDNIGHT, .6),
           stroke(gear_shape(HOPPER_X, 400, 72), TEAL.light, 2.6, .8),
           glyph(HOPPER_X, 400, BOLT, ORANGE, 3, colour=YELLOW.light)]
    for start, end in (((-10, 470), (278, 494)), ((278, 494), (500, 494)), ((636, 494), (860, 494)),
                       ((644, 738), (1034, 770)), ((-10, 790), (492, 738))):
        yield garland(start, end, 26, bulb)


def drop_shaft():
    """The dark slot in the gable through which a battery falls."""
    slot = box(HOPPER_X - 48, 476, HOPPER_X + 48, 600)
    return [fill(slot, downward(NIGHT.sky[0], NIGHT.sky[0], MIDNIGHT)),
            [girder((HOPPER_X + side * 52, 476), (HOPPER_X + side * 52, 600), 8, IRON) for side in (-1, 1)],
            [glyph(HOPPER_X, y, PLAY, IRON, .6, -90, colour=LAMPLIGHT) for y in (522, 498)]]


def hopper():
    """The glass magazine of batteries, the trapdoor's runners, and its button with wire and sign."""
    x, y = TRAPDOOR_BUTTON
    glass = box(HOPPER_X - 46, 578, HOPPER_X + 46, 700)
    yield [solid(glass, downward((BLUE.light, .55), (BLUE.light, .25)), outline=2),
           plate(HOPPER_X - 54, 686, HOPPER_X + 54, 712, BRASS), wire([(x, y), (x, TRAPDOOR)], RED)]
    yield [plate(left, TRAPDOOR - 21, left + 96, TRAPDOOR + 21) for left in (428, 618)]
    yield [mount(x, y), post(366, 590, 620, 10), solid(box(334, 606, 398, 684, 8), CREAM),
           placed(366, 662, battery(RED), scale=.55), glyph(366, 627, ARROW, RED, .9, -90, colour=RED.mid)]


def finish():
    """The balcony on its columns, and the chequered flag before the last pipe."""
    squares = "".join(box(column * 13, row * 13, column * 13 + 13, row * 13 + 13)
                      for column in range(6) for row in range(4) if (column + row) % 2)
    yield tinted(MIDNIGHT, .5, arcade((842, 1000), PIT_FLOOR, BALCONY - 14, FOOTING, 10))
    yield [stroke(line([(926, BALCONY), (926, 600)]), BRASS.mid, 4), rivet(926, 604, 6),
           placed(928, 542, soft(box(0, 0, 78, 52), DAISY, fill(squares, INK)), angle=-3),
           sign(926, BALCONY + 72, ARROW, GREEN)]
    yield [bunting((left, BALCONY - 20), (left + 174, BALCONY - 20), 8) for left in (676, 850)]
    yield girder((670, BALCONY - 10), (1044, BALCONY - 10), 20, BRASS)


def basement():
    """The two pits, the lift's shaft with live sparks in it, and the piers between them."""
    depths = NIGHT.sky[0]
    yield tinted(depths, .68, wall(140, -20, 1000, FLOOR - 14, FOOTING))
    yield fill(box(0, 110, WIDTH, 260), downward(*((depths, share) for share in (0, .4, 1, .4, 0))))
    for y in (108, 156):
        arcing = line(crag((480, y), (672, y), roughness=13))
        yield [stroke(arcing, TEAL.light, 9, .3), stroke(arcing, WHITE, 2)]
    yield [wall(left, -20, right, 40, FOOTING) for left, right in ((150, 330), (820, 1000))]
    for left, right, top in ((-20, 160, 190), (319, 478, FLOOR), (673, 832, FLOOR), (985, 1044, 190)):
        yield [wall(left, -20, right, top - 8, FOOTING), coping(left, right, top, 16, FOOTING)]
    yield [coping(-20, 143, START, 12, FOOTING), hold_sign(54, 158)]
    yield [battery_bay(166, 314, PIT_FLOOR, RED), battery_bay(835, 980, PIT_FLOOR, GREEN),
           battery_wanted(GREEN_PIT, 140, GREEN)]
    for x, (button_x, button_y), way in TURNTABLES:
        yield [wire([(button_x, button_y), (button_x, 140)], RED), turntable_drive(x, FLOOR, PURPLE),
               mount(button_x, button_y, 62), sign(button_x - 74, button_y, ARROW, PURPLE, angle=way)]


def holder(tone, charged):
    """A cradle whose lamps light when its battery lies in it; its deck is 15 above the origin."""
    lamp = tone.toward(WHITE, .35) if charged else tone.toward(INK, .65)
    return [solid(box(-73, -26, 73, 10, 6), IRON), girder((-73, 9), (73, 9), 12, tone),
            [[charged and glow(x, -11, 22, tone.light, .9), solid(disc(x, -11, 7), lamp, outline=2, bevel=1)]
             for x in range(-44, 45, 22)]]


def bridge():
    """The sliding plank, with arrows for the way it goes."""
    return [plank(-83.5, 83.5, 11.5, 23),
            [glyph(x, 0, ARROW, ORANGE, .7, colour=ORANGE.mid) for x in (-52, -22, 8)]]


def lift():
    """A lattice mast under a striped deck; the origin is the middle of the deck."""
    yield lattice(0, -760, -10, 44, YELLOW.toward(ORANGE.dark, .3))
    yield hazard_stripes(-93.5, -21, 93.5, 0)


def wiring():
    """The lift's button, fed by a cable from each holder. It hangs in the open shaft, on no solid wall."""
    x, y = LIFT_BUTTON
    yield [wire([(304, 22), (324, 22), (334, 14), (x, 14)], RED),
           wire([(832, 22), (822, 22), (812, 14), (x, 14)], GREEN)]
    yield [wire([(x, 14), (x, y)], YELLOW), solid(disc(x, y, 37), IRON),
           placed(x - 33, 20, battery(RED), scale=.5), placed(x + 33, 20, battery(GREEN), scale=.5),
           glyph(x, 20, CROSS, IRON, .55, 45), glyph(x, y + 58, ARROW, ORANGE, 1.1, 90, colour=ORANGE.mid)]


def pictures():
    """The scenery, the trapdoor, the batteries and their holders, the bridge, the lift and the turntables."""
    yield full_screen("level20bg", sky(NIGHT, 250, (), 20), [firework(*burst) for burst in FIREWORKS],
                      power_house(), drop_shaft(), hopper(), finish(), basement())
    for half in (1, 2):
        yield Picture(f"battery_slider20{half}", 77, 30, solid(box(-37, -13.5, 37, 13.5, 4), RED),
                      glyph(0, 0, FAST, RED, .6, mirrored=half == 1))
    for name, holder_name, tone in (("red_btry20", "redbattery20", RED),
                                    ("green_btry20", "green_battery20", GREEN)):
        yield Picture(name, 80, 50, battery(tone))
        for state in (1, 2):
            yield Picture(f"{holder_name}{state}", 150, 56, holder(tone, charged=state == 2))
    yield Picture("wood20", 130, 180, battery_wanted(RED_PIT, 140, RED), at=(RED_PIT, 76))
    yield Picture("wood_slide20", 170, 26, bridge())
    yield Picture("slide20", 190, 750, lift(), at=(0, -370))
    yield Picture("wire20", 536, 252, wiring(), at=WIRING)
    for frame in (0, 1):
        yield Picture(f"roundslider{frame + 1}", 146, 104, turntable(0, 50, 140, frame, PURPLE))
    yield button_picture("btn20", ORANGE, PRESSING_HAND, 60)
