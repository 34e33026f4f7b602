/*
 * Sets up a stage with a rope, a spring and an exit on the right, and works them by taps. build
 * places everything and has check run every step; check notes when the snail meets the spring and
 * completes the level at the exit. handle_taps reads that note, so the spring's button throws only
 * a snail that has met the spring.
 */
#include "levels/level1.h"

#include "engine/runtime.h"

namespace tovel {
namespace {

void log_build_stage(int stage) {
    log_line("--------------------------------%d", stage);
}

}  // namespace

Level1::Level1()
    : Screen(1, {.speed_tap_in_shell = SpeedTapInShell::DoesNothing,
                 .restart_bounces = true,
                 .complete_panel_z = 0}) {}

void Level1::build() {
    log_build_stage(1);
    measure_screen();
    background = add_scenery("level1_bg.png");
    sun = add_picture("sun.png", {895, 695});
    exit_ledge = add_picture("wooden_block1.png", {900, 475});
    rope_barrier = add_picture("rope1.png", {318, 501});
    rope_body = add_box(*rope_barrier, {30, 500});
    foreground = add_scenery("level1_bg2.png");
    rope_button = add_picture("blue_btn1.png", {240, 520});
    dezod_spring = add_picture("push_spring1.png", {582, 234});
    spring_button = add_picture("red_btn1.png", {695, 175});
    add_speed_buttons();
    log_build_stage(2);
    add_ledges();
    log_build_stage(3);
    add_walking_dezod({66, 289});
    entry_pipe = add_pipe({-100, 292});
    exit_pipe = add_pipe({1100, 460});
    log_build_stage(4);
    add_restart_button();
    log_build_stage(5);
    call_every_step(&Level1::check);
}

// These ledges are hair-thin. The first, at the height of the snail's middle, is the post behind the spring.
void Level1::add_ledges() {
    add_ledge({10, kDesignSize.height / 768150}, {660, 270});
    add_ledge({510, kDesignSize.height / 7681}, {260, 230});
    spring_ledge_body = add_ledge({120, kDesignSize.height / 7681}, {580, 215})->body();
    add_ledge({320, scale_x * kDesignSize.height / 7685}, {840, 405});
}

void Level1::check() {
    on_spring |= meets(*dezod, *dezod_spring);
    // 405 is also the y of the last ledge in add_ledges, so the two belong together.
    if (at_right_exit(405)) {
        level_complete();
    }
}

void Level1::handle_taps() {
    tap_restart();
    if (pressed(*rope_button, "slider.mp3")) {
        rope_button->run(bounce());
        // The rope goes up from y 501 to 650 in half a second.
        send(*rope_barrier, {318, 650}, 0.5s);
    }
    tap_speed();
    if (on_spring && pressed(*spring_button)) {
        dezod_spring->show("pull_spring1.png");
        dezod->run(jump_to(design({650, 515}), 0.5s, 50));
    }
    tap_shell();
}

void Level1::touch_ended() {
    // A snail still at the spring is noted again by the next check.
    on_spring = false;
}

}  // namespace tovel
