"""The parts that every picture is built from; `from kit import *` brings in all of them.

Everything is drawn in the game's coordinates: points, y up, angles in degrees counter-clockwise.
A *shape* (shapes.py) is a bare outline. A *part* is something painted: SVG text, or any nesting of lists
and generators of parts; later parts lie over earlier ones. A *tone* (palette.py) is a colour in three shades.
"""
from .castle import *
from .controls import *
from .earth import *
from .glyphs import *
from .indoors import *
from .lettering import *
from .lights import *
from .machines import *
from .metal import *
from .paint import *
from .palette import *
from .picture import *
from .plants import *
from .rope import *
from .shapes import *
from .signs import *
from .sky import *
from .snail import *
from .stone import *
from .svg import *
from .trees import *
from .winter import *
from .wood import *
