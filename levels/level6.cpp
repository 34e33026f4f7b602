/*
 * Takes a stone through a chain of one-time events, each guarded by a flag. The trapdoor button
 * drops the stone, check notes when it reaches the spring, the spring button then throws it, and
 * its contact with pull_button lifts the stopper off the shelf. The snail's own road has just one
 * test, the right edge.
 */
#include "levels/level6.h"

namespace tovel {

Level6::Level6() : Screen(6, {.silent_shell = true, .silent_completion = true}) {}

void Level6::build() {
    add_ledge({350, 1}, {865, 145});
    add_ledge({150, 1}, {84, 185});
    shelf = add_ledge({1024, 1}, {512, 568});
    background = add_scenery("sky6.png");
    stopper = add_picture("stop_slide6.png", {550, 750});
    stopper_body = add_solid(*stopper);
    ramp = add_picture("wood_slider6.png", {707, 107}, {.anchor = kFoot, .rotation = -60});
    foreground = add_scenery("level6bg.png");
    trapdoor_left = add_picture("slider6_1.png", {800, 425});
    trapdoor_right = add_picture("slider6_2.png", {880, 425});
    trapdoor_left_body = add_solid(*trapdoor_left);
    trapdoor_right_body = add_solid(*trapdoor_right);
    pull_button = add_picture("btn_pull.png", {84, 195});
    stone = add_picture("stone6.png", {838, 480});
    give_stone_its_body();
    stone_spring = add_picture("spring6_1.png", {900, 210});
    trapdoor_button = add_picture("vbtn15.png", {905, 490});
    add_walking_dezod({36, 618}, 1);
    entry_pipe = add_pipe({-80, 619}, {.z = 1});
    exit_pipe = add_pipe({1150, 619}, {.z = 1});
    add_speed_buttons();
    rope_picture = add_picture("rope6.png", {687, 257});
    add_restart_button();
    spring_button = add_picture("red_btn1.png", {960, 105});
    spring_marker = add_marker("red_btn1.png", {850, 130});
    call_every_step(&Level6::check);
}

// The stone may roll only once the trapdoor is open. Before that, the seam between the halves would set it
// creeping off the trapdoor while the player thinks.
void Level6::give_stone_its_body() {
    // Runs in build with rotation off and again when the trapdoor opens, with it on. stone_body
    // takes the result each time, so it refers to the latest body.
    stone_body = stone->set_body({.shape = Circle{stone->content_size().width / 2},
                                  .material = kLevelMaterial,
                                  .dynamic = true,
                                  .rotates = trapdoor_opened});
}

void Level6::check() {
    // Acts on the first contact only, as the stone may stay on the button.
    if (!pull_pressed && meets(*stone, *pull_button)) {
        pull_pressed = true;
        pull_button->show("btn_push.png");
        send(*stopper, {550, 900}, 1s);
    }
    if (at_right_edge()) {
        dezod->stop_actions();
        level_complete();
    }
    // The mark stays set even if the stone rolls off the marker again.
    stone_at_spring |= meets(*stone, *spring_marker);
}

void Level6::handle_taps() {
    if (pressed(*spring_button) && stone_at_spring && !spring_fired) {
        throw_stone();
    }
    tap_restart();
    if (pressed(*trapdoor_button) && !trapdoor_opened) {
        trapdoor_opened = true;
        // trapdoor_opened must already be true here, as the new body takes its rotation setting
        // from it.
        give_stone_its_body();
        send(*trapdoor_left, {750, 425}, 0.5s);
        send(*trapdoor_right, {935, 425}, 0.5s);
    }
    tap_speed();
    tap_shell();
}

// The ramp has no body: the two moves take the stone along it.
void Level6::throw_stone() {
    spring_fired = true;
    // The last point is 240 above pull_button, at y 435 against 195, so the stone falls the rest
    // of the way onto it.
    stone->run(sequence(move_to(design({698, 180}), 0.3s), move_to(design({530, 271}), 0.2s),
                        jump_to(design({115, 435}), 0.7s, 100)));
    stone_spring->run(flick("spring6_%d.png", 0.1s));
}

}  // namespace tovel
