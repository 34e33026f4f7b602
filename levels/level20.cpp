/*
 * Links taps and contacts through flags. On each step check records which batteries lie in their
 * holders and which turntables the snail has met, and handle_taps acts on those flags when a
 * button is pressed. Both batteries in place power the lift button, and contact of the red one
 * with the lift frees the trapdoor for a second drop. touch_ended draws the bridge back and clears
 * the turntable flags.
 */
#include "levels/level20.h"

namespace tovel {

Level20::Level20()
    : Screen(20, {.first_body = {.radius = 48},
                  .shell_body = {.radius = 38},
                  .walking_body = {.radius = 48},
                  .is_last = true}) {}

void Level20::build() {
    add_ledges();
    background = add_scenery("level20bg.png");
    add_mechanisms();
    add_batteries();
    left_turn_button = add_picture("red_btn1.png", {430, 72});
    right_turn_button = add_picture("red_btn1.png", {790, 72});
    trapdoor_button = add_picture("red_btn1.png", {450, 635});
    bridge_button = add_picture("btn20.png", {135, 187});
    lift_button = add_picture("red_btn1.png", {572, 78});
    lift_button->opacity = 200;
    add_walking_dezod({66, 255});
    add_speed_buttons();
    left_turntable_marker = add_marker("speedx2.png", {413, 193});
    right_turntable_marker = add_marker("speedx2.png", {770, 193});
    entry_pipe = add_pipe({-155, 262});
    exit_pipe = add_pipe({1155, 446}, kRoomyPipe);
    call_every_step(&Level20::check);
    add_restart_button({70, 115});
}

void Level20::add_ledges() {
    // Here the screen's width sets the ledges' heights too.
    const double tall = scale_x / scale_y;
    add_ledge({137, tall}, {75, 205});
    // Thin walls stand in pairs around the holders: x 160 and 320 around the red one at 233, and
    // 830 and 985 around the green one at 903. With scale_x 1.5 and scale_y 1, tall is 1.5 and
    // each wall is passed a height of 225.
    add_ledge({1, 150 * tall}, {160, 115});
    add_ledge({1, 150 * tall}, {320, 115});
    add_ledge({1, 150 * tall}, {830, 115});
    add_ledge({1, 150 * tall}, {985, 115});
    add_ledge({160, tall}, {398, 200});
    add_ledge({160, tall}, {753, 200});
    add_ledge({380, tall}, {860, 400});
}

void Level20::add_mechanisms() {
    trapdoor_left = add_picture("battery_slider201.png", {532, 562});
    trapdoor_right = add_picture("battery_slider202.png", {609, 562});
    trapdoor_left_body = add_solid(*trapdoor_left);
    trapdoor_right_body = add_solid(*trapdoor_right);
    sliding_bridge = add_picture("wood_slide20.png", {80, 187});
    sliding_bridge_body = add_platform(*sliding_bridge, {.offset = {0, 12}});
    wood_piece = add_picture("wood20.png", {240, 76});
    lift = add_picture("slide20.png", {575, -170});
    // The platform lies 370 above the picture's position. At -170 that gives 200, level with the
    // two turntable ledges, and at the raised 25 it gives 395, just under the exit ledge at 400.
    lift_body = add_platform(*lift, {.offset = {0, 370}});
    left_turntable = add_picture("roundslider1.png", {395, 150});
    right_turntable = add_picture("roundslider1.png", {751, 150});
    wire = add_picture("wire20.png", {568, 35});
}

void Level20::add_batteries() {
    green_battery_holder = add_picture("green_battery201.png", {903, 40});
    red_battery_holder = add_picture("redbattery201.png", {233, 40});
    red_holder_body = add_box(*red_battery_holder, {160, 1}, {0, 15});
    green_holder_body = add_box(*green_battery_holder, {160, 1}, {0, 15});
    const BodyPlan battery{
        .shape = Box{design_size({80, 50})}, .material = kLevelMaterial, .dynamic = true, .rotates = false};
    green_battery = add_picture("green_btry20.png", {568, 650});
    green_battery_body = green_battery->set_body(battery);
    red_battery = add_picture("red_btry20.png", {568, 603});
    red_battery_body = red_battery->set_body(battery);
}

void Level20::check() {
    check_batteries();
    left_turntable_reached |= meets(*dezod, *left_turntable_marker);
    right_turntable_reached |= meets(*dezod, *right_turntable_marker);
    check_fall_and_exit(400);
}

void Level20::check_batteries() {
    // Either battery may arrive first: a flag outlasts the contact and waits for the other.
    if (meets(*red_battery, *red_battery_holder)) {
        red_battery_placed = true;
        red_battery_holder->show("redbattery202.png");
    }
    if (meets(*green_battery, *green_battery_holder)) {
        green_battery_placed = true;
        green_battery_holder->show("green_battery202.png");
    }
    if (red_battery_placed && green_battery_placed) {
        lift_button->run(bounce(0.2s));
        lift_button->opacity = 255;
        lift_powered = true;
        red_battery_placed = false;
        green_battery_placed = false;
    }
    // The red battery starts 47 lower than the green one, so it drops first. Once it meets the
    // lift, the trapdoor button works again, this time for the green one.
    if (meets(*red_battery, *lift)) {
        trapdoor_opened = false;
    }
}

void Level20::handle_taps() {
    tap_restart();
    tap_speed();
    tap_shell();
    if (pressed(*lift_button) && lift_powered) {
        redirect(*lift, {570, 25}, 5s);
        lift_powered = false;
    }
    if (pressed(*bridge_button, "slider.mp3")) {
        bridge_held = true;
        redirect(*sliding_bridge, {230, 187}, 1s);
    }
    if (pressed(*trapdoor_button, "slider.mp3") && !trapdoor_opened) {
        open_trapdoor();
    }
    if (pressed(*left_turn_button, "rotate.mp3")) {
        turn(*left_turntable, Facing::Right, left_turntable_reached);
    }
    if (pressed(*right_turn_button, "rotate.mp3")) {
        turn(*right_turntable, Facing::Left, right_turntable_reached);
    }
}

// It snaps open and closes again slowly, which lets one battery through.
void Level20::open_trapdoor() {
    const auto open_and_close = [this](Sprite& half, Vec2 open, Vec2 closed) {
        // The red battery can reach the lift while the halves are still closing, so a second
        // opening may have to cut that move short.
        half.stop_actions();
        half.run(sequence(move_to(design(open), 0.5s), move_to(design(closed), 2.5s)));
    };
    trapdoor_opened = true;
    open_and_close(*trapdoor_left, {480, 562}, {532, 562});
    open_and_close(*trapdoor_right, {670, 562}, {609, 562});
}

// These turntables start the snail's walk frames afresh too.
void Level20::turn(Sprite& turntable, Facing facing, bool reached) {
    if (reached && !in_shell) {
        dezod->stop_actions();
        dezod_walk_animation();
    }
    spin(turntable, "roundslider%d.png", facing, reached);
}

void Level20::touch_ended() {
    // A touch that ends while the bridge is not held must not send it anywhere. The way back is
    // 150 in 0.5s, against 1s on the way out.
    if (bridge_held) {
        redirect(*sliding_bridge, {80, 187}, 0.5s);
        bridge_held = false;
    }
    // A snail still on a marker sets its flag again at the next step; one that has walked on must
    // come back first.
    left_turntable_reached = false;
    right_turntable_reached = false;
}

}  // namespace tovel
