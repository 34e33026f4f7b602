/*
 * Places the speed and restart buttons and answers taps on them. The tap methods test the touch
 * themselves, so a level can call them for any touch, but only once it has added the buttons,
 * which they dereference.
 */
#include "app/sound.h"
#include "frame/level_frame.h"

namespace tovel {

void LevelFrame::add_speed_buttons(Vec2 x1_at, Vec2 x2_at) {
    speed_x1_button = add_picture("speedx1.png", x1_at);
    speed_x2_button = add_picture("speedx2.png", x2_at);
}

void LevelFrame::add_restart_button(Vec2 at) {
    restart_button = add_picture("Restart.png", at);
}

void LevelFrame::tap_speed() {
    tap_speed_button(*speed_x1_button, 1);
    tap_speed_button(*speed_x2_button, 2);
}

void LevelFrame::tap_speed_button(const Sprite& button, int speed) {
    // In the shell, Clicks gives the sound without a change of speed, and DoesNothing not even the
    // sound.
    const SpeedTapInShell answer = in_shell ? options.speed_tap_in_shell : SpeedTapInShell::Walks;
    if (!touched(button) || answer == SpeedTapInShell::DoesNothing) {
        return;
    }
    play_effect("buttonpress.mp3");
    if (answer == SpeedTapInShell::Walks) {
        walk_at(speed);
    }
}

void LevelFrame::tap_restart() {
    if (!touched(*restart_button)) {
        return;
    }
    play_effect("buttonpress.mp3");
    if (options.restart_bounces) {
        restart_button->run(bounce());
    }
    replay_method();
}

}  // namespace tovel
