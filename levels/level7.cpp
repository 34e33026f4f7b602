/*
 * Takes the snail from a drop in the middle to the turntable on the right and back to an exit on
 * the left. It starts to walk after two seconds, and check then watches the turntable marker, the
 * exit and the pit. A touch on the slider starts a grip, handle_drag moves the slider with it, and
 * touch_ended lets go.
 */
#include "levels/level7.h"

namespace tovel {

Level7::Level7() : Screen(7, {.first_body = {.offset = {0, 2}}}) {}

void Level7::build() {
    screen_bounds =
        add_hidden_body({.shape = EdgeBox{visible_size}, .material = kLevelMaterial}, kScreenCentre);
    add_ledge({600, 1}, {710, 455});
    add_ledge({600, 1}, {512, 255});
    add_ledge({100, 1}, {56, 260});
    add_ledge({2, 200}, {555, 690});
    background = add_scenery("level1_bg.png");
    foreground = add_scenery("level7_bg.png");
    add_speed_buttons();
    turntable = add_picture("rotateplateform1.png", {896, 423});
    turn_button = add_picture("blue_btn1.png", {896, 358});
    turntable_marker = add_marker("CloseSelected.png", {900, 458});
    drag_slider = add_picture("wood_slider2.png", {305, 240});
    drag_slider_body = add_platform(*drag_slider, {.thickness = 2, .offset = {0, 13}});
    add_dezod({510, 757});
    exit_pipe = add_pipe({-92, 312}, {.stretch = {1.2, 1.1}});
    entry_pipe = add_picture("entry20.png", {513, 800}, {.stretch = {1.2, 1}});
    call_once(2s, &Level7::dezod_move);
    dezod_walk_animation();
    call_every_step(&Level7::check);
    add_restart_button();
}

void Level7::check() {
    turntable_reached |= meets(*dezod, *turntable_marker);
    // Being at the left edge is not enough: a snail below 260, the height of the last ledge, has
    // missed the exit. At scale_x 2 the limit of 42 becomes 84.
    if (dezod->position.x <= 42 * scale_x && !is_below(260)) {
        level_complete();
    } else if (meets(*dezod, *speed_x2_button)) {
        // That button lies at the bottom of the pit. Without the bounds the snail drops out of sight.
        screen_bounds->remove_body();
        game_over();
    }
}

void Level7::handle_taps() {
    tap_restart();
    if (touched(*drag_slider)) {
        grip.grab(touch_point);
    }
    tap_shell();
    tap_speed();
    if (pressed(*turn_button, "rotate.mp3")) {
        spin(*turntable, "rotateplateform%d.png", Facing::Left, turntable_reached);
    }
}

void Level7::handle_drag() {
    // The slider starts at the upper limit, 305, and has 105 to move to the left. Positions are in
    // screen points, so both limits are scaled.
    grip.drag(*drag_slider, touch_point, 200 * scale_x, 305 * scale_x);
}

void Level7::touch_ended() {
    grip.release();
}

}  // namespace tovel
