#pragma once

#include "levels/puzzle.h"

namespace tovel {

// Stairs lift the snail to a plank, which two buttons tilt in steps to let it down on the other side.
class Level13 final : public Level<Level13> {
public:
    Level13();

private:
    void build() override;
    void handle_taps() override;
    void check();

    Sprite* background = nullptr;
    Sprite* sun = nullptr;
    Sprite* grass = nullptr;
    Sprite* stairs = nullptr;
    Sprite* lift_button = nullptr;
    Sprite* tilt_button_plus = nullptr;
    Sprite* tilt_button_minus = nullptr;
    Sprite* tilt_plank = nullptr;
    Sprite* pivot = nullptr;
    Body* stairs_body = nullptr;
    Body* tilt_plank_body = nullptr;
};

}  // namespace tovel
