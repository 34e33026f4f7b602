"""The game's colours."""
from typing import NamedTuple

INK = "#3a2a2e"
WHITE = "#ffffff"
SUNLIGHT = "#fff6c4"
LAMPLIGHT = "#ffe28a"


def mix(colour, other, share):
    """The colour that lies `share` (0 to 1) of the way from one "#rrggbb" colour to another."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


class Tone(NamedTuple):
    """A material's colour in the light, plain and in the shade."""
    light: str
    mid: str
    dark: str

    def toward(self, colour, share):
        """This tone tinted by a colour: haze for the distance, blue for the night."""
        return Tone(*(mix(shade, colour, share) for shade in self))


SOIL = Tone("#bd8049", "#925a35", "#5c3628")
GRASS = Tone("#c0ea62", "#7fc544", "#3f9340")
LEAF = Tone("#a3db5c", "#56ab49", "#2b7449")
AUTUMN_LEAF = Tone("#ffd15c", "#f08f35", "#b9492c")
NEEDLES = Tone("#5fb080", "#368d68", "#217168")
WOOD = Tone("#f3c481", "#dba05a", "#ad6c35")
BARK = Tone("#bb8552", "#8f5c39", "#5f3a2a")
HEMP = Tone("#f8e3ae", "#dfbb78", "#a87c42")
STONE = Tone("#ddd6cb", "#b3aaa4", "#7f767c")
SANDSTONE = Tone("#fff0c4", "#f0c77e", "#b9854e")
CLAY = Tone("#f7b184", "#dd7c4e", "#a84c32")
LAVA = Tone("#fff08a", "#ff9426", "#dc3a20")
SNOW = Tone(WHITE, "#f0f6ff", "#baccef")
ICE = Tone("#edfcff", "#a2dff6", "#5da0d9")
WATER = Tone("#8fe0ee", "#45b0dc", "#2a72b8")
STEEL = Tone("#f0f5f8", "#b1bfcc", "#6d7c92")
IRON = Tone("#8b90a3", "#5f6278", "#403f54")
BRASS = Tone("#fff0ad", "#efbf52", "#b37a28")
COPPER = Tone("#fbc493", "#dc8148", "#8c4426")
CREAM = Tone("#fffbea", "#fcecc0", "#e8c585")
SKIN = Tone("#fff0c2", "#ffd58c", "#f0a35a")

RED = Tone("#ff9d8a", "#ee4f48", "#b5262f")
ORANGE = Tone("#ffd07a", "#ff9a33", "#d9601c")
YELLOW = Tone("#fff5a6", "#ffd53e", "#eb9b1c")
GREEN = Tone("#b9f277", "#58c23f", "#238a3a")
TEAL = Tone("#8cf0d8", "#2fb9b3", "#176f87")
BLUE = Tone("#93d4ff", "#3d92ee", "#1f57bd")
PURPLE = Tone("#d9b4ff", "#9e68e6", "#6339ad")
PINK = Tone("#ffc9e2", "#f97db6", "#c93f86")
