"""The sound effects, all mono. The tuned ones are in the music's key, since they are heard over it."""

import numpy as np

from instruments import bass, flute, marimba, music_box, muted_horn
from synth import clock, fade, mix, noise, normalise, phase, pitch, reverb, ring, samples


def knock(frequency, seconds):
    """A knock on hollow wood, squashed a little so that it carries over the music without a tall peak."""
    decay = seconds / 4.5
    body = ring(frequency, [(1, 1, decay), (2.3, 0.45, decay / 2), (3.9, 0.2, decay / 3)], seconds, 0.001)
    contact = noise(seconds, 3 * frequency, 1, seed=round(frequency)) * np.exp(-4 * clock(seconds) / decay)
    return np.tanh(1.6 * (body + 0.5 * fade(contact, 0.001, decay)))


def bubble(frequency, seconds):
    """A bubble, rising in pitch as it bursts."""
    progress = clock(seconds) / seconds
    return fade(np.sin(phase(frequency * (1 + progress))) * np.exp(-3 * progress), 0.003, seconds / 3)


def click():
    """A light tap on a wooden sign."""
    return knock(pitch("C6"), 0.09)


def button_press():
    """Ka-chunk: a latch trips, the plunger lands heavily and its spring rattles back."""
    return mix([(0, 0.6 * knock(760, 0.05)),
                (0.055, knock(175, 0.22)),
                (0.057, 0.7 * knock(390, 0.13)),
                (0.16, 0.22 * knock(1150, 0.06))])


def slider():
    """A stone slab dragged along a wooden groove until it bumps home."""
    seconds = 0.45
    t = clock(seconds)
    judder = 1 + 0.35 * np.sin(phase(30 + 50 * t)) + 0.4 * noise(seconds, 60, 1, seed=1)
    rumble = noise(seconds, 300, 1, seed=2)
    grit = noise(seconds, 1300, 1.1, seed=3) * (0.35 + t)
    scrape = fade((rumble + grit) * judder, 0.02, 0.1)
    return mix([(0, scrape), (0.39, 0.8 * knock(220, 0.14))])


def shell_slurp():
    """A wet, gurgling "shloop" that sweeps upward and ends in a plop."""
    seconds = 0.32
    t = clock(seconds)
    gurgle = np.sin(phase(24 + 50 * t))
    frequency = 170 * 2.4 ** (t / seconds) * (1 + 0.1 * gurgle)
    mouth = 450 * 4.5 ** (t / seconds)
    angle = phase(frequency)
    voice = sum(np.exp(-(2 * np.log2(n * frequency / mouth)) ** 2) * np.sin(n * angle) for n in range(1, 12))
    wet = 0.5 * voice + 0.4 * np.sin(angle) + 0.35 * noise(seconds, 2600, 0.8, seed=4)
    return mix([(0, fade(wet * (0.7 + 0.3 * gurgle), 0.012, 0.07)),
                (0.07, 0.4 * bubble(700, 0.04)),
                (0.17, 0.4 * bubble(1000, 0.035)),
                (0.31, 1.3 * bubble(400, 0.12))])


def rotate():
    """A turntable's pawl ticks over nine teeth and drops into its notch, all in the 0.6 s of a turn."""
    teeth = [(0.055 * tooth, (0.8, 0.6)[tooth % 2] * knock((1250, 980)[tooth % 2] + 25 * tooth, 0.04))
             for tooth in range(9)]
    axle = fade(0.2 * noise(0.52, 240, 0.8, seed=5), 0.03, 0.1)
    return mix([*teeth, (0, axle), (0.5, knock(330, 0.1))])


def in_room(events, seconds):
    """Mixes a jingle with a little reverb and lets it fade away by this time."""
    return fade(reverb(normalise(mix(events)), 1.2, 0.5, seed=6)[:samples(seconds)], 0.001, 0.4)


def level_complete():
    """A skip up the chord of F, a step back, and a sparkling "ta-da"."""
    tune = [(0, "F4"), (0.11, "A4"), (0.22, "C5"), (0.33, "F5"), (0.55, "D5"), (0.66, "E5"), (0.77, "G5")]
    chord = [(0.99, "A4"), (1.01, "C5"), (1.03, "F5")]
    sparkle = [(1.21, "C6"), (1.32, "F6"), (1.43, "A6")]
    bass_line = [(0, "F3", 0.4), (0.55, "C3", 0.3), (0.99, "F3", 0.9)]
    return in_room([*((start, marimba(pitch(note), 0.1)) for start, note in tune),
                    *((start, 0.4 * flute(2 * pitch(note), 0.08)) for start, note in tune),
                    *((start, 0.45 * music_box(pitch(note), 0.5)) for start, note in chord),
                    *((start, 0.4 * music_box(pitch(note), 0.1)) for start, note in sparkle),
                    *((start, 0.45 * bass(pitch(note), held)) for start, note, held in bass_line),
                    (0.99, 0.7 * flute(pitch("A5"), 0.75))], 2.4)


def game_over():
    """Three sighs from a muted horn, and a small plop for a full stop."""
    sighs = [(0, "F4", 0.28), (0.32, "D4", 0.28), (0.64, "Db4", 0.9)]
    return in_room([*((start, muted_horn(pitch(note), held)) for start, note, held in sighs),
                    (1.6, 1.5 * bubble(260, 0.12)),
                    (1.6, 0.7 * bass(pitch("F2"), 0.3))], 2.2)
