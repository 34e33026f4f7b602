"""Level 9: snowy pylons over a field of ice spikes; each flies the colour of the cable car that works it."""
from kit import *

PATH, BUTTON_Y, CABLE = 391, 600, 716
PYLONS = ((272, 372, GREEN), (485, 585, PINK), (698, 798, RED), (900, 1044, BLUE))
CARS = ((225, PINK), (435, BLUE), (655, GREEN), (868, RED))
SLATE = Tone("#b9c2dc", "#8690b5", "#565c86")
ABYSS = "#23366f"


def chalet(x, y):
    """A cabin on a far slope."""
    roof = line([(x - 32, y + 20), (x, y + 44), (x + 32, y + 20)], 4)
    gable = polygon([(x - 24, y), (x + 24, y), (x + 24, y + 24), (x, y + 42), (x - 24, y + 24)])
    return [fill(disc(x + 6, y, 40, 5), SNOW.dark), fill(gable, BARK.light),
            lit_window(x, y + 18, .4), stroke(roof, SNOW.dark, 11), stroke(roof, WHITE, 7)]


def snowfields():
    """White slopes and woods, sinking into a blue ravine."""
    far = [(-60, 330), (120, 356), (330, 322), (560, 366), (660, 370), (840, 326), (1090, 356)]
    yield skyline(far, -99, WHITE, SNOW.dark, SNOW.dark, rounding=50)
    yield faded(.5, [fir(x, y, luck.uniform(.12, .18), snowy=True)
                     for x, y, luck in scattered(0, 290, WIDTH, 292, 36)])
    yield [skyline(wave(-150, 1170, 276, 30, 190), -99, WHITE, SNOW.dark, ICE.dark, rounding=90),
           chalet(428, 236)]
    yield faded(.8, [fir(*place, snowy=True) for place in ((168, 196, .29), (218, 180, .38), (622, 190, .36),
                                                           (664, 182, .26), (848, 186, .38))])
    yield skyline(wave(-200, 1220, 180, 24, 150), -99, SNOW.mid, ICE.dark, ABYSS, ABYSS, rounding=70)


def spikes():
    """The ravine's floor."""
    return [spike(x + chance(x).uniform(-5, 5), -8, 17, chance(x, tallest).uniform(.65, 1) * tallest, ICE)
            for first, tallest in ((150, 140), (165, 80)) for x in range(first, 1044, 30)]


def snowflake(x, y):
    """The emblem on the flags."""
    arm = stroke(line([(0, 0), (16, 0)]) + line([(13, 5), (8, 0), (13, -5)]), WHITE, 2.4)
    return [placed(x, y, arm, angle=angle) for angle in range(30, 390, 60)]


def pylon(left, right, tone):
    """An open mast whose painted head houses a stone, with a flag of the same colour."""
    x = left + 50
    yield tinted(SNOW.dark, .42, [lattice(at, -20, 346, 34, SLATE, 11) for at in range(x, right, 68)])
    flag = polygon([(x - 24, 346), (x + 24, 346), (x + 24, 246), (x, 266), (x - 24, 246)], 3)
    yield [soft(flag, tone, stroke(flag, CREAM.mid, 9)), snowflake(x, 302)]
    yield [spike(left + across, 342, 4.5, -length, ICE)
           for across, length in ((6, 30), (15, 18), (86, 20), (94, 34))]
    yield [plate(left, 338, right, PATH - 4, tone), glyph(x, 353, ARROW, tone, .7, angle=180),
           snowcap(left, right, PATH)]


def cable_car(x, tone):
    """A cabin that carries a button between its windows, over a plate that asks for it to be held."""
    y = BUTTON_Y
    yield [cord(line([(x, y + 50), (x + 12, y + 80), (x, CABLE + 8)], 12), IRON, 6),
           [pulley(x + side, CABLE + 10, 10, STEEL) for side in (-13, 13)],
           girder((x - 18, CABLE + 10), (x + 18, CABLE + 10), 8, tone)]
    pane = solid(polygon([(43, -8), (74, -8), (65, 34), (43, 34)], 6), ICE,
                 stroke(line([(50, 6), (60, 24)]), WHITE, 4, .7), outline=2.2)
    cabin = polygon([(-70, 48), (70, 48), (84, -14), (72, -68), (-72, -68), (-84, -14)], 16)
    yield placed(x, y, solid(cabin, tone, fill(box(-90, -28, 90, -20), CREAM.light)),
                 both_sides(pane), solid(disc(0, 0, 37), CREAM, outline=2),
                 solid(box(-36, -63, 36, -41, 8), CREAM, outline=2), label(0, -52, "HOLD", 18),
                 solid(closed_by(curve([(-74, 44), (-48, 60), (0, 65), (48, 60), (74, 44)]), (0, 44)), SNOW))


def pictures():
    """The pass in front of the stones, a stone, and the buttons that no other level has."""
    rampart = [(-20, -20), (-20, PATH - 4), (135, PATH - 4), (135, 346), (120, 320), (135, -20)]
    yield full_screen("level9_bg", snowfields(), snowfall(PATH + 30, 62), [pylon(*each) for each in PYLONS],
                      spikes(), masonry(rampart, SLATE), snowcap(-20, 135, PATH),
                      cord(line([(-9, CABLE), (WIDTH + 9, CABLE)]), IRON, 3, 1.2),
                      [cable_car(*car) for car in CARS])
    yield Picture("stone_slider1", 124, 28, slab(-60, -11, 60, 12, STONE.toward(WOOD.mid, .35)))
    for name, tone in (("red_btn9", RED), ("blue_btn", BLUE), ("pink_btn", PINK)):
        yield button_picture(name, tone)
