/*
 * Lays out the level buttons and their locks on one grid, and opens the level whose button is
 * tapped. Buttons and locks share an index, which level_at() turns into a level number counted
 * from 1. A lock's visibility, set once in build(), is what the tap handler consults.
 */
#include "screens/level_screen.h"

#include "app/navigation.h"
#include "app/sound.h"
#include "engine/runtime.h"

namespace tovel {
namespace {

using Rows = std::array<double, 4>;

constexpr std::array<double, 5> kColumns{280, 410, 535, 655, 785};
constexpr Rows kButtonRows{585, 455, 330, 200};
// The locks sit 23 to 25 units below the buttons of the same row.
constexpr Rows kLockRows{560, 431, 305, 177};

// Fills the rows from left to right. Index 7 gives column 7 % 5 = 2 and row 7 / 5 = 1, so level 8
// stands at (535, 455). Indices must stay below 20.
Vec2 grid_point(std::size_t index, const Rows& rows) {
    return {kColumns[index % kColumns.size()], rows[index / kColumns.size()]};
}

int level_at(std::size_t index) {
    return static_cast<int>(index) + 1;
}

}  // namespace

Level_screen::Level_screen() {
    platform().ads.show_full_screen();
}

void Level_screen::build() {
    background = add_scenery("level_screen_bg.png");
    home_button = add_picture("home.png", {960, 50});
    for (std::size_t i = 0; i < level_button.size(); ++i) {
        level_button[i] = add_picture(numbered_file("num%d.png", level_at(i)), grid_point(i, kButtonRows));
    }
    for (std::size_t i = 0; i < level_lock.size(); ++i) {
        level_lock[i] = add_picture("lock.png", grid_point(i, kLockRows));
        level_lock[i]->visible = !is_level_open(level_at(i));
    }
}

void Level_screen::handle_taps() {
    for (std::size_t i = 0; i < level_button.size(); ++i) {
        // A tap on a locked level falls through to the remaining tests and has no effect there
        // unless it also hits the home button.
        if (touched(*level_button[i]) && !level_lock[i]->visible) {
            play_effect("click.mp3");
            level_button[i]->run(bounce());
            fade_to(level_scene(level_at(i)));
            return;
        }
    }
    if (touched(*home_button)) {
        director().cut_to(title_scene());
    }
}

}  // namespace tovel
