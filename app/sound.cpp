/*
 * Flips the sound switch, which governs both the music's volume and whether effects are played.
 */
#include "app/sound.h"

#include "engine/runtime.h"

namespace tovel {

void toggle_sound() {
    Music = Music == 0 ? 1 : 0;
    platform().audio.set_music_volume(Music == 0 ? 1.0 : 0.0);
}

void play_effect(const std::string& file) {
    if (Music == 0) {
        platform().audio.play_effect(file);
    }
}

}  // namespace tovel
