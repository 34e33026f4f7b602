"""The level-select scene: a notice board in the garden with a numbered tile for each level."""
from kit import *

COLUMNS, ROWS = (280, 410, 535, 655, 785), (585, 455, 330, 200)
ROW_TONES = (GREEN, BLUE, ORANGE, PINK)
MIDDLE, GROUND = 532, 70
LOCK_DROP = 24
TILE = box(-46, -44, 46, 48, 24)


def notice_board():
    """The board, with a dotted trail along each row of tiles."""
    yield [post(x, GROUND - 10, 690, 36) for x in (250, 815)]
    yield boards(180, 112, 885, 672, WEATHERED, 56, 26)
    yield parchment(206, 134, 859, 650)
    for y in ROWS:
        yield stroke(line([(COLUMNS[0], y), (COLUMNS[-1], y)]), WOOD.dark, 5, .6, stroke_dasharray="0 10")
        yield [placed(x, y, shadow(TILE, 7, 3)) for x in COLUMNS]
    yield [vine((192, 130), (184, 300), (194, 420), bloom=PINK),
           vine((880, 440), (876, 660), (770, 672), bloom=DAISY)]
    yield ribbon(MIDDLE, 692, "Choose a level", 430, TEAL)


def garden():
    """The scene around the board."""
    yield sky(DAY, 280, clouds=((110, 640, .85), (940, 690, .65), (960, 520, .5)), seed=5)
    yield tinted(DAY.sky[2], .15, tree(50, GROUND, 1.6), tree(985, GROUND, 1.3))
    yield notice_board()
    yield [bush(880, GROUND, .9, bloom=PINK), meadow(190, WIDTH, GROUND), mushroom(300, GROUND, 1.1)]
    yield [ground(-20, WIDTH + 20, GROUND), placed(105, GROUND + 45 * 1.15, snail(), scale=1.15)]
    yield butterfly(945, 440, YELLOW, 20, 1.2)


def tile(number):
    """A level's button, in its row's colour."""
    tone = ROW_TONES[(number - 1) // len(COLUMNS)]
    gloss = fill(box(-36, 8, 36, 40, 16), downward((WHITE, .55), (WHITE, 0)))
    return [placed(0, -4, solid(TILE, tone.dark)), solid(TILE, tone, gloss, bevel=3),
            headline(0, 7, str(number), 54)]


def padlock():
    """A grey veil over the tile above, and a padlock on its corner that leaves the number readable."""
    veil = placed(0, LOCK_DROP, fill(box(-46, -48, 46, 48, 24), "#77727f", .58))
    return [veil, placed(30, -15, cord(line([(-9, 4), (-9, 23), (9, 23), (9, 4)], 9), STEEL, 4.5),
                         solid(box(-16, -15, 16, 10, 6), BRASS, outline=2.6),
                         placed(0, -2, fill(KEYHOLE, INK), scale=.5))]


def pictures():
    """The scene, the twenty tiles and their lock."""
    yield full_screen("level_screen_bg", garden())
    for number in range(1, len(COLUMNS) * len(ROWS) + 1):
        yield Picture(f"num{number}", 100, 104, tile(number))
    yield Picture("lock", 104, 150, padlock())
