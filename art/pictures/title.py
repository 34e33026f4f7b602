"""The title: "Dezod" stands on a garden arch, and "Tovel" rides the swing that hangs from it."""
from kit import *

ARCH_POSTS, ARCH_TOP = (275, 760), 540
LAWN = 150


def garden():
    """Everything behind the arch's posts, and the beam that they carry."""
    yield sky(DAY, 270, clouds=((190, 700, .7), (880, 680, .7), (130, 440, .6)), seed=3)
    yield [fill(rays(518, 430, 620, range(0, 360, 20)), outward((WHITE, .4), (WHITE, .16), (WHITE, 0))),
           glow(518, 470, 340, SUNLIGHT, .6)]
    yield tinted(DAY.sky[2], .28, tree(70, LAWN - 10, 1.05), tree(860, LAWN - 10, .8),
                 bush(390, LAWN - 5, .9), bush(660, LAWN - 5, 1))
    yield [tree(1000, LAWN - 20, 1.9), bush(180, LAWN - 5, 1.2, bloom=PINK),
           bush(850, LAWN - 10, 1.2, bloom=DAISY)]
    yield [lantern(208, ARCH_TOP - 30, 22), lantern(828, ARCH_TOP - 30, 22), plank(180, 856, ARCH_TOP, 34)]
    yield [rivet(x, 520, 7, STEEL) for x in (374, 659)]
    yield [butterfly(150, 330, PINK, 20, 1.3), butterfly(835, 610, ORANGE, -25, 1.3)]


def arch_post():
    """One leg of the arch, overgrown with roses, drawn where the left one stands."""
    x = ARCH_POSTS[0]
    return [bracket(x, ARCH_TOP - 30, -50), bracket(x, ARCH_TOP - 30, 50), post(x, 120, ARCH_TOP - 33, 36),
            wall(x - 33, 110, x + 33, 205), slab(x - 39, 200, x + 39, 220),
            vine((x - 24, 150), (x + 14, 250), (x - 14, 330), (x + 14, 410), (x - 12, 490), (x - 50, 524),
                 bloom=PINK)]


def lawn():
    """The foreground, with the sandy path along which the snail leaves."""
    crest = wave(-60, WIDTH + 60, LAWN, 7, 190)
    yield meadow(10, WIDTH, LAWN - 8, 1.25)
    yield solid(closed_by(curve(crest), (WIDTH + 60, -20), (-60, -20)), GRASS, bevel=3)
    path = curve(wave(-60, WIDTH + 60, 100, 5, 120) + wave(WIDTH + 60, -60, 48, 5, 140), closed=True)
    grit = [fill(disc(x, y, luck.uniform(2, 6), 2), HEMP.dark, .35)
            for x, y, luck in scattered(0, 50, WIDTH, 100, 34)]
    yield soft(path, HEMP.toward(HEMP.light, .35), grit, placed(0, -4, stroke(path, HEMP.dark, 6, .3)),
               outline=2)
    yield [meadow(20, WIDTH, 112, .8), mushroom(742, 108, 1.7), mushroom(776, 104, 1.05),
           mushroom(40, 108, 1.2, ORANGE)]
    yield [meadow(0, 900, 8, 1.35), foliage(10, -5, 70, 48), foliage(1020, -10, 60, 40)]


def signboard():
    """The board that carries the play button."""
    return [[post(x, 96, 200, 20) for x in (432, 592)], boards(372, 124, 652, 236, WEATHERED, 38, 20),
            [tuft(x, 94, .9) for x in (424, 440, 586, 602)],
            vine((378, 160), (376, 226), (430, 238), bloom=DAISY)]


def pill(words, size, width, height, tone, symbol=None):
    """A wide, glossy button with a word on it."""
    def outline(inset):
        return box(inset - width / 2, inset - height / 2, width / 2 - inset, height / 2 - inset,
                   height / 2 - inset)

    gloss = fill(box(20 - width / 2, 2, width / 2 - 20, height / 2 - 12, 16),
                 downward((WHITE, .6), (WHITE, .05)))
    return Picture(words.lower(), width, height, solid(outline(2), BRASS),
                   solid(outline(8), tone, gloss, outline=2.4),
                   headline(20 if symbol else 0, 4, words, size),
                   symbol and glyph(-width * .29, 1, symbol, tone.toward(INK, .8), 1.25))


def pictures():
    """The scene's pieces, each drawn where it comes to rest."""
    yield full_screen("main_bg", garden())
    yield Picture("main_stair", 160, 600, arch_post(), at=(ARCH_POSTS[0], 250))
    yield Picture("main_bottom", WIDTH, 260, lawn(), at=(512, 130))
    yield Picture("borad", 340, 230, signboard(), at=(520, 146))
    yield Picture("main_dezod", 250, 230, fill(disc(0, -87, 112, 11), INK, .2),
                  placed(0, 0, snail(), scale=1.95))
    for name in ("chain1", "chain2"):
        yield Picture(name, 24, 170, chain((0, -85), (0, 84), 22))
    yield Picture("pipe", 380, 50, pipe((-180, 0), (180, 0), 42),
                  [solid(box(x - 8, -22, x + 8, 22, 4), polished(STEEL)) for x in (-144, 141)])
    yield Picture("dezod_text", 620, 220, headline(518, 606, "Dezod", 168, YELLOW), sparkle(276, 668, 15),
                  sparkle(752, 668, 11), at=(527, 588))
    yield Picture("tovel_text", 320, 130, headline(517, 409, "Tovel", 94, TEAL), at=(517, 410))
    yield pill("Play", 46, 224, 86, GREEN, PLAY)
    yield pill("More", 26, 130, 56, ORANGE)
    yield button_picture("main_sound", PURPLE, SOUND, rim=CREAM)
    yield button_picture("main_mute", IRON, SILENCE, rim=CREAM)
