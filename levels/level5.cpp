/*
 * Runs in two phases parted by unloaded. In the first, dezod is a child of the trolley, and an
 * endless move carries both. In the second, unload has removed that child, and a walking snail has
 * taken its place near the marker. Taps raise the gates and tilt the plank in either phase, while
 * shell taps wait for the second.
 */
#include "levels/level5.h"

namespace tovel {

Level5::Level5() : Screen(5, {.logs_speed = true}) {}

void Level5::build() {
    // A passenger counts as in its shell, so the speed buttons only click.
    in_shell = true;
    add_ledges();
    background = add_scenery("level5bg.png");
    left_gate = add_picture("wood6_1.png", {152, 570});
    left_gate_body = add_platform(*left_gate, {.thickness = 100, .offset = {0, -150}});
    left_guide = add_picture("slider5_1.png", {153, 750});
    tilt_plank = add_picture("slid5.png", {465, 245}, {.rotation = 270});
    tilt_plank_body = add_platform(*tilt_plank, {.thickness = 10, .offset = {0, 5}, .rotation_offset = 270});
    right_gate = add_picture("wood6.png", {936, 515});
    right_gate_body = add_platform(*right_gate, {.thickness = 200, .offset = {0, -150}});
    right_guide = add_picture("slider5_1.png", {936, 750});
    left_gate_button = add_picture("btn6.png", {154, 635});
    tilt_button_plus = add_picture("btn61.png", {350, 484});
    tilt_button_minus = add_picture("btn61.png", {418, 484});
    right_gate_button = add_picture("btn6.png", {937, 635});
    add_trolley();
    exit_pipe = add_pipe({1170, 313}, {.z = 1, .stretch = {1, 1.1}});
    add_speed_buttons();
    call_every_step(&Level5::check);
    add_restart_button();
    unload_marker = add_marker("speedx1.png", {833, 244});
}

void Level5::add_ledges() {
    add_ledge({80, 1}, {40, 340});
    add_ledge({250, 1}, {940, 255});
    add_ledge({150, 1}, {750, 160});
    // This upright wall spans y 156 to 256, which closes the step between the low ledge at 160 and
    // the last one at 255.
    add_ledge({1, 100}, {817, 206});
    add_ledge({150, 1}, {150, 300}, 27);
    add_ledge({150, 1}, {220, 276}, 10);
    add_ledge({50, 1}, {650, 245});
}

void Level5::add_trolley() {
    trolley = add_picture("trolly5.png", {45, 395});
    dezod = add_to_trolley("dezod_walk1.png", {80, 100});
    trolley_cover = add_to_trolley("trolly5.png", {65, 45});
    rear_tyre = add_to_trolley("tyr_15.png", {30, 10});
    front_tyre = add_to_trolley("tyr_15.png", {90, 10});
    trolley_body = trolley->set_body(
        {.shape = Box{trolley->content_size()}, .material = kLevelMaterial, .dynamic = true});
    walk_action = trolley->run(endless(move_by({70, 0}, 1s)));
}

// `at` is in the points of the trolley's picture.
Sprite* Level5::add_to_trolley(const std::string& file, Vec2 at) {
    // The trolley owns the part from here on; the returned pointer is only borrowed.
    Sprite* part = trolley->add(std::make_unique<Sprite>(file));
    part->position = at;
    return part;
}

void Level5::check() {
    // Without unloaded, a trolley still touching the marker would put out a new snail at every
    // step.
    if (!unloaded && meets(*trolley, *unload_marker)) {
        unload();
    }
    if (at_right_edge()) {
        dezod->stop_actions();
        level_complete();
    } else if (has_fallen(*trolley)) {
        game_over();
    }
}

void Level5::unload() {
    unloaded = true;
    // The passenger must go before add_walking_dezod puts a new snail in dezod, or this call would
    // remove the wrong one.
    dezod->remove();
    in_shell = false;
    // The trolley drives on by itself.
    walk_action = {};
    add_walking_dezod({833, 320});
}

void Level5::handle_taps() {
    tap_restart();
    if (pressed(*left_gate_button, "slider.mp3") && !left_gate_raised) {
        left_gate_raised = true;
        send(*left_gate, {152, 680}, 1s);
    }
    if (pressed(*tilt_button_plus)) {
        // The turns add up: three presses here and one on the minus button leave the plank 20
        // degrees from its start.
        tilt_plank->run(rotate_by(10, 0.5s));
    }
    if (pressed(*tilt_button_minus)) {
        tilt_plank->run(rotate_by(-10, 0.5s));
    }
    if (pressed(*right_gate_button, "slider.mp3") && !right_gate_raised) {
        right_gate_raised = true;
        send(*right_gate, {936, 645}, 1s);
    }
    tap_speed();
    // build sets in_shell by hand for the ride, so tap_shell must not act on it until unload has
    // cleared it.
    if (unloaded) {
        tap_shell();
    }
}

}  // namespace tovel
