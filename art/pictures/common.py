"""Pictures that several levels share, and the heads-up buttons."""
from kit import *


def sun():
    """A smiling sun in its halo."""
    rim = YELLOW.toward(ORANGE.mid, .3)
    eyes = arc(-14, 2, 6.5, 20, 160) + arc(14, 2, 6.5, 20, 160)
    return [glow(0, 0, 138, SUNLIGHT, 1), fill(star(0, 0, 72, 44, 12, 7),
                                               outward(rim.mid, rim.mid, YELLOW.light)),
            fill(disc(0, 0, 43), domed("#fffbd6", YELLOW.light, YELLOW.mid)),
            stroke(disc(0, 0, 43), rim.mid, 2.5),
            fill(disc(-24, -8, 7, 5) + disc(24, -8, 7, 5), RED.light, .7),
            stroke(eyes + arc(0, -5, 13, 215, 325), "#c4762a", 2.8)]


def barrier_rope():
    """A thick hawser with a brass ferrule and a tassel."""
    strands = stroke("".join(line([(x, -222), (x * 1.3, -250)]) for x in (-8, -3, 3, 8)), HEMP.dark, 1.4)
    return [rope((0, -220), (0, 262), 28),
            solid(polygon([(-12, -220), (12, -220), (17, -248), (-17, -248)], 5), HEMP, strands, outline=2.4),
            solid(box(-17, -226, 17, -204, 5), BRASS, rivet(-7, -215, 2.5), rivet(7, -215, 2.5))]


def pressure_plate(top):
    """A red pad in the floor that stands up to the height `top`."""
    return [solid(box(-25, -10, 25, top, 7), RED, outline=2.6), hazard_stripes(-33, -10.5, 33, -2)]


def pictures():
    """Scenery, mechanisms and buttons."""
    yield full_screen("level1_bg", sky(DAY))
    yield Picture("sun", 280, 280, sun())
    yield Picture("entry_pipe1", 340, 120, pipe((-170, 0), (170, 0)))
    yield Picture("entry20", 120, 200, pipe((0, -100), (0, 230)))
    yield Picture("rope1", 40, 500, barrier_rope())
    yield Picture("btn_pull", 70, 24, pressure_plate(10.5))
    yield Picture("btn_push", 70, 24, pressure_plate(1.5))
    for name, tone in (("blue_btn1", BLUE), ("blue_btn2", BLUE), ("red_btn1", RED), ("green_btn", GREEN),
                       ("btn12", ORANGE)):
        yield button_picture(name, tone)
    for name, symbol, size in (("speedx1", PLAY, 72), ("speedx2", FAST, 72), ("Restart", TURN, 50),
                               ("CloseNormal", CROSS, 40), ("CloseSelected", CROSS, 40)):
        yield button_picture(name, TEAL, symbol, size, rim=CREAM)
