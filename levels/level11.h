#pragma once

#include <array>
#include <vector>

#include "levels/puzzle.h"
#include "levels/slider_grip.h"

namespace tovel {

// A claw must lift a block out of the way, and a shield be dragged along over the snail through a rain of
// fire.
class Level11 final : public Level<Level11> {
public:
    // Where the eight drops of a wave start. Those that are given no place start at the bottom left corner.
    using Wave = std::array<Vec2, 8>;

    Level11();

private:
    void build() override;
    void handle_taps() override;
    void handle_drag() override;
    void touch_ended() override;
    bool onContactBegan(const Contact& contact) override;
    void check();
    void tap_claw();
    void add_drops(const Wave& wave);
    void remove_spent_drops();

    Sprite* background = nullptr;
    Sprite* foreground = nullptr;
    Sprite* sun = nullptr;
    Sprite* bolt = nullptr;
    Sprite* claw_rope = nullptr;
    Sprite* stone_block = nullptr;
    Sprite* hook_left = nullptr;
    Sprite* hook_right = nullptr;
    Sprite* drag_slider = nullptr;
    Sprite* claw_close_button = nullptr;
    Sprite* claw_lower_button = nullptr;
    Sprite* claw_lift_button = nullptr;
    Body* stone_block_body = nullptr;
    Body* drag_slider_body = nullptr;
    Node* ground = nullptr;
    // Every drop that is still in the level, the oldest first.
    std::vector<Sprite*> fire_drop;
    // The bodies of the latest wave.
    std::vector<Body*> fire_drop_body;
    SliderGrip grip;
    bool claw_closed = false;
    bool claw_lowered = false;
    bool contact_lost = false;
};

}  // namespace tovel
