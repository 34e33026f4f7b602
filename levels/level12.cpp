/*
 * Builds a crossing from a high left ledge to a low right one by way of two spinning platforms.
 * build() starts both rotations, handle_taps() halts one through its stored action handle, and
 * touch_ended() starts it again. The test for a fall or the exit runs on every step.
 */
#include "levels/level12.h"

namespace tovel {

Level12::Level12() : Screen(12, {.logs_speed = true}) {}

void Level12::build() {
    add_ledge({200, 1}, {100, 457});
    add_ledge({250, 1}, {930, 210}, 23);
    background = add_scenery("level12bg1.png");
    grass = add_scenery("grass12.png");
    scenery = add_scenery("level12bg2.png");
    add_planks();
    // The snail glides without its walk frames until it has once been in its shell.
    add_dezod({10, 504});
    dezod_move();
    add_speed_buttons();
    entry_pipe = add_pipe({-100, 505});
    exit_pipe = add_picture("exit12.png", {862, 345}, {.anchor = {0, 1}, .stretch = {1, 1.2}});
    add_restart_button();
    call_every_step(&Level12::check);
}

void Level12::add_planks() {
    for (Plank& plank : planks) {
        plank.turning_plank = add_picture("wood12.png", plank.centre);
        turning_plank_bodies.push_back(add_platform(*plank.turning_plank, {.thickness = 20}));
        set_turning(plank);
    }
    for (Plank& plank : planks) {
        plank.plank_cap = add_picture("wood_up12.png", plank.centre);
    }
    for (Plank& plank : planks) {
        plank.plank_button = add_picture("btn12.png", plank.button_point);
    }
}

void Level12::set_turning(Plank& plank) {
    // A turn of 2 every 0.1 s is 20 degrees a second, or a full circle in 18 s. The handle lets a
    // press stop just this rotation.
    plank.plank_turn = plank.turning_plank->run(endless(rotate_by(plank.turn, 0.1s)));
}

void Level12::check() {
    // About the height of the right ledge's lower end: 210 - 125 * sin 23 = 161.
    check_fall_and_exit(160);
}

void Level12::handle_taps() {
    tap_restart();
    for (Plank& plank : planks) {
        if (pressed(*plank.plank_button)) {
            plank.plank_held = true;
            plank.plank_turn.stop();
        }
    }
    tap_shell();
}

// Whichever finger is lifted, both planks turn again.
void Level12::touch_ended() {
    for (Plank& plank : planks) {
        // Without this test a plank that is still turning would be given a second endless
        // rotation.
        if (plank.plank_held) {
            plank.plank_held = false;
            set_turning(plank);
        }
    }
}

}  // namespace tovel
