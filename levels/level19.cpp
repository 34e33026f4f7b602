/*
 * Plays out a chain of steps held together by flags. On every step update1() notes whether the
 * snail has met the vertical spring, which also lowers the bridge once, and whether it has met the
 * exit marker. handle_taps() fires the springs and the catapult, but they move the snail only from
 * the right place. Reaching the right edge wins only after the exit marker.
 */
#include "levels/level19.h"

#include "engine/runtime.h"

namespace tovel {

Level19::Level19()
    : Screen(19, {.first_body = {.material = {1, 0.2, 0.2}, .offset = {0, 3}}, .logs_speed = true}) {}

void Level19::build() {
    add_ledges();
    add_scenery("level1_bg.png");
    plank = add_picture("wood19.png", {660, 370}, {.anchor = kFoot});
    background = add_scenery("level19bg.png");
    catapult_button = add_picture("blue_btn1.png", {750, 285});
    vertical_spring = add_picture("v1.png", {152, 90});
    vertical_spring_body = add_platform(*vertical_spring, {.offset = {0, -10}});
    horizontal_spring = add_picture("h1.png", {70, 445});
    vertical_spring_button = add_picture("red_btn1.png", {275, 60});
    horizontal_spring_button = add_picture("red_btn1.png", {42, 320});
    add_pipes();
    add_dezod({350, 745});
    // The snail starts 370 above the ledge at 375, and its own movement waits 2 s.
    call_once(2s, &Level19::dezod_move);
    dezod_walk_animation();
    add_speed_buttons();
    catapult_marker = add_marker("speedx2.png", {570, 370});
    exit_marker = add_marker("speedx2.png", {994, 587});
    call_every_step(&Level19::update1);
    add_restart_button({970, 45});
}

void Level19::add_ledges() {
    add_ledge({300, 1}, {365, 375});
    add_ledge({500, 1}, {460, 188}, -16);
    add_ledge({1, 300}, {84, 175});
    // Spans 650 to 1150 here and 520 to 1020 once lowered, which closes the gap after the ledge
    // that ends at 515.
    bridge_platform = add_ledge({500, 1}, {900, 370});
    add_ledge({1, 250}, {395, 665});
    add_ledge({1, 120}, {683, 310});
    add_ledge({1, 120}, {220, 60});
}

void Level19::add_pipes() {
    const PictureStyle style{.z = 1, .stretch = {1.2, 1}};
    entry_pipe = add_picture("entry20.png", {350, 730}, style);
    exit_pipe = add_picture("exit20.png", {1100, 570}, style);
    // The ramp's centre is at 1100 - 150 = 950 and 570 - 30 = 540, below the exit marker.
    exit_ramp_body = exit_pipe->set_body({.shape = Box{design_size({200, 1})},
                                          .material = {.density = 2},
                                          .offset = design({-150, -30}),
                                          .rotation_offset = -10});
}

void Level19::update1() {
    if (meets(*dezod, *vertical_spring)) {
        // Contact can last many steps, and the flag keeps the bridge and the sound from being
        // started again on each.
        if (!bridge_lowered) {
            bridge_lowered = true;
            send(*bridge_platform, {770, 370}, 0.5s);
            plank->run(rotate_to(-90, 3s));
            play_effect("slider.mp3");
        }
        on_spring = true;
        // Unlike on_spring this is never cleared, so the catapult stays armed.
        spring_used = true;
    }
    exit_marker_passed |= meets(*dezod, *exit_marker);
    if (at_right_edge()) {
        exit_marker_passed ? level_complete() : game_over();
    }
}

void Level19::handle_taps() {
    tap_restart();
    if (pressed(*vertical_spring_button)) {
        fire_vertical_spring();
    }
    if (pressed(*horizontal_spring_button)) {
        fire_horizontal_spring();
    }
    if (pressed(*catapult_button) && spring_used && meets(*dezod, *catapult_marker)) {
        fire_catapult();
    }
    tap_speed();
    tap_shell();
}

void Level19::fire_vertical_spring() {
    log_line("%d", on_spring ? 1 : 0);
    vertical_spring->run(flick("v%d.png", 0.1s));
    if (on_spring) {
        dezod->stop_actions();
        dezod->run(jump_to(design({150, 530}), 3s, 450));
    }
}

// The hop sets the snail walking at x1, in its shell or out of it.
void Level19::fire_horizontal_spring() {
    horizontal_spring->run(flick("h%d.png", 0.1s));
    if (meets(*dezod, *horizontal_spring)) {
        dezod->stop_actions();
        dezod->run(jump_to(design({427, 500}), 1s, 5));
        dezod_move();
        // Held back for the length of the jump, so that the walk frames begin as it ends.
        call_once(1s, &Level19::dezod_walk_animation);
    }
}

void Level19::fire_catapult() {
    plank->run(rotate_to(0, 0.2s));
    send(*bridge_platform, {900, 370}, 0.5s);
    // The way to 1100, 595 leads by the exit marker at 994, 587, which update1() needs before the
    // edge counts as a win.
    dezod->run(jump_to(design({1100, 595}), 1s, 100));
}

void Level19::touch_ended() {
    // A later press must not launch a snail that has left. One that is still on the spring is
    // noted again on the next step.
    on_spring = false;
}

}  // namespace tovel
