/*
 * Runs a stage in which a trapdoor drops a battery and a plank throws whatever has met its marker.
 * check notes those meetings every step, and raise_catapult uses them up. rope_c also runs every
 * step, until the battery reaches the marker in the pit, and then lifts the rope. One button
 * raises and lowers the plank in turn, as plank_raised tells.
 */
#include "levels/level10.h"

namespace tovel {

// The snail starts heavy enough to push the battery along.
Level10::Level10() : Screen(10, {.first_body = {.mass = 100000}}) {}

void Level10::build() {
    add_ledge({400, 1}, {220, 330});
    add_ledge({160, 1}, {503, 130});
    add_ledge({1, 100}, {429, 216});
    add_ledge({300, 1}, {890, 335});
    // It spans x 415 to 555 at about the height of the first ledge, which ends at 420, and so
    // covers the pit until a raise takes it away.
    bridge_platform = add_ledge({140, 1}, {485, 329});
    background = add_scenery("level1_bg.png");
    side_area = add_scenery("side_area.png");
    rope_barrier = add_picture("rope1.png", {920, 595});
    rope_body = add_box(*rope_barrier, {30, 500});
    plank = add_picture("moving_wood1.png", {570, 320}, {.anchor = kFoot, .rotation = -90});
    foreground = add_scenery("level10_bg.png");
    add_battery_on_trapdoor();
    trapdoor_button = add_picture("bluebtn_v.png", {223, 625});
    add_walking_dezod({10, 380});
    rope_marker = add_marker("CloseSelected.png", {497, 130});
    catapult_marker = add_marker("CloseSelected.png", {480, 380});
    catapult_button = add_picture("blue_btn2.png", {573, 286});
    add_speed_buttons();
    entry_pipe = add_pipe({-140, 388});
    exit_pipe = add_pipe({1160, 390}, kRoomyPipe);
    add_restart_button();
    call_every_step(&Level10::check);
    call_every_step(&Level10::rope_c);
}

void Level10::add_battery_on_trapdoor() {
    trapdoor_left = add_picture("layer1.png", {240, 575});
    trapdoor_right = add_picture("layer1.png", {300, 575});
    battery = add_picture("red_btry1.png", {270, 624});
    trapdoor_left_body = add_box(*trapdoor_left, {50, 20});
    trapdoor_right_body = add_box(*trapdoor_right, {50, 20});
    battery_body = battery->set_body(
        {.shape = Box{design_size({50, 75})}, .material = kLevelMaterial, .dynamic = true, .mass = 200});
}

void Level10::check() {
    check_fall_and_exit(335);
    dezod_on_launcher |= meets(*dezod, *catapult_marker);
    battery_on_launcher |= meets(*battery, *catapult_marker);
}

void Level10::rope_c() {
    if (meets(*battery, *rope_marker)) {
        // Stops itself, so that the rope is lifted and the sound played once.
        unschedule(&Level10::rope_c);
        play_effect("slider.mp3");
        send(*rope_barrier, {920, 720}, 2s);
        // Otherwise a meeting noted on the way would let the next raise throw the battery out of
        // the pit.
        battery_on_launcher = false;
    }
}

void Level10::handle_taps() {
    tap_restart();
    tap_speed();
    tap_shell();
    if (pressed(*trapdoor_button)) {
        // The doors are 50 wide, so the gap between them grows from 10 to 70, and the battery,
        // also 50 wide, falls through.
        send(*trapdoor_left, {210, 575}, 0.3s);
        send(*trapdoor_right, {330, 575}, 0.3s);
    }
    if (pressed(*catapult_button)) {
        plank_raised ? lower_catapult() : raise_catapult();
    }
}

// The plank and the unseen bridge that it stands for must end up agreeing, however fast the taps come.
void Level10::raise_catapult() {
    // A lowering takes 1.5s and could outlast this turn, laying the plank down again.
    plank->stop_actions();
    plank->run(rotate_to(0, 0.2s));
    redirect(*bridge_platform, {503, 700}, 0.5s);
    if (dezod_on_launcher) {
        dezod->run(jump_to(design({830, 475}), 0.5s, 1));
    }
    if (battery_on_launcher) {
        battery->run(jump_to(design({900, 475}), 0.5s, 1));
    }
    dezod_on_launcher = false;
    battery_on_launcher = false;
    plank_raised = true;
}

void Level10::lower_catapult() {
    plank->run(rotate_to(-90, 1.5s));
    redirect(*bridge_platform, {485, 333}, 2s);
    plank_raised = false;
}

}  // namespace tovel
