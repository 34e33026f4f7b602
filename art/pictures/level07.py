"""Level 7: two shelves in a glasshouse, and a hungry flytrap under the gap before the exit."""
from kit import *

UPPER, LOWER, SILL, FLOOR = 455, 255, 260, 62
GAP_LEFT, GAP_RIGHT, GUIDE_X, END_WALL = 106, 212, 555, 1010
TURNTABLE, TURN_BUTTON = (896, 423), (896, 358)
GLASS = Tone("#f4fbd9", "#bfeedb", "#7fd3cf")
FRAME = Tone(WHITE, "#eef7ee", "#8fbdb0")
PAINTED = TEAL.toward(CREAM.mid, .4)


def frond(x, y, length, angle, tone):
    """A feathery leaf that arches away from (x, y)."""
    def spine(share):
        across, up = polar(x, y, length * share, angle)
        return across, up - length * .36 * share ** 2

    for share in spaced(.2, 1, .065):
        way = heading(spine(share - .05), spine(share))
        blade = length * .25 * (1.25 - share * .8)
        leaflet = disc(blade / 2, 0, blade / 2, blade / 7.5)
        yield [placed(*spine(share), fill(leaflet, shade), angle=way + turn)
               for turn, shade in ((48, tone.mid), (-48, tone.dark))]
    yield stroke(curve([spine(share) for share in spaced(0, 1, .2)]), tone.dark, 2.5)


def palm(x, y, length, haze):
    """A palm far back in the house, its crown at (x, y)."""
    tone = LEAF.toward(GLASS.mid, haze)
    trunk = curve([(x - 22, FLOOR), (x - 16, y * .6), (x, y)])
    return [stroke(trunk, mix(BARK.light, GLASS.mid, haze), length / 10),
            [frond(x, y, length, angle, tone) for angle in (-5, 25, 55, 80, 105, 130, 158, 186)]]


def glazing():
    """Tall arched panes, fanlights and the sunshine that falls through them."""
    yield fill(box(0, 0, WIDTH, HEIGHT), downward(GLASS.dark, GLASS.mid, GLASS.light, GLASS.light))
    yield [glow(250, 700, 330), faded(.7, cloud(700, 610, 1.1), cloud(130, 470, .8))]
    bars = "".join(line([(x, 0), (x, 560)]) for x in range(0, WIDTH, 64))
    bars += "".join(line([(0, y), (WIDTH, y)]) for y in (330, 560))
    ribs = ""
    for x in range(128, WIDTH, 256):
        bars += arc(x, 560, 64, 0, 180) + disc(x + 128, 706, 42)
        bars += "".join(line([polar(x, 560, reach, angle) for reach in (64, 128)])
                        for angle in range(30, 180, 30))
        ribs += arc(x, 560, 128, 0, 180) + line([(x + 128, 0), (x + 128, 664)])
    for shape, width in ((bars, 3), (ribs + line([(0, 752), (WIDTH, 752)]), 9)):
        yield [stroke(shape, FRAME.dark, width + 3, .55), stroke(shape, FRAME.mid, width)]
    yield [palm(130, 430, 150, .55), palm(760, 590, 170, .6), palm(520, 330, 130, .62)]
    yield tinted(GLASS.light, .5, [bush(x, 130, 1.5, bloom=PINK) for x in range(20, WIDTH + 90, 170)],
                 wall(-20, FLOOR - 10, WIDTH + 20, 134, CLAY))


def tiled_floor():
    """A chequered floor that recedes from the screen's bottom edge, where a fallen snail lands."""
    def corner(column, y):
        return WIDTH / 2 + column * (84 - y * .3), y

    rows = 0, 27, 49, 67, FLOOR + 20
    tiles = "".join(polygon([corner(column, near), corner(column + 1, near), corner(column + 1, far),
                             corner(column, far)])
                    for row, (near, far) in enumerate(zip(rows, rows[1:]))
                    for column in range(row % 2 - 10, 10, 2))
    return [fill(box(0, 0, WIDTH, rows[-1]), downward(CREAM.light, CREAM.dark)),
            fill(tiles, downward((TEAL.mid, .25), (TEAL.dark, .6))),
            [fill(disc(x, FLOOR, 30, 5), TEAL.dark, .3) for x in (162, 262, 520, 690, 790, 878, 980)]]


def basket(x, y, tone):
    """A bowl of trailing flowers that hangs from the roof."""
    yield [chain((x, y + 70), (x, HEIGHT + 10), 12, BRASS),
           stroke(line([(x - 38, y), (x, y + 72), (x + 38, y)]), BARK.mid, 2)]
    wicker = stroke(disc(x, y, 20, 42) + disc(x, y, 42, 20), HEMP.dark, 2)
    yield [bush(x, y - 2, .8, bloom=tone), solid(arc(x, y, 42, 180, 360) + "Z", HEMP, wicker, outline=2.2)]
    yield [vine((x - 36, y + 4), (x - 42, y - 85), bloom=tone), vine((x + 34, y + 4), (x + 40, y - 55))]


