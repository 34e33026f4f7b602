#pragma once

#include "levels/puzzle.h"

namespace tovel {

// A battery must get into the pit to raise the rope, and a catapult throws the snail across to it.
class Level10 final : public Level<Level10> {
public:
    Level10();

private:
    void build() override;
    void handle_taps() override;
    void check();
    void rope_c();
    void add_battery_on_trapdoor();
    void raise_catapult();
    void lower_catapult();

    Sprite* background = nullptr;
    Sprite* foreground = nullptr;
    Sprite* side_area = nullptr;
    Sprite* trapdoor_left = nullptr;
    Sprite* trapdoor_right = nullptr;
    Sprite* battery = nullptr;
    Sprite* trapdoor_button = nullptr;
    Sprite* rope_barrier = nullptr;
    Sprite* rope_marker = nullptr;
    Sprite* catapult_marker = nullptr;
    Sprite* plank = nullptr;
    Sprite* catapult_button = nullptr;
    Body* trapdoor_left_body = nullptr;
    Body* trapdoor_right_body = nullptr;
    Body* battery_body = nullptr;
    Body* rope_body = nullptr;
    Node* bridge_platform = nullptr;
    bool plank_raised = false;
    // Whatever has met the catapult's marker is thrown by the next raise, from wherever it is by then.
    bool dezod_on_launcher = false;
    bool battery_on_launcher = false;
};

}  // namespace tovel
