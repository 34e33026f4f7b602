"""Level 9: snowy towers over a field of ice spikes; each flies the colour of the cable car that works it."""
from kit import *

PATH, BUTTON_Y, CABLE = 391, 600, 716
TOWERS = ((272, 372, GREEN), (485, 585, PINK), (698, 798, RED), (900, 1044, BLUE))
CARS = ((225, PINK), (435, BLUE), (655, GREEN), (868, RED))
SNOW = Tone(WHITE, "#eef6ff", "#b9d0f0")
ICE = Tone("#e6fbff", "#93d9f5", "#4f93d6")
SLATE = Tone("#b9c2dc", "#8690b5", "#565c86")
FIR = Tone("#5fb3a0", "#34857f", "#235c6b")
ABYSS = "#23366f"


def fir(x, y, scale):
    """A tree whose boughs are heaped with snow."""
    def tier(half, low):
        cap = scallops([(across, low + 17) for across in spaced(-half, half, 15)])
        return soft(polygon([(-half, low), (half, low), (0, low + half * 1.35)], 5), FIR,
                    fill(closed_by(cap, (0, low + 99)), SNOW.mid))

    return placed(x, y, fill(box(-5, -4, 5, 16), BARK.mid), tier(42, 12), tier(34, 42), tier(25, 70),
                  scale=scale)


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
    yield faded(.5, [fir(x, y, luck.uniform(.25, .38))
                     for x, y, luck in scattered(0, 290, WIDTH, 292, 36)])
    yield [skyline(wave(-150, 1170, 276, 30, 190), -99, WHITE, SNOW.dark, ICE.dark, rounding=90),
           chalet(428, 236)]
    yield faded(.8, [fir(x, y, scale) for x, y, scale in ((168, 196, .6), (218, 180, .8), (622, 190, .75),
                                                          (664, 182, .55), (848, 186, .8))])
    yield skyline(wave(-200, 1220, 180, 24, 150), -99, SNOW.mid, ICE.dark, ABYSS, ABYSS, rounding=70)


def shard(x, y, half, height):
    """A spike of ice that stands on (x, y), or hangs from it when its height is negative."""
    return solid(polygon([(x - half, y), (x + half, y), (x, y + height)], 1), ICE,
                 fill(polygon([(x - half, y), (x - half / 5, y), (x, y + height)]), WHITE, .55),
                 outline=min(2.4, half / 3), bevel=1)


def spikes():
    """The ravine's floor."""
    return [shard(x + chance(x).uniform(-5, 5), -8, 17, chance(x, tallest).uniform(.65, 1) * tallest)
            for first, tallest in ((150, 160), (165, 90)) for x in range(first, 910, 30)]


def snowcap(left, right):
    """The road's snow on top of a tower."""
    return turf((left + 2, PATH), (right - 2, PATH), tone=SNOW, roots=False)


def snowflake(x, y):
    """The emblem on the banners."""
    arm = stroke(line([(0, 0), (16, 0)]) + line([(13, 5), (8, 0), (13, -5)]), WHITE, 2.4)
    return [placed(x, y, arm, angle=angle) for angle in range(30, 390, 60)]


def tower(left, right, tone):
    """A pillar whose painted head houses a stone, with a banner of the same colour."""
    x = left + 50
    yield masonry([(left + 2, -20), (left + 14, 320), (left + 2, 346), (right - 2, 346), (right - 14, 320),
                   (right - 2, -20)], SLATE)
    flag = polygon([(x - 26, 346), (x + 26, 346), (x + 26, 214), (x, 236), (x - 26, 214)], 3)
    yield [shadow(flag), solid(flag, tone, stroke(flag, CREAM.mid, 9), outline=2.4), snowflake(x, 288)]
    yield [shard(left + across, 342, 4.5, -length)
           for across, length in ((6, 30), (15, 18), (86, 20), (94, 34))]
    yield [plate(left, 338, right, PATH - 4, tone), glyph(x, 353, ARROW, tone, .7, angle=180),
           snowcap(left, right)]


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
                 pane, placed(0, 0, pane, mirrored=True), solid(disc(0, 0, 37), CREAM, outline=2),
                 solid(box(-36, -63, 36, -41, 8), CREAM, outline=2), label(0, -52, "HOLD", 18),
                 solid(closed_by(curve([(-74, 44), (-48, 60), (0, 65), (48, 60), (74, 44)]), (0, 44)), SNOW))


def snowfall():
    """Flakes in the air."""
    return [fill(disc(x, y, luck.uniform(1.5, 3.6)), WHITE, .85)
            for x, y, luck in scattered(0, PATH + 30, WIDTH, HEIGHT, 62)]


def pictures():
    """The pass in front of the stones, a stone, and the buttons that no other level has."""
    rampart = [(-20, -20), (-20, PATH - 4), (135, PATH - 4), (135, 346), (120, 320), (135, -20)]
    yield full_screen("level9_bg", snowfields(), snowfall(), spikes(), masonry(rampart, SLATE),
                      snowcap(-20, 135), [tower(*each) for each in TOWERS],
                      cord(line([(-9, CABLE), (WIDTH + 9, CABLE)]), IRON, 3, 1.2),
                      [cable_car(*car) for car in CARS])
    yield Picture("stone_slider1", 124, 28, slab(-60, -11, 60, 12, STONE.toward(WOOD.mid, .35)))
    for name, tone in (("red_btn9", RED), ("blue_btn", BLUE), ("pink_btn", PINK)):
        yield button_picture(name, tone)
