#pragma once

#include "levels/puzzle.h"

namespace tovel {

// The snail rides a trolley under a gate and over a tilting plank, climbs out, and walks under a second gate.
class Level5 final : public Level<Level5> {
public:
    Level5();

private:
    void build() override;
    void handle_taps() override;
    void check();
    void add_ledges();
    void add_trolley();
    Sprite* add_to_trolley(const std::string& file, Vec2 at);
    void unload();

    Sprite* background = nullptr;
    Sprite* left_guide = nullptr;
    Sprite* left_gate = nullptr;
    Sprite* tilt_plank = nullptr;
    Sprite* right_guide = nullptr;
    Sprite* right_gate = nullptr;
    Sprite* left_gate_button = nullptr;
    Sprite* tilt_button_plus = nullptr;
    Sprite* tilt_button_minus = nullptr;
    Sprite* right_gate_button = nullptr;
    Sprite* trolley = nullptr;
    Sprite* trolley_cover = nullptr;
    Sprite* rear_tyre = nullptr;
    Sprite* front_tyre = nullptr;
    Sprite* unload_marker = nullptr;
    Body* left_gate_body = nullptr;
    Body* tilt_plank_body = nullptr;
    Body* right_gate_body = nullptr;
    Body* trolley_body = nullptr;
    bool unloaded = false;
    bool left_gate_raised = false;
    bool right_gate_raised = false;
};

}  // namespace tovel
