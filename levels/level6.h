#pragma once

#include "levels/puzzle.h"

namespace tovel {

// A stopper bars the snail's shelf. Below it, a stone must be dropped to a spring and shot onto the button
// that lifts the stopper. It cannot be lost.
class Level6 final : public Level<Level6> {
public:
    Level6();

private:
    void build() override;
    void handle_taps() override;
    void check();
    void give_stone_its_body();
    void throw_stone();

    Sprite* background = nullptr;
    Sprite* foreground = nullptr;
    Sprite* trapdoor_left = nullptr;
    Sprite* trapdoor_right = nullptr;
    Sprite* stone = nullptr;
    Sprite* ramp = nullptr;
    Sprite* stopper = nullptr;
    Sprite* stone_spring = nullptr;
    Sprite* pull_button = nullptr;
    Sprite* trapdoor_button = nullptr;
    Sprite* rope_picture = nullptr;
    Sprite* spring_button = nullptr;
    Sprite* spring_marker = nullptr;
    Node* shelf = nullptr;
    Body* trapdoor_left_body = nullptr;
    Body* trapdoor_right_body = nullptr;
    Body* stone_body = nullptr;
    Body* stopper_body = nullptr;
    bool pull_pressed = false;
    bool trapdoor_opened = false;
    bool stone_at_spring = false;
    bool spring_fired = false;
};

}  // namespace tovel
