/*
 * Runs a stage where waves of fire drops fall on the way to the exit, while the player works a
 * claw and a sliding shield. check runs once a second: it clears old drops, starts a new wave and
 * looks for the snail at the right edge. A drop that touches the snail outside its shell ends the
 * game through onContactBegan. The claw's steps count only in their order, and closing it also
 * lets the slider travel farther, through claw_closed.
 */
#include "levels/level11.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime.h"

namespace tovel {
namespace {

// onContactBegan tells snail and drop apart by their whole masks, which differ only in collision,
// so the two must stay unequal.
constexpr Masks kDezodMasks{.collision = 1, .contact_test = 1};
constexpr Masks kDropMasks{.collision = 2, .contact_test = 1};

// The drops are mere points, and too fast by the time they reach the thin ground to be stopped by it.
constexpr BodyPlan kDropBody{.shape = Circle{0.00001},
                             .material = kDezodMaterial,
                             .dynamic = true,
                             .rotates = false,
                             .masks = kDropMasks};

// Each wave has eight places. An empty one is the origin, and add_drops does not skip it, so the
// first wave starts three drops high up and five in the corner.
constexpr std::array<Level11::Wave, 3> kWaves{{
    {{{530, 635}, {}, {}, {700, 635}, {}, {}, {840, 635}, {}}},
    {{{}, {600, 635}, {}, {}, {512, 635}, {780, 635}, {}, {}}},
    {{{}, {}, {660, 635}, {}, {}, {}, {}, {555, 635}}},
}};

}  // namespace

// Only the shell protects from fire: its body has no masks.
Level11::Level11()
    : Screen(11, {.first_body = {.masks = kDezodMasks},
                  .walking_body = {.masks = kDezodMasks},
                  .speed_tap_in_shell = SpeedTapInShell::Walks,
                  .logs_speed = true}) {}

void Level11::build() {
    ground = add_ledge({900, 1}, {470, 134});
    add_ledge({150, 1}, {980, 135});
    background = add_scenery("level1_bg.png");
    foreground = add_scenery("level11_bg.png");
    sun = add_picture("sun.png", {80, 660});
    hook_left = add_picture("hook_1.png", {356, 515}, {.anchor = kTop, .rotation = 25});
    hook_right = add_picture("hook_2.png", {402, 515}, {.anchor = kTop, .rotation = -25});
    claw_rope = add_picture("rope11.png", {380, 660});
    bolt = add_picture("Bolt_use.png", {270, 658});
    stone_block = add_picture("ston11.png", {380, 248});
    stone_block_body = add_box(*stone_block, {50, 200});
    drag_slider = add_picture("level11_slider.png", {192, 271});
    drag_slider_body = add_solid(*drag_slider);
    claw_close_button = add_picture("btn11.png", {183, 570});
    claw_lower_button = add_picture("btn11.png", {250, 570});
    claw_lift_button = add_picture("btn11.png", {310, 568});
    add_walking_dezod({10, 175});
    entry_pipe = add_pipe({-100, 190});
    exit_pipe = add_pipe({1100, 178});
    add_speed_buttons();
    add_drops({});
    add_restart_button();
    call_every(1s, &Level11::check);
}

void Level11::check() {
    remove_spent_drops();
    add_drops(kWaves.at(static_cast<std::size_t>(random_int(1, 3) - 1)));
    if (at_right_edge()) {
        level_complete();
    }
}

void Level11::add_drops(const Wave& wave) {
    // Bodies are listed for the newest wave alone, while fire_drop gathers the drops of all waves
    // until they are removed.
    fire_drop_body.clear();
    for (const Vec2 start : wave) {
        fire_drop.push_back(add_picture("fire_drop.png", start));
        fire_drop_body.push_back(fire_drop.back()->set_body(kDropBody));
    }
}

// However long the player waits, the drops must not pile up: neither below the screen, nor on a parked
// shield, where a drop that has come to lie on another can stand for both.
void Level11::remove_spent_drops() {
    std::vector<Sprite*> kept;
    for (Sprite* drop : fire_drop) {
        // Drops 0.3 apart both ways are 0.42 from each other and count as one; at 0.4 both ways,
        // which is 0.57, both stay.
        const auto coincides = [drop](const Sprite* other) {
            const Vec2 apart = drop->position - other->position;
            return std::hypot(apart.x, apart.y) < 0.5;
        };
        if (drop->bounding_box().max.y < 0 || std::ranges::any_of(kept, coincides)) {
            drop->remove();
        } else {
            kept.push_back(drop);
        }
    }
    fire_drop = std::move(kept);
}

bool Level11::onContactBegan(const Contact& contact) {
    const auto is_between = [&](const Masks& a, const Masks& b) {
        return contact.a.plan.masks == a && contact.b.plan.masks == b;
    };
    // A contact can name the two bodies in either order, and contact_lost keeps a second drop from
    // ending the game again.
    if (!contact_lost && (is_between(kDezodMasks, kDropMasks) || is_between(kDropMasks, kDezodMasks))) {
        dezod->stop_actions();
        game_over();
        contact_lost = true;
    }
    return true;
}

void Level11::handle_taps() {
    tap_restart();
    tap_speed();
    tap_shell();
    tap_claw();
    if (touched(*drag_slider)) {
        grip.grab(touch_point);
    }
}

// Lower, close, lift. Each step counts from its tap, without waiting for the claw.
void Level11::tap_claw() {
    if (pressed(*claw_lower_button, "slider.mp3") && !claw_closed) {
        send(*claw_rope, {380, 560}, 1s);
        send(*hook_left, {356, 413}, 1s);
        send(*hook_right, {404, 413}, 1s);
        claw_lowered = true;
    }
    if (pressed(*claw_close_button) && claw_lowered) {
        // Each hook swings 10 degrees about its top, where it is anchored.
        hook_left->run(rotate_to(15, 1s));
        hook_right->run(rotate_to(-15, 1s));
        claw_closed = true;
    }
    if (pressed(*claw_lift_button, "slider.mp3") && claw_closed) {
        send(*claw_rope, {380, 710}, 1s);
        send(*hook_left, {356, 565}, 1s);
        send(*hook_right, {404, 565}, 1s);
        // The stone rises 152, from 248 to 400, just as the hooks do from 413 to 565, so it seems
        // to hang from them.
        send(*stone_block, {380, 400}, 1s);
    }
}

void Level11::handle_drag() {
    // Until the claw is closed the slider stops at 270, short of the stone at 380; after that it
    // may go to 770.
    grip.drag(*drag_slider, touch_point, 200 * scale_x, (claw_closed ? 770 : 270) * scale_x);
}

void Level11::touch_ended() {
    grip.release();
}

}  // namespace tovel
