/*
 * Runs two pairs of lifts between ledges at different heights. add_lifts() gives each picture a
 * platform at a fixed distance below its position. tap_lift_button() flips the pair's state and
 * sends both pictures to the heights stored for that state, so every press reverses the pair.
 */
#include "levels/level14.h"

namespace tovel {

Level14::Level14()
    : Screen(14, {.first_body = {.offset = {0, 4}}, .walking_body = {.offset = {0, 4}}, .logs_speed = true}) {
}

void Level14::build() {
    add_ledges();
    background = add_scenery("level14_bg1.png");
    add_lifts(green, "slider_green.png", -215);
    add_lifts(red, "slider_red.png", -235);
    scenery = add_scenery("level14_bg2.png");
    foreground = add_scenery("level14_bg3.png");
    green.lift_button = add_picture("green_btn.png", {977, 383});
    red.lift_button = add_picture("red14_btn.png", {977, 300}, {.stretch = {1.2, 1.2}});
    add_walking_dezod({66, 200});
    entry_pipe = add_pipe({-100, 209});
    exit_pipe = add_pipe({1150, 543}, kRoomyPipe);
    add_speed_buttons();
    call_every_step(&Level14::check);
    add_restart_button({970, 45});
}

void Level14::add_ledges() {
    add_ledge({150, 1}, {85, 155});
    add_ledge({100, 1}, {985, 490});
    add_ledge({50, 1}, {350, 240});
    add_ledge({50, 1}, {545, 385});
    add_ledge({50, 1}, {745, 155});
    add_ledge({1, 220}, {325, 115});
    add_ledge({1, 380}, {525, 190});
    add_ledge({1, 150}, {720, 70});
    add_ledge({1, 450}, {920, 250});
    add_ledge({1, 300}, {720, 505});
}

void Level14::add_lifts(LiftPair& pair, const std::string& file, double deck_height) {
    for (Lift& lift : pair.lift_pair) {
        lift.picture = add_picture(file, {lift.x, lift.start_y});
        // With an offset of -215 the first green deck starts at 365 - 215 = 150, beside the ledge
        // at 155. An odd press takes it to 245, beside the ledge at 240.
        lift_bodies.push_back(add_platform(*lift.picture, {.offset = {0, deck_height}}));
    }
}

void Level14::check() {
    check_fall_and_exit(490);
}

void Level14::handle_taps() {
    tap_restart();
    tap_speed();
    tap_shell();
    tap_lift_button(green);
    tap_lift_button(red);
}

void Level14::tap_lift_button(LiftPair& pair) {
    if (pressed(*pair.lift_button)) {
        pair.lift_pair_state = !pair.lift_pair_state;
        for (const Lift& lift : pair.lift_pair) {
            // Both lifts get the same time for unequal ways: on the first green press one rises 95
            // and the other sinks 197, each in 3 s.
            redirect(*lift.picture, {lift.x, pair.lift_pair_state ? lift.odd_y : lift.even_y},
                     pair.travel_time);
        }
    }
}

}  // namespace tovel
