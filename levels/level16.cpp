/*
 * Takes the snail out at the right twice. check() waits for the first passage, puts the snail back
 * low in the level and unschedules itself. update_oc() runs from the start, but accepts an exit
 * only after that, and it also handles falls. Both use the same exit height, so the flag alone
 * tells the passages apart.
 */
#include "levels/level16.h"

namespace tovel {
namespace {

constexpr double kLowerFloor = 100;

}  // namespace

Level16::Level16() : Screen(16, {.first_body = {.offset = {0, 3}}}) {}

void Level16::build() {
    add_ledge({220, 1}, {120, kLowerFloor});
    add_ledge({230, 1}, {920, kLowerFloor});
    add_ledge({300, 1}, {890, 480});
    plank_wall = add_ledge({1, 500}, {755, 473});
    rising_floor = add_ledge({100, 1}, {740, 10});
    add_ledge({1, 150}, {792, 10});
    background = add_scenery("level16bg.png");
    plank = add_picture("wood16.png", {755, 455}, {.anchor = kFoot});
    plank_cap = add_picture("wood_up16.png", {754, 452});
    tip_button = add_picture("blue_btn1.png", {874, 445});
    lift = add_picture("slide16.png", {375, -330});
    lift_body = add_platform(*lift, {.offset = {0, 430}});
    lift_button = add_picture("blue_btn1.png", {137, 43});
    add_walking_dezod({4, 153});
    entry_pipe = add_picture("entry16.png", {-100, 157}, kRoomyPipe);
    exit_pipe = add_picture("exit16.png", {740, -100}, {.stretch = {1.1, 1}});
    upper_right_pipe = add_picture("entry16.png", {1100, 533});
    lower_right_pipe = add_picture("entry16.png", {1100, 150});
    add_speed_buttons({860, 40}, {960, 40});
    call_every_step(&Level16::check);
    call_every_step(&Level16::update_oc);
    add_restart_button({45, 45});
}

// The first exit.
void Level16::check() {
    if (at_right_exit(kLowerFloor)) {
        unschedule(&Level16::check);
        first_exit_passed = true;
        // Moving the snail in the same call that sets the flag keeps update_oc() from counting one
        // passage twice. The snail is put at 60, between the floor's 10 and 100, and rises with it
        // to the right ledge's height.
        dezod->position = design({743, 60});
        send(*rising_floor, {740, kLowerFloor}, 0.4s);
    }
}

void Level16::update_oc() {
    if (first_exit_passed && at_right_exit(kLowerFloor)) {
        level_complete();
    } else if (has_fallen(*dezod)) {
        game_over();
    }
}

void Level16::handle_taps() {
    tap_restart();
    tap_speed();
    tap_shell();
    if (pressed(*tip_button)) {
        plank->run(rotate_to(-90, 2s));
        // The unseen wall turns about its middle and ends up lying at 473 from 505 to 1005, as a
        // bridge onto the upper ledge.
        plank_wall->run(rotate_to(-90, 2s));
    }
    if (pressed(*lift_button) && !lift_used) {
        // The deck goes from -330 + 430 = 100, the lower floor, to 465.
        send(*lift, {375, 35}, 10s);
        lift_used = true;
    }
}

}  // namespace tovel
