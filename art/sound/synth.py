"""Building blocks for making sound.

A sound is a numpy array of samples at RATE, with full scale at 1. Times are seconds, frequencies hertz.
"""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """The frequency of a note such as "A4", "Bb3" or "C#5"."""
    accidental = {"": 0, "#": 1, "b": -1}[name[1:-1]]
    return 440 * 2 ** (int(name[-1]) - 4 + (SEMITONES[name[0]] + accidental - 9) / 12)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample in a sound of this length."""
    return np.arange(samples(seconds)) / RATE


def normalise(sound, peak=1):
    return sound * peak / np.abs(sound).max()


def fade(sound, attack, release):
    """Eases a sound in from silence and out to silence, so that neither end clicks."""
    t = np.arange(len(sound)) / RATE
    ramp = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def phase(frequencies):
    """The running phase of an oscillator that is given one frequency for each sample."""
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def ring(frequency, partials, seconds, attack):
    """Something struck or plucked. Each partial is (frequency ratio, level, decay time)."""
    t = clock(seconds)
    sound = sum(level * np.exp(-t / decay) * np.sin(2 * np.pi * frequency * ratio * t)
                for ratio, level, decay in partials)
    return fade(sound, attack, seconds / 4)


def noise(seconds, centre, octaves, seed):
    """Noise in a bell-shaped band around a frequency, with a peak of 1."""
    count = samples(seconds)
    spectrum = np.fft.rfft(np.random.RandomState(seed).standard_normal(count))
    distance = np.log2(np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1) / centre) / octaves
    return normalise(np.fft.irfft(spectrum * np.exp(-distance ** 2), count))


def mix(events):
    """Adds up (start time, sound) pairs."""
    track = np.zeros(max(samples(start) + len(sound) for start, sound in events))
    for start, sound in events:
        track[samples(start):samples(start) + len(sound)] += sound
    return track


def reverb(sound, seconds, wet, seed):
    """Puts a sound in a soft room whose echo dies away in this time, the treble first."""
    t = clock(seconds)
    echo = (noise(seconds, 600, 2, seed) * np.exp(-7 * t / seconds)
            + 0.6 * noise(seconds, 3000, 1.2, seed + 1) * np.exp(-12 * t / seconds))
    echo = fade(echo, 0.03, 0.1)
    response = echo * wet / np.abs(np.fft.rfft(echo)).max()
    response[0] = 1
    count = len(sound) + len(response)
    size = 1 << count.bit_length()
    return np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(response, size))[:count]


def wrap(sound, seconds):
    """Makes a loop of this length: whatever rings on past the end is heard over the beginning.

    An mp3's two ends never meet exactly, so the level dips to nothing for an instant at the join.
    """
    loop, tail = sound[:samples(seconds)], sound[samples(seconds):]
    return fade(mix([(0, loop), (0, tail)]), 0.012, 0.025)
