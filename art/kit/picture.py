"""A picture file and the piece of the world that it shows."""
from .svg import definitions_for, element, joined, placed

WIDTH, HEIGHT = 1024, 768


class Picture:
    """assets/<name>.png: the parts seen through a window of width x height centred on `at`.

    With `at` set to the picture's place in the game, the parts are drawn in the screen's coordinates.
    """

    def __init__(self, name, width, height, *parts, at=(0, 0)):
        self.name, self.width, self.height = name, width, height
        self.drawing = placed(-at[0], -at[1], joined(parts))

    def svg(self):
        """The SVG document, which turns y upward."""
        upright = f"translate({self.width / 2} {self.height / 2}) scale(1 -1)"
        return element("svg", definitions_for(self.drawing), element("g", self.drawing, transform=upright),
                       xmlns="http://www.w3.org/2000/svg", width=self.width, height=self.height,
                       stroke_linejoin="round", stroke_linecap="round")


def full_screen(name, *parts):
    """A picture that covers the screen."""
    return Picture(name, WIDTH, HEIGHT, parts, at=(WIDTH / 2, HEIGHT / 2))
