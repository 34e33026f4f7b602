"""The panel that ends a level, its titles and its buttons."""
from kit import *

MIDDLE = 476
BOTTOM, TOP = 196, 520
TITLE = (478, 490)


def panel():
    """A board that hangs in front of the dimmed level, centred on its titles and buttons."""
    left, right = MIDDLE - 205, MIDDLE + 205
    yield fill(box(0, 0, WIDTH, HEIGHT), "#241c38", .55)
    yield [rope((x, TOP - 10), (x, HEIGHT + 10), 12) for x in (left + 50, right - 50)]
    yield [shadow(box(left, BOTTOM, right, TOP, 28), 12, 10, .5),
           boards(left, BOTTOM, right, TOP, WEATHERED, 54, 28)]
    yield parchment(left + 24, BOTTOM + 22, right - 24, TOP - 22)
    for side in (-1, 1):
        yield vine((MIDDLE + side * 130, BOTTOM + 2), (MIDDLE + side * 198, BOTTOM + 10),
                   (MIDDLE + side * 203, BOTTOM + 130), bloom=PINK)


def celebration():
    """The snail on top of the panel in a burst of confetti."""
    gold_star = solid(star(0, 0, 13, 6.5, rounding=2), YELLOW, outline=2, bevel=1)
    yield glow(MIDDLE, 580, 150, SUNLIGHT, .75)
    for index, angle in enumerate(range(8, 180, 11)):
        luck = chance(angle)
        tone = (YELLOW, PINK, TEAL, ORANGE)[index % 4]
        piece = fill(box(-6, -3, 6, 3, 1.5), tone.mid) if index % 3 else gold_star
        yield placed(*polar(MIDDLE, 550, luck.uniform(100, 150), angle), piece, angle=luck.uniform(-60, 60))
    yield [ribbon(MIDDLE, TITLE[1], "Level complete", 420, TEAL), placed(MIDDLE, 576, snail(), scale=1.1)]


def pictures():
    """The panel, its three titles and its buttons."""
    yield full_screen("pop_up_panel", panel())
    yield Picture("level_complete", 560, 480, celebration(), at=TITLE)
    yield Picture("congratulations", 360, 60, headline(MIDDLE, 418, "Congratulations!", 35, YELLOW),
                  at=(483, 412))
    yield Picture("Game-over", 560, 510, ribbon(MIDDLE, TITLE[1], "Game over", 420, RED),
                  fill(disc(MIDDLE, 367, 54, 6), INK, .18),
                  placed(MIDDLE, 404, snail(1, mood="sad"), scale=.82),
                  label(MIDDLE, 256, "Have another go!", 27, BARK.mid), at=TITLE)
    for name, tone, symbol in (("home", BLUE, HOUSE), ("refresh", ORANGE, TURN), ("menu", TEAL, GRID),
                               ("next", GREEN, ARROW), ("sound", PURPLE, SOUND), ("mute", IRON, SILENCE)):
        yield button_picture(name, tone, symbol, rim=CREAM)
