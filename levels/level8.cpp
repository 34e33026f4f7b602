/*
 * Switches the stone between two places with one button and lets a touch drag the platform below.
 * stone_moved remembers which place the stone was last sent to, while a grip runs from the touch
 * on the slider to its release.
 */
#include "levels/level8.h"

namespace tovel {

Level8::Level8() : Screen(8, {.logs_speed = true}) {}

void Level8::build() {
    add_ledge({250, 1}, {130, 395});
    add_ledge({600, 1}, {720, 165});
    add_ledge({180, 1}, {518, 385});
    add_ledge({1, 100}, {600, 450});
    background = add_scenery("level1_bg.png");
    sliding_stone = add_picture("ston_slider8.png", {330, 374});
    sliding_stone_body = add_platform(*sliding_stone, {.thickness = 20});
    foreground = add_scenery("level8_bg.png");
    drag_slider = add_picture("wood_slider8.png", {173, 140});
    drag_slider_body = add_platform(*drag_slider, {.thickness = 60, .offset = {0, -8}});
    stone_button = add_picture("blue_btn2.png", {518, 365});
    add_walking_dezod({66, 450});
    entry_pipe = add_pipe({-108, 450});
    exit_pipe = add_pipe({1150, 220});
    add_speed_buttons();
    add_restart_button();
    call_every_step(&Level8::check);
}

void Level8::check() {
    check_fall_and_exit(165);
}

void Level8::handle_taps() {
    tap_restart();
    tap_speed();
    tap_shell();
    if (touched(*drag_slider)) {
        grip.grab(touch_point);
    }
    if (pressed(*stone_button, "slider.mp3")) {
        // The first press sends the stone from 330 to 518, which opens the gap between the upper
        // ledges from x 255 to 428. The second brings it back.
        stone_moved = !stone_moved;
        redirect(*sliding_stone, stone_moved ? Vec2{518, 374} : Vec2{330, 374}, 1s);
    }
}

void Level8::handle_drag() {
    grip.drag(*drag_slider, touch_point, 180 * scale_x, 300 * scale_x);
}

void Level8::touch_ended() {
    grip.release();
}

}  // namespace tovel
