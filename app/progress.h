// How far the player has come. It is kept in the store under "isRunMoreThanOnce", "DEFAULT" and "CURRENT".
#pragma once

namespace tovel {

inline constexpr int kLevelCount = 20;

// The highest unlocked level: the one whose completion advances the progress.
inline int DEFAULT_LEVEL = 1;
// The highest completed level.
inline int CURRENT_LEVEL = 0;
// Whether the game had been run before this process started.
inline bool isRunMoreThanOnce = false;

// Reads the progress from the store, which gets the defaults on the very first run.
void load_progress();

// Unlocks the level after `level` if that is the furthest one so far.
void record_completion(int level);

bool is_level_open(int level);

}  // namespace tovel