def sunflower(x, top):
    """A giant in a pot on the floor."""
    yield cord(curve([(x, FLOOR), (x + 8, top * .6), (x, top)]), LEAF, 6, 1.2)
    yield [leaf(x + 5, y, 52, angle) for y, angle in ((135, 150), (160, 30), (195, 160))]
    yield [leaf(x, top, 50, angle, YELLOW) for angle in range(0, 360, 24)]
    yield soft(disc(x, top, 21), BARK, [fill(disc(*polar(x, top, seed ** .5 * 3, seed * 137.5), 1.3), INK, .5)
                                        for seed in range(44)])
    yield pot(x, FLOOR, 1.1, BLUE.toward(WHITE, .2))


def flytrap(x, y):
    """Toothed jaws that gape upward from (x, y)."""
    teeth = [solid(polygon([(2, up - 6), (-13, up + 2), (2, up + 6)]), WHITE, outline=1.6, bevel=0)
             for up in (28, 42, 56, 68)]
    jaw = [teeth, solid(closed_by(curve([(0, -4), (24, 12), (30, 42), (18, 68), (0, 78)]), (0, 0)), GREEN,
                        fill(disc(18, 30, 4) + disc(19, 48, 3) + disc(12, 16, 2.5), YELLOW.light)),
           cord(line([(0, 2), (0, 76)]), RED, 5, 1.6)]
    yield [cord(curve([(x, FLOOR), (x - 6, y - 20), (x, y)]), LEAF, 9),
           [leaf(x, FLOOR + 20, 58, angle) for angle in (12, 168)]]
    yield fill(polygon([(x, y), (x + 40, y + 56), (x, y + 44), (x - 40, y + 56)], 8), downward(RED.dark, INK))
    yield placed(x, y, both_sides(placed(0, 0, jaw, angle=-36)))


def staging():
    """The legs and the chain that carry the shelves, behind the snail's road."""
    yield tinted(GLASS.light, .38, [post(x, FLOOR - 4, UPPER - 10, 16, PAINTED) for x in (690, 980)],
                 [bracket(x, UPPER - 20, reach, PAINTED) for x, reach in ((690, -64), (690, 64), (980, -50))],
                 chain((424, UPPER - 6), (424, HEIGHT + 10), 13))
    yield [post(x, FLOOR - 4, LOWER - 10, 20, PAINTED) for x in (262, 520, 790)]
    yield [bracket(x, LOWER - 24, reach, PAINTED)
           for x, reach in ((262, 48), (520, -48), (520, 48), (790, -48))]


def potted_plants():
    """What grows on the floor and up the legs."""
    for x, scale, tone in ((335, 1, PINK), (415, .8, DAISY), (600, 1.1, PURPLE), (735, .85, RED)):
        yield [posy(x, FLOOR + 48 * scale, tone), pot(x, FLOOR, scale)]
    yield [pot(472, FLOOR + lift, .6) for lift in (18, 9, 0)]
    yield [sunflower(878, 232), vine((980, FLOOR), (976, 250), (982, 410), bloom=PURPLE)]


def end_walls():
    """The brick ends of the house. The right one stops a snail that is not turned round."""
    yield [tinted(GLASS.light, .38, bracket(8, SILL - 18, 72, PAINTED)), wall(-20, -20, 10, SILL - 16, CLAY)]
    yield [wall(END_WALL, -20, 1044, HEIGHT + 20, CLAY), buffer(END_WALL - 4, UPPER, UPPER + 104)]


def shelves():
    """The roads, the drawer's runner, and the iron guide beside the entry pipe."""
    yield slab(-20, SILL - 22, GAP_LEFT, SILL)
    yield [girder((GAP_RIGHT + 4, LOWER - 30), (420, LOWER - 30), 14),
           plank(GAP_RIGHT, 812, LOWER, 24, PAINTED)]
    yield [ghost(box(GAP_LEFT + 4, LOWER - 28, GAP_RIGHT - 4, LOWER - 2, 5), ORANGE.dark),
           glyph(160, LOWER - 15, ARROW, ORANGE, .7, angle=180, colour=ORANGE.light)]
    yield [plank(410, END_WALL + 6, UPPER, 24, PAINTED),
           girder((GUIDE_X + 8, 590), (GUIDE_X + 8, 720), 16, BRASS)]
    x, y = TURN_BUTTON
    yield [plate(x - 50, y + 20, x + 50, UPPER - 12), mount(x, y), post(x - 76, y, UPPER - 22, 10),
           sign(x - 76, y, ARROW, BLUE, angle=180)]


def pictures():
    """The glasshouse, the turntable's two frames, and the drawer that bridges the gap."""
    yield full_screen("level7_bg", glazing(), tiled_floor(), basket(90, 630, PINK), basket(270, 560, YELLOW),
                      basket(880, 660, PURPLE), staging(), potted_plants(), flytrap(162, 136), shelves(),
                      end_walls(), butterfly(350, 400, BLUE, 20), butterfly(660, 660, PINK, -25))
    for frame in (0, 1):
        yield Picture(f"rotateplateform{frame + 1}", 126, 72, turntable(TURNTABLE[0], UPPER + 1, frame=frame),
                      at=TURNTABLE)
    yield Picture("wood_slider2", 200, 30, plank(-98.5, 98.5, 13.5, 27), grip(0, 0, 84))
