#pragma once

#include "levels/puzzle.h"

namespace tovel {

// Stairs wait at the bottom of a gap. The snail must ride them up: the low road loses.
class Level3 final : public Level<Level3> {
public:
    Level3();

private:
    void build() override;
    void handle_taps() override;
    void check();

    Sprite* background = nullptr;
    Sprite* foreground = nullptr;
    Sprite* stairs = nullptr;
    Sprite* lift_button = nullptr;
    Sprite* exit_marker = nullptr;
    Body* stairs_body = nullptr;
    bool lift_used = false;
    bool exit_marker_passed = false;
};

}  // namespace tovel
