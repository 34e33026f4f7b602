"""Performs the score and mixes it into a stereo loop."""

import numpy as np

import instruments
import score
from synth import mix, pitch, reverb, wrap

BEAT = 60 / score.BEATS_PER_MINUTE

# Each player is (instrument, level, place from 0 on the left to 1 on the right).
BAND = {
    "music box": (instruments.music_box, 0.85, 0.42),
    "flute": (instruments.flute, 0.55, 0.45),
    "low flute": (instruments.flute, 0.25, 0.3),
    "marimba": (instruments.marimba, 0.36, 0.66),
    "bass": (instruments.bass, 0.55, 0.5),
}


def melody(player, text):
    """One bar of a tune, as (player, beat, note, beats held, strength), leaning on the first beat."""
    beat = 0
    for word in text.split():
        note, _, length = word.partition(":")
        beats = float(length or 1)
        if note != "-":
            yield player, beat, note, beats, 1 if beat == 0 else 0.85
        beat += beats
    if beat != score.BEATS_PER_BAR:
        raise ValueError(f'the bar "{text}" has {beat} beats')


def accompaniment(chord, pattern):
    """One bar of bass and marimba, in the same shape as a melody. Chords are gently rolled."""
    root, answer, harmony = score.CHORDS[chord]
    yield "bass", 0, root, 2, 1
    yield "bass", 2, answer, 0.8, 0.5
    for beat, voices in pattern:
        for order, voice in enumerate(voices):
            yield "marimba", beat + 0.025 * order, harmony.split()[voice], 1, len(voices) ** -0.5


def bars():
    """The notes of each bar of the piece, in order."""
    for section, lead, pattern, countermelody in score.FORM:
        for index, (chord, tune) in enumerate(section):
            notes = [*melody(lead, tune), *accompaniment(chord, pattern)]
            if countermelody:
                notes += melody("low flute", countermelody[index])
            yield notes


def background():
    """The whole waltz, one column for each channel."""
    piece = list(bars())
    touch = np.random.RandomState(1)
    left, right = [], []
    for number, notes in enumerate(piece):
        for player, beat, note, beats, strength in notes:
            instrument, level, place = BAND[player]
            # No two notes are played quite alike, which keeps the band from sounding mechanical.
            start = (number * score.BEATS_PER_BAR + beat) * BEAT + touch.uniform(0, 0.01)
            sound = instrument(pitch(note), beats * BEAT) * level * strength * touch.uniform(0.9, 1)
            left.append((start, sound * np.cos(place * np.pi / 2)))
            right.append((start, sound * np.sin(place * np.pi / 2)))
    seconds = len(piece) * score.BEATS_PER_BAR * BEAT
    return np.column_stack([wrap(reverb(mix(events), 1.8, 0.8, seed), seconds)
                            for events, seed in ((left, 10), (right, 20))])
