/*
 * Leaves the making of the bridge to physics. The planks start as upright dynamic bodies above a
 * closed trapdoor, and the button slides the halves apart so that they fall to a floor below the
 * screen. check watches just the snail, which loses by falling and wins at the right edge.
 */
#include "levels/level4.h"

namespace tovel {

Level4::Level4()
    : Screen(4, {.first_body = {.offset = {0, 3}}, .walking_body = {.offset = {0, 3}}, .logs_speed = true}) {}

void Level4::build() {
    // This height makes the bridge fit: planks 440 tall on a floor at -115 reach up to about 325,
    // close to the ledges at 328 and 337.
    catch_floor = add_ledge({1024, 0.75}, {512, -115});
    add_ledge({350, 1}, {180, 328});
    add_ledge({350, 1}, {910, 337});
    add_ledge({40, 1}, {737, 330}, -10);
    background = add_scenery("level4bg1.png");
    foreground = add_scenery("level4bg2.png");
    trapdoor_left = add_picture("slide4_1.png", {457, 578});
    trapdoor_right = add_picture("slide4_2.png", {644, 578});
    trapdoor_left_body = add_solid(*trapdoor_left);
    trapdoor_right_body = add_solid(*trapdoor_right);
    add_planks();
    trapdoor_button = add_picture("btn12.png", {725, 650});
    add_walking_dezod({66, 378});
    entry_pipe = add_pipe({-100, 377});
    exit_pipe = add_pipe({1150, 384});
    add_speed_buttons();
    call_every_step(&Level4::check);
    add_restart_button({970, 45});
}

void Level4::add_planks() {
    for (std::size_t i = 0; i < kPlankCount; ++i) {
        // The planks run from x 400 to 700. At 30 apart and 14 wide they leave gaps of 16.
        falling_planks[i] = add_picture("woodfall4.png", {400 + 30 * static_cast<double>(i), 815});
        // With rotation off the planks cannot topple, so they land upright.
        plank_bodies[i] = falling_planks[i]->set_body({.shape = Box{design_size({14, 440})},
                                                       .material = kLevelMaterial,
                                                       .dynamic = true,
                                                       .rotates = false});
    }
}

void Level4::check() {
    // The floor that catches the planks would catch the snail too, so the fall counts early.
    if (dezod->position.y <= -1) {
        game_over();
    } else if (at_right_edge()) {
        level_complete();
    }
}

void Level4::handle_taps() {
    if (pressed(*trapdoor_button)) {
        send(*trapdoor_left, {290, 578}, 3s);
        send(*trapdoor_right, {810, 578}, 3s);
    }
    tap_restart();
    tap_speed();
    tap_shell();
}

}  // namespace tovel
