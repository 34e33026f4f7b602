"""The snail's frames, and the game's icon."""
from kit import *


def icon():
    """The snail on a sunny tile."""
    tile = box(-122, -122, 122, 122, 52)
    lawn = solid(disc(0, -220, 260, 160), downward(GRASS.light, GRASS.dark, GRASS.dark, GRASS.dark),
                 outline=4)
    return solid(tile, downward(*DAY.sky), glow(0, 10, 150), lawn, placed(0, -2, snail(), scale=1.85),
                 outline=6)


def pictures():
    """Two frames that crawl and five that tuck in."""
    for frame, hunch in enumerate((0, 1), 1):
        yield Picture(f"dezod_walk{frame}", 120, 110, snail(hunch))
    tucking = ((.1, "startled"), (.32, "shy"), (.56, "shy"), (.78, "shy"), (1, "shy"))
    for frame, (tuck, mood) in enumerate(tucking, 1):
        yield Picture(f"dezod_click{frame}", 120, 110, snail(.4, tuck, mood))
    yield Picture("icon", 256, 256, icon())
