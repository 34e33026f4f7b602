#pragma once

#include <string>

namespace tovel {

// The sound switch: 0 is on and 1 is muted. It is not stored, so every launch starts with sound.
inline int Music = 0;

// Flips the switch. Muted music plays on, silently.
void toggle_sound();

// Plays a sound effect once, unless the game is muted.
void play_effect(const std::string& file);

}  // namespace tovel
