#pragma once

#include "levels/puzzle.h"

namespace tovel {

// A lift and a tipping pole lead to the upper exit, which only brings the snail back out at the bottom. The
// lower exit is the true one.
class Level16 final : public Level<Level16> {
public:
    Level16();

private:
    void build() override;
    void handle_taps() override;
    void check();
    void update_oc();

    Sprite* background = nullptr;
    Sprite* plank = nullptr;
    Sprite* plank_cap = nullptr;
    Sprite* tip_button = nullptr;
    Sprite* lift = nullptr;
    Sprite* lift_button = nullptr;
    Sprite* upper_right_pipe = nullptr;
    Sprite* lower_right_pipe = nullptr;
    Body* lift_body = nullptr;
    Node* plank_wall = nullptr;
    Node* rising_floor = nullptr;
    bool first_exit_passed = false;
    bool lift_used = false;
};

}  // namespace tovel
