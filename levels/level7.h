#pragma once

#include "levels/puzzle.h"
#include "levels/slider_grip.h"

namespace tovel {

// The snail drops in from above, is turned round, and needs a slider dragged over a pit to leave on the left.
class Level7 final : public Level<Level7> {
public:
    Level7();

private:
    void build() override;
    void handle_taps() override;
    void handle_drag() override;
    void touch_ended() override;
    void check();

    Sprite* background = nullptr;
    Sprite* foreground = nullptr;
    Sprite* turntable = nullptr;
    Sprite* turn_button = nullptr;
    Sprite* turntable_marker = nullptr;
    Sprite* drag_slider = nullptr;
    Body* drag_slider_body = nullptr;
    Node* screen_bounds = nullptr;
    SliderGrip grip;
    bool turntable_reached = false;
};

}  // namespace tovel
