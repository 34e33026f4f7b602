#pragma once

#include "levels/puzzle.h"
#include "levels/slider_grip.h"

namespace tovel {

// The stone bridge leads to a dead end. It must be slid away, and a platform dragged under the falling snail.
class Level8 final : public Level<Level8> {
public:
    Level8();

private:
    void build() override;
    void handle_taps() override;
    void handle_drag() override;
    void touch_ended() override;
    void check();

    Sprite* background = nullptr;
    Sprite* foreground = nullptr;
    Sprite* drag_slider = nullptr;
    Sprite* sliding_stone = nullptr;
    Sprite* stone_button = nullptr;
    Body* sliding_stone_body = nullptr;
    Body* drag_slider_body = nullptr;
    SliderGrip grip;
    bool stone_moved = false;
};

}  // namespace tovel
