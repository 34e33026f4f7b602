/*
 * Drops a crate on a two-part bridge and lets the player open the bridge or slide a shelf under
 * the drop point. handle_taps() flips a flag for each button and picks the target from it. check()
 * replaces a crate that has fallen to the bottom, so no new one comes while the last rests higher
 * up.
 */
#include "levels/level15.h"

namespace tovel {
namespace {

// Above the seam of the closed bridge, whose halves are centred at 483 and 650, with the middle at
// 566.5.
constexpr Vec2 kDropPoint{566, 800};

BodyPlan crate_plan(Size size, std::optional<double> mass = {}) {
    return {.shape = Box{size}, .material = {.density = 1}, .dynamic = true, .rotates = false, .mass = mass};
}

}  // namespace

Level15::Level15()
    : Screen(15, {.first_body = {.material = kLevelMaterial, .offset = {0, 3}},
                  .walking_body = {.offset = {0, 3}},
                  .logs_speed = true}) {}

void Level15::build() {
    add_ledge({350, 1}, {200, 130});
    add_ledge({300, 1}, {880, 130});
    background = add_scenery("level1_bg.png");
    split_bridge = {add_picture("slider15.png", {483, 115}), add_picture("slider15.png", {650, 115})};
    split_bridge_bodies = {add_platform(*split_bridge[0], {.thickness = 20}),
                           add_platform(*split_bridge[1], {.thickness = 20})};
    foreground = add_scenery("level15_bg.png");
    bridge_button = add_picture("hbtn15.png", {830, 60});
    drop_shelf = add_picture("wood_slider.png", {605, 550});
    // The solid part is 180 wide and centred 290 left of the picture. It spans 225 to 405 at
    // first, and 470 to 650 once the shelf is at 850, which puts it under the crates falling at
    // 566.
    drop_shelf_body = add_box(*drop_shelf, {180, 25}, {-290, 0});
    shape_picture = add_picture("Shape15.png", {945, 512});
    shelf_button = add_picture("hbtn15.png", {915, 472});
    crate = add_picture("tntbox.png", kDropPoint);
    // Only this first crate is given a mass and a height of its own. The replacements use the
    // whole picture size.
    crate_body = crate->set_body(crate_plan({crate->content_size().width, 84 * scale_y}, 1e8));
    add_walking_dezod({66, 177});
    entry_pipe = add_pipe({-135, 187});
    exit_pipe = add_pipe({1155, 185});
    add_speed_buttons();
    call_every_step(&Level15::check);
    add_restart_button({970, 45});
}

void Level15::check() {
    if (crate->position.y <= 0) {
        crate = add_picture("tntbox.png", kDropPoint);
        crate_body = crate->set_body(crate_plan(crate->content_size()));
    }
    check_fall_and_exit(130);
}

void Level15::handle_taps() {
    tap_restart();
    tap_speed();
    tap_shell();
    if (pressed(*bridge_button, "slider.mp3")) {
        bridge_open = !bridge_open;
        send(*split_bridge[0], bridge_open ? Vec2{320, 115} : Vec2{483, 115}, 0.5s);
        send(*split_bridge[1], bridge_open ? Vec2{820, 115} : Vec2{650, 115}, 0.5s);
    }
    if (pressed(*shelf_button, "slider.mp3")) {
        shelf_moved = !shelf_moved;
        send(*drop_shelf, shelf_moved ? Vec2{850, 550} : Vec2{605, 550}, 1s);
    }
}

}  // namespace tovel
