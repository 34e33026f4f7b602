#pragma once

#include "levels/puzzle.h"

namespace tovel {

// In its shell the snail slides into a pit, which lowers a drawbridge. Two springs bring it back up, and the
// drawbridge then serves as a catapult to the exit.
class Level19 final : public Level<Level19> {
public:
    Level19();

private:
    void build() override;
    void handle_taps() override;
    void touch_ended() override;
    void update1();
    void add_ledges();
    void add_pipes();
    void fire_vertical_spring();
    void fire_horizontal_spring();
    void fire_catapult();

    Sprite* background = nullptr;
    Sprite* plank = nullptr;
    Sprite* catapult_button = nullptr;
    Sprite* vertical_spring = nullptr;
    Sprite* horizontal_spring = nullptr;
    Sprite* vertical_spring_button = nullptr;
    Sprite* horizontal_spring_button = nullptr;
    Sprite* catapult_marker = nullptr;
    Sprite* exit_marker = nullptr;
    Body* vertical_spring_body = nullptr;
    Body* exit_ramp_body = nullptr;
    Node* bridge_platform = nullptr;
    bool bridge_lowered = false;
    bool spring_used = false;
    bool exit_marker_passed = false;
    // Whether the snail has met the vertical spring since the last touch ended.
    bool on_spring = false;
};

}  // namespace tovel
