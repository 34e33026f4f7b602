/*
 * Decides the level at the right edge, where both roads end. handle_taps sends the stairs up once,
 * and check notes whether the snail has touched the marker on the upper road. That note turns the
 * arrival into a win or a loss.
 */
#include "levels/level3.h"

namespace tovel {

Level3::Level3() : Screen(3, {.first_body = {.offset = {0, 3}}, .walking_body = {.offset = {0, 3}}}) {}

void Level3::build() {
    add_ledge({350, 1}, {200, 475});
    add_ledge({350, 1}, {850, 555});
    add_ledge({350, 1}, {850, 125});
    background = add_scenery("level1_bg.png");
    entry_pipe = add_pipe({-108, 533}, {.z = 2});
    exit_pipe = add_pipe({1165, 614}, {.z = 2});
    foreground = add_scenery("level3_bg.png");
    add_speed_buttons();
    // The platform sits 430 above the picture: 130 at first, near the low ledge at 125, and 550
    // once raised, near the high one at 555.
    stairs = add_picture("level_strais1.png", {527, -300});
    // Two points thick on a screen of any height.
    stairs_body = add_platform(*stairs, {.thickness = 2 / scale_y, .offset = {0, 430}});
    lift_button = add_picture("blue_btn1.png", {835, 300});
    add_walking_dezod({36, 530}, 1);
    exit_marker = add_marker("CloseNormal.png", {1000, 625});
    call_every_step(&Level3::check);
    add_restart_button();
}

void Level3::check() {
    // The mark must outlast the contact, as the edge lies further on than the marker.
    exit_marker_passed |= meets(*dezod, *exit_marker);
    if (at_right_edge()) {
        dezod->stop_actions();
        exit_marker_passed ? level_complete() : game_over();
    }
}

void Level3::handle_taps() {
    tap_restart();
    if (!lift_used && pressed(*lift_button)) {
        send(*stairs, {527, 120}, 5s);
        lift_used = true;
    }
    tap_speed();
    tap_shell();
}

}  // namespace tovel
