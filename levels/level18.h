#pragma once

#include <vector>

#include "levels/puzzle.h"

namespace tovel {

// Along the lower floor to a turntable, back onto a lift, and along the upper floor to the exit on the left.
// Each floor has a gap for a sliding bridge.
class Level18 final : public Level<Level18> {
public:
    Level18();

private:
    void build() override;
    void handle_taps() override;
    void check();

    struct Bridge {
        Sprite* sliding_bridge = nullptr;
        Sprite* bridge_button = nullptr;
    };

    Bridge add_bridge(Vec2 at);

    Sprite* background = nullptr;
    Sprite* scenery = nullptr;
    Sprite* foreground = nullptr;
    Sprite* upper_floor = nullptr;
    Sprite* lift = nullptr;
    Sprite* lift_button = nullptr;
    Sprite* turntable = nullptr;
    Sprite* turntable_marker = nullptr;
    Sprite* turn_button = nullptr;
    Sprite* exit_marker = nullptr;
    Body* upper_floor_body = nullptr;
    Body* lift_body = nullptr;
    std::vector<Body*> sliding_bridge_bodies;
    Bridge lower;
    Bridge upper;
    bool turntable_reached = false;
    bool exit_marker_passed = false;
};

}  // namespace tovel
