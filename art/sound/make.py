"""Writes the game's music and sound effects into assets/.

Run `/usr/bin/python3 art/sound/make.py`; it needs Debian's python3-numpy and lame. All noise is seeded, so
every run writes the same bytes. The tune is in score.py and the effects are in effects.py.
"""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

import effects
import music
from synth import RATE, normalise

ASSETS = Path(__file__).resolve().parents[2] / "assets"

# The game plays everything at full volume, so the balance is set here, as each file's peak. The music and
# any two effects must add up to less than 1, with a little to spare for the encoder's overshoot.
SOUNDS = {
    "bg.mp3": (music.background, 0.14),
    "click.mp3": (effects.click, 0.38),
    "buttonpress.mp3": (effects.button_press, 0.41),
    "slider.mp3": (effects.slider, 0.41),
    "dezod_in_out.mp3": (effects.shell_slurp, 0.38),
    "rotate.mp3": (effects.rotate, 0.41),
    "Level complete.mp3": (effects.level_complete, 0.41),
    "gameover2.mp3": (effects.game_over, 0.34),
}


def write_mp3(path, sound):
    """Encodes a mono or stereo sound.

    Lame writes to the file itself, because it goes back to note its delay and padding in the first frame.
    The decoder trims those off, which makes the effects start at once and the music loop without a gap.
    """
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        with wave.open(source.name, "wb") as wav:
            wav.setnchannels(1 if sound.ndim == 1 else 2)
            wav.setsampwidth(2)
            wav.setframerate(RATE)
            wav.writeframes(np.round(sound * 32767).astype(np.int16).tobytes())
        subprocess.run(["lame", "--quiet", "-V", "2", source.name, path], check=True)


def main():
    ASSETS.mkdir(exist_ok=True)
    for name, (make, peak) in SOUNDS.items():
        write_mp3(ASSETS / name, normalise(make(), peak))


if __name__ == "__main__":
    main()
