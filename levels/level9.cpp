/*
 * Pushes a stone out when its button is pressed and brings it home when a touch ends. Each entry
 * of stones keeps its picture, its two places and its running push together, so tap_hold_button
 * and touch_ended can work on the same state.
 */
#include "levels/level9.h"

namespace tovel {

Level9::Level9() : Screen(9, {.walking_body = {.radius = 50}}) {}

void Level9::build() {
    add_ledge({110, 1}, {80, 391});
    add_ledge({100, 1}, {322, 391});
    add_ledge({100, 1}, {535, 391});
    add_ledge({100, 1}, {748, 391});
    add_ledge({120, 1}, {960, 391});
    background = add_scenery("level1_bg.png");
    for (PushStone& stone : stones) {
        stone.push_stone = add_picture("stone_slider1.png", stone.home);
        stone.push_stone_body = add_box(*stone.push_stone, {120, 1}, {0, 12});
    }
    foreground = add_scenery("level9_bg.png");
    add_speed_buttons();
    hold_button_red = add_picture("red_btn9.png", {868, 600});
    hold_button_blue = add_picture("blue_btn.png", {435, 600});
    hold_button_green = add_picture("green_btn.png", {655, 600});
    hold_button_pink = add_picture("pink_btn.png", {225, 600});
    add_walking_dezod({42, 445});
    call_every_step(&Level9::check);
    entry_pipe = add_pipe({-108, 450}, kRoomyPipe);
    exit_pipe = add_pipe({1150, 450}, kRoomyPipe);
    add_restart_button();
}

void Level9::check() {
    check_fall_and_exit(391);
}

void Level9::handle_taps() {
    tap_restart();
    tap_speed();
    tap_shell();
    // The index is not the order on screen: from left to right the buttons are pink at 225, blue
    // at 435, green at 655 and red at 868, and they take stones 1, 3, 0 and 2.
    tap_hold_button(*hold_button_green, stones[0]);
    tap_hold_button(*hold_button_pink, stones[1]);
    tap_hold_button(*hold_button_blue, stones[3]);
    tap_hold_button(*hold_button_red, stones[2]);
}

void Level9::tap_hold_button(const Sprite& button, PushStone& stone) {
    if (pressed(button, "slider.mp3")) {
        stone.stone_pushed = true;
        stone.push_action = send(*stone.push_stone, stone.pushed, 2s);
    }
}

// Whichever finger is lifted, every stone goes home.
void Level9::touch_ended() {
    for (PushStone& stone : stones) {
        if (stone.stone_pushed) {
            stone.stone_pushed = false;
            // A push takes 2s, so it may still be running when the touch ends. Left alone, it
            // would work against the move home.
            stone.push_action.stop();
            send(*stone.push_stone, stone.home, 0.5s);
        }
    }
}

}  // namespace tovel
