/*
 * Gets the snail from a left ledge over a tilting plank to lower ledges on the right. build()
 * gives the stairs and the plank platform bodies, and handle_taps() moves or turns their pictures.
 * check() looks for a fall or the exit on every step.
 */
#include "levels/level13.h"

namespace tovel {

Level13::Level13() : Screen(13, {.first_body = {.offset = {0, 3}}, .logs_speed = true}) {}

void Level13::build() {
    add_ledge({370, 1}, {180, 380});
    add_ledge({160, 1}, {705, 295});
    add_ledge({250, 1}, {907, 235});
    background = add_scenery("level13bg.png");
    sun = add_picture("sun.png", {903, 632});
    stairs = add_picture("strais13.png", {433, -50});
    stairs_body = add_platform(*stairs, {.offset = {0, 370}});
    grass = add_picture("grass13.png", {323, 36});
    lift_button = add_picture("btn13.png", {303, 325});
    tilt_button_plus = add_picture("next13.png", {629, 633});
    tilt_button_minus = add_picture("previous13.png", {562, 633});
    tilt_plank = add_picture("wood13.png", {608, 467});
    tilt_plank_body = add_platform(*tilt_plank, {.offset = {0, 5}});
    pivot = add_picture("circle13.png", {610, 467});
    add_walking_dezod({66, 435});
    entry_pipe = add_pipe({-100, 435});
    exit_pipe = add_pipe({1100, 287});
    add_speed_buttons();
    call_every_step(&Level13::check);
    add_restart_button();
}

void Level13::check() {
    check_fall_and_exit(235);
}

void Level13::handle_taps() {
    tap_restart();
    if (pressed(*lift_button)) {
        // The deck is 370 above the picture's position, so it climbs from 320 to 470, about the
        // plank's 472.
        redirect(*stairs, {433, 100}, 4s);
    }
    if (pressed(*tilt_button_plus)) {
        // Each step is relative: two presses from level give 40 degrees, and one of each button
        // cancels out.
        tilt_plank->run(rotate_by(20, 0.5s));
    }
    if (pressed(*tilt_button_minus)) {
        tilt_plank->run(rotate_by(-20, 0.5s));
    }
    tap_speed();
    tap_shell();
}

}  // namespace tovel
