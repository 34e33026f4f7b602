/*
 * Leads the snail down through the level by way of two turntables. btn_push() waits for it to meet
 * the pull marker, then tips the plank and raises the unseen bridge. check() notes contact with
 * the turntables and ends the level at the fail marker or the exit. handle_taps() passes the notes
 * on to spin(), so a turntable's button depends on what check() last saw.
 */
#include "levels/level2.h"

namespace tovel {

Level2::Level2() : Screen(2, {.first_body = {.material = {0.1, 0.3, 0.2}}, .complete_panel_z = 0}) {}

void Level2::build() {
    add_ledges();
    background = add_scenery("level1_bg.png");
    plank = add_picture("wood_slide1.png", {766, 480}, {.anchor = kFoot});
    foreground = add_scenery("level2_bg_1.png");
    add_speed_buttons();
    add_walking_dezod({36, 537}, 1);
    pull_button = add_picture("btn_pull.png", {400, 490});
    upper_turntable = add_picture("rotate_platform1u.png", {903, 322});
    lower_turntable = add_picture("rotate_platform1d.png", {150, 114});
    upper_turn_button = add_picture("red_btn1.png", {995, 427});
    lower_turn_button = add_picture("red_btn1.png", {230, 40});
    upper_turntable_marker = add_marker("CloseSelected.png", {900, 320});
    lower_turntable_marker = add_marker("CloseSelected.png", {150, 172});
    pull_marker = add_marker("CloseSelected.png", {410, 517});
    entry_pipe = add_pipe({-100, 530}, {.z = 2});
    exit_pipe = add_pipe({1100, 160}, {.z = 2});
    sparkles = add(std::make_unique<Particles>("newsparkle.plist"));
    sparkles->position = design({655, 435});
    // Sits 20 above the bridge's first height of 415. Once the bridge is at 483 the marker lies
    // below it, and the snail can cross above.
    fail_marker = add_marker("CloseSelected.png", {710, 435});
    call_every_step(&Level2::check);
    call_every_step(&Level2::btn_push);
    add_restart_button();
}

void Level2::add_ledges() {
    // Spans 290 to 440 and closes the right side of the upper turntable's ledge.
    add_hidden_body({.shape = EdgeBox{design_size({1, 150})}, .material = kLevelMaterial}, {990, 365});
    add_ledge({530, 1}, {270, 480});
    bridge_platform = add_ledge({200, 1}, {650, 415});
    add_ledge({200, 1}, {900, 320});
    // Long enough to catch the snail however it comes off the middle ledge.
    add_ledge({220, 1}, {160, 167});
    add_ledge({750, 1}, {660, 108});
    add_hidden_body({.shape = Box{design_size({450, 1})}, .material = kLevelMaterial, .offset = {0, -7}},
                    {570, 275});
    add_ledge({1, 10}, {15, 200});
}

void Level2::check() {
    upper_turntable_reached |= meets(*dezod, *upper_turntable_marker);
    lower_turntable_reached |= meets(*dezod, *lower_turntable_marker);
    if (meets(*dezod, *fail_marker)) {
        dezod->stop_actions();
        plank->stop_actions();
        bridge_platform->stop_actions();
        game_over();
    } else if (at_right_exit(108)) {
        level_complete();
    }
    // This comes after the flags are set above and so has the last word: the upper flag outlasts a
    // step only while the snail is not flipped, the lower one only while it is. A snail that has
    // been flipped loses its claim on the upper turntable.
    if (dezod->flipped) {
        upper_turntable_reached = false;
    } else {
        lower_turntable_reached = false;
    }
}

// Hurrying does not pay: a snail that trips the button at x2 gets a bridge that takes twice as long.
void Level2::btn_push() {
    if (meets(*dezod, *pull_marker)) {
        pull_button->show("btn_push.png");
        play_effect("slider.mp3");
        // Otherwise both moves and the sound would be started again on each step of contact.
        unschedule(&Level2::btn_push);
        plank->run(rotate_to(-90, 4s * speed_mode));
        // Rises from 415 to 483, about level with the ledge at 480, in 5 s at x1 and 10 s at x2.
        send(*bridge_platform, {650, 483}, 5s * speed_mode);
    }
}

void Level2::handle_taps() {
    tap_restart();
    tap_shell();
    tap_speed();
    if (pressed(*upper_turn_button, "rotate.mp3")) {
        spin(*upper_turntable, "rotate_platform%du.png", Facing::Left, upper_turntable_reached);
    }
    if (pressed(*lower_turn_button, "rotate.mp3")) {
        spin(*lower_turntable, "rotate_platform%dd.png", Facing::Right, lower_turntable_reached);
    }
}

}  // namespace tovel
