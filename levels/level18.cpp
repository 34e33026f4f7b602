/*
 * Sends the snail right along one floor and back left along another above it. handle_taps() moves
 * the bridges and the lift to fixed end points, so there is no way to send them back. check()
 * remembers the snail's meetings with two unseen markers: the one at the turntable is handed to
 * spin(), and the one at the upper left ends the level.
 */
#include "levels/level18.h"

namespace tovel {

Level18::Level18()
    : Screen(18, {.first_body = {.radius = 50, .offset = {0, 3}}, .walking_body = {.radius = 50}}) {}

void Level18::build() {
    add_ledge({137, 1}, {75, 205});
    add_ledge({350, 1}, {480, 200});
    add_ledge({150, 1}, {922, 200});
    // Spans 178 to 378 and closes the right end of the lower floor.
    add_ledge({1, 200}, {1005, 278});
    background = add_scenery("level18_bg3.png");
    lower = add_bridge({378, 193});
    scenery = add_scenery("level18_bg2.png");
    foreground = add_scenery("level18_bg1.png");
    upper = add_bridge({408, 418});
    upper_floor = add_scenery("stone18.png");
    upper_floor_body = add_box(*upper_floor, {500, 1}, {-260, 45});
    lower.bridge_button = add_picture("sliderbtn18.png", {310, 190});
    upper.bridge_button = add_picture("sliderbtn18.png", {469, 411});
    lift = add_picture("slide18.png", {748, -170});
    lift_body = add_platform(*lift, {.offset = {0, 370}});
    lift_button = add_picture("blue_btn2.png", {748, 177});
    turntable = add_picture("rotate18_1.png", {923, 153});
    turn_button = add_picture("btn18.png", {896, 88});
    add_walking_dezod({66, 260});
    entry_pipe = add_pipe({-135, 260});
    exit_pipe = add_pipe({-135, 485});
    add_speed_buttons();
    turntable_marker = add_marker("speedx2.png", {950, 200});
    exit_marker = add_marker("speedx2.png", {22, 408});
    call_every_step(&Level18::check);
    add_restart_button({970, 45});
}

Level18::Bridge Level18::add_bridge(Vec2 at) {
    Sprite* picture = add_picture("blueslider18.png", at);
    sliding_bridge_bodies.push_back(add_platform(*picture, {.offset = {0, 10}}));
    // The button stays null until build() adds it, which must be done before handle_taps() reads
    // it.
    return {picture};
}

void Level18::check() {
    // Nothing clears these two flags, so a single step of contact is enough.
    turntable_reached |= meets(*dezod, *turntable_marker);
    exit_marker_passed |= meets(*dezod, *exit_marker);
    if (has_fallen(*dezod)) {
        game_over();
    } else if (exit_marker_passed) {
        level_complete();
    }
}

void Level18::handle_taps() {
    tap_restart();
    tap_shell();
    tap_speed();
    if (pressed(*lower.bridge_button, "slider.mp3")) {
        // Moves the bridge into the gap between the ledges, from about 144 to 305.
        redirect(*lower.sliding_bridge, {235, 193}, 1s);
    }
    if (pressed(*upper.bridge_button, "slider.mp3")) {
        redirect(*upper.sliding_bridge, {571, 418}, 1s);
    }
    if (pressed(*lift_button)) {
        // The deck rises from -170 + 370 = 200, flush with the lower floor, to 430. The button
        // goes along in the same time, 233 against the lift's 230.
        redirect(*lift, {748, 60}, 4s);
        redirect(*lift_button, {748, 410}, 4s);
    }
    if (pressed(*turn_button, "rotate.mp3")) {
        turntable->stop_actions();
        spin(*turntable, "rotate18_%d.png", Facing::Left, turntable_reached);
    }
}

}  // namespace tovel
