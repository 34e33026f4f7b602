"""Snow, lying and falling."""
from .earth import turf
from .palette import SNOW, WHITE
from .picture import HEIGHT, WIDTH
from .shapes import disc, line, polar, scattered
from .svg import fill, stroke


def snowcap(left, right, top):
    """A blanket of snow to be walked on."""
    return turf((left + 3, top), (right - 3, top), tone=SNOW, roots=False)


def snowfall(lowest, gap):
    """Slow flakes, about `gap` apart, in the air above the height `lowest`."""
    for x, y, luck in scattered(20, lowest, WIDTH - 20, HEIGHT - 20, gap):
        size = luck.uniform(5, 8)
        arms = "".join(line([polar(x, y, size, angle), polar(x, y, -size, angle)]) for angle in (30, 90, 150))
        yield stroke(arms, WHITE, 1.6, .8) if luck.random() < .3 else fill(disc(x, y, size / 3), WHITE, .8)
