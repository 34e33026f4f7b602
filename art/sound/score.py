"""The background tune, a slow garden waltz in F major, in the form A A' B B' A'.

A bar is (chord, melody). A melody note lasts one beat unless a colon gives its beats; "-" is a rest.
"""

BEATS_PER_MINUTE = 108
BEATS_PER_BAR = 3

# For each chord: the bass's note, the bass's lighter answer on the third beat, and the harmony above them.
CHORDS = {
    "F": ("F2", "C3", "A3 C4 F4"),
    "F/A": ("A2", "F2", "A3 C4 F4"),
    "F/C": ("C3", "A2", "A3 C4 F4"),
    "Gm": ("G2", "D3", "Bb3 D4 G4"),
    "G7": ("G2", "D3", "B3 D4 F4"),
    "Am": ("A2", "E2", "A3 C4 E4"),
    "A7": ("A2", "E3", "G3 C#4 E4"),
    "Bb": ("Bb2", "F2", "Bb3 D4 F4"),
    "Bbm": ("Bb2", "F2", "Bb3 Db4 F4"),
    "C": ("C3", "G2", "G3 C4 E4"),
    "C7": ("C3", "G2", "Bb3 C4 E4"),
    "Dm": ("D3", "A2", "A3 D4 F4"),
}

# A: the snail sets out. The same five bars end first on a question, then on its answer.
THEME = [
    ("F", "A4 C5 F5"),
    ("Am", "E5:1.5 D5:.5 C5"),
    ("Bb", "D5 F5:.5 D5:.5 Bb4"),
    ("F/A", "C5:2 A4"),
    ("Gm", "Bb4 D5 G5"),
]
QUESTION = THEME + [
    ("Dm", "F5:1.5 E5:.5 D5"),
    ("G7", "B4 D5:.5 E5:.5 F5"),
    ("C", "E5 C5 -"),
]
ANSWER = THEME + [
    ("F/C", "A5:1.5 G5:.5 F5"),
    ("C7", "G5 C5 E5"),
    ("F", "F5:2 -"),
]

# B: longer notes in the shade of D minor, then a climb back into the sun.
SHADE = [
    ("Dm", "A5:2 F5"),
    ("Am", "E5:2 C5"),
    ("Bb", "D5:.5 E5:.5 F5 Bb5"),
    ("F", "A5:2.5 -:.5"),
    ("Gm", "G5:2 D5"),
    ("Dm", "F5:2 A4"),
    ("Gm", "Bb4:.5 C5:.5 D5 G5"),
    ("A7", "E5:2 C#5"),
]
CLIMB = [
    ("Dm", "D5 F5 A5"),
    ("Am", "C6:2 A5"),
    ("Bb", "Bb5:1.5 A5:.5 F5"),
    ("F", "A5:2 C5"),
    ("Bb", "D5 F5 G5"),
    ("Bbm", "F5:2 Db5"),
    ("F/C", "C5 F5 A5"),
    ("C7", "G5:2 -"),
]

# The flute's line under the last return of the theme, one entry for each bar.
COUNTERMELODY = ["F4:2 A4", "C5:2 A4", "Bb4:2 F4", "A4:2 F4", "G4:2 Bb4", "C5:2 A4", "Bb4:2 G4", "A4:2 -"]

# How the marimba plays a bar: (beat counted from 0, which notes of the harmony, lowest first).
WALTZ = [(1, [0, 1, 2]), (2, [1, 2])]
RIPPLE = [(0.5, [0]), (1, [1]), (1.5, [2]), (2, [1]), (2.5, [2])]

# Each section is (bars, who has the melody, marimba pattern, countermelody).
FORM = [
    (QUESTION, "music box", WALTZ, []),
    (ANSWER, "flute", WALTZ, []),
    (SHADE, "flute", RIPPLE, []),
    (CLIMB, "flute", RIPPLE, []),
    (ANSWER, "music box", WALTZ, COUNTERMELODY),
]
