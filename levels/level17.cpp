/*
 * Times bursts of fire against a lid that the player moves. check() compares unseen markers: the
 * lid's end against one for each spout, to choose the blocked spout, and the snail against the
 * falling drops. parti() reads the blocked flags every two seconds. The lid and its marker must
 * get the same moves, or the blocking would no longer match the picture.
 */
#include "levels/level17.h"

#include <algorithm>

#include "engine/particles.h"

namespace tovel {

Level17::Level17() : Screen(17, {.logs_speed = true}) {}

void Level17::build() {
    add_ledge({1024, 1}, {512, 130});
    background = add_scenery("level17bg.png");
    push_slider = add_picture("woodslider17.png", {687, 400});
    shape_picture = add_picture("Shape17.png", {945, 365});
    hold_button = add_picture("blue_btn1.png", {915, 327});
    add_walking_dezod({66, 180});
    entry_pipe = add_pipe({-135, 187});
    exit_pipe = add_pipe({1100, 180});
    add_speed_buttons();
    slider_end_marker = add_marker("speedx2.png", {230, 402});
    for (FireSpout& spout : fire_spout) {
        spout.spout_marker = add_marker("speedx2.png", spout.marker_point);
    }
    // check() and parti() use these drops before any burst has been made, so the pointers must be
    // set here.
    for (FireSpout& spout : fire_spout) {
        spout.hazard_drop = add_marker("speedx2.png", spout.mouth);
    }
    add_restart_button({970, 45});
    call_every_step(&Level17::check);
    call_every(2s, &Level17::parti);
}

void Level17::check() {
    if (push_slider->position.x >= 1285) {
        push_slider->position = design({1287, 400});
    }
    for (const FireSpout& spout : fire_spout) {
        if (meets(*slider_end_marker, *spout.spout_marker)) {
            block_only(spout);
        }
    }
    const auto burns_dezod = [this](const FireSpout& spout) { return meets(*dezod, *spout.hazard_drop); };
    // Fire is tested before the exit, so a snail burnt at the edge loses.
    if (std::ranges::any_of(fire_spout, burns_dezod)) {
        dezod->stop_actions();
        game_over();
    } else if (at_right_edge()) {
        level_complete();
    }
}

void Level17::block_only(const FireSpout& blocked) {
    for (FireSpout& spout : fire_spout) {
        // A spout stays blocked after the lid's marker has left it, until the marker meets
        // another.
        spout.spout_blocked = &spout == &blocked;
    }
}

// A burst of fire from every spout that is not blocked.
void Level17::parti() {
    for (FireSpout& spout : fire_spout) {
        if (spout.spout_blocked) {
            // A drop already on its way goes on falling and can still burn.
            continue;
        }
        Particles* fire_burst = add(std::make_unique<Particles>("fire1.plist"));
        fire_burst->position = design(spout.mouth);
        spout.hazard_drop->remove();
        spout.hazard_drop = add_marker("speedx2.png", spout.mouth);
        send(*spout.hazard_drop, {spout.mouth.x, -kDesignSize.height}, 3s);
    }
}

void Level17::handle_taps() {
    tap_restart();
    tap_speed();
    tap_shell();
    if (pressed(*hold_button, "slider.mp3")) {
        // A move left over from a finger that slid off must end first, or two would run together.
        stop_lid();
        // This is 40 units a second. The end marker, from 230, reaches the spout markers at 315,
        // 490 and 720 after about 2, 6.5 and 12 s of holding.
        push_slider->run(move_by({600, 0}, 15s));
        slider_end_marker->run(move_by({600, 0}, 15s));
    }
}

// A finger that has slid off the button leaves the lid running.
void Level17::touch_ended() {
    if (touched(*hold_button)) {
        stop_lid();
    }
}

void Level17::stop_lid() {
    push_slider->stop_actions();
    slider_end_marker->stop_actions();
}

}  // namespace tovel
