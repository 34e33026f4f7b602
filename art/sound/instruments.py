"""The garden band. Each instrument takes a frequency and a note's length, and returns the note."""

import numpy as np

from synth import clock, fade, noise, phase, ring


def marimba(frequency, seconds):
    """Rosewood bars under soft mallets."""
    return ring(frequency, [(1, 1, 0.3), (4, 0.2, 0.07), (9.9, 0.03, 0.025)], seconds + 0.6, 0.006)


def music_box(frequency, seconds):
    """Steel tines: a long pure tone with a brief glint above it."""
    partials = [(1, 1, 0.55), (2, 0.22, 0.3), (3, 0.07, 0.18), (6.27, 0.035, 0.05)]
    return ring(frequency, partials, seconds + 0.9, 0.005)


def bass(frequency, seconds):
    """A thumb-plucked string, with enough overtones to carry on small speakers."""
    partials = [(1, 1, 0.6), (2, 0.55, 0.4), (3, 0.25, 0.25), (4, 0.12, 0.16), (5, 0.05, 0.1)]
    return ring(frequency, partials, seconds + 0.1, 0.012)


def flute(frequency, seconds):
    """A breathy wooden flute whose vibrato grows as a note is held."""
    length = seconds + 0.06
    t = clock(length)
    vibrato = np.clip((t - 0.2) / 0.5, 0, 1) * np.sin(2 * np.pi * 5 * t)
    angle = phase(frequency * (1 + 0.004 * vibrato))
    tone = np.sin(angle) + 0.2 * np.sin(2 * angle) + 0.09 * np.sin(3 * angle) + 0.02 * np.sin(4 * angle)
    breath = 0.05 * noise(length, 2.5 * frequency, 1, seed=round(frequency))
    return fade((tone + breath) * (1 + 0.06 * vibrato) * np.exp(-t / 3), 0.06, 0.14)


def muted_horn(frequency, seconds):
    """A comic "wah": the mute opens and shuts over the note, and a long note wobbles and droops."""
    t = clock(seconds)
    wobble = 0.03 * np.clip((t - 0.2) / 0.3, 0, 1) * np.sin(2 * np.pi * 6.5 * t)
    angle = phase(frequency * (1 + wobble - 0.07 * t ** 2))
    brightness = 0.8 + 2.4 * np.sin(np.pi * (t / seconds) ** 0.7) ** 2
    tone = sum(np.exp(-((n - 1) / brightness) ** 1.5) * np.sin(n * angle) / n ** 0.5 for n in range(1, 13))
    return fade(tone, 0.02, 0.35 * seconds)
