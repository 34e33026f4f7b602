#pragma once

#include "engine/particles.h"
#include "levels/puzzle.h"

namespace tovel {

// The snail trips a button that slowly bridges a dangerous gap. Two turntables then lead it down in a zigzag.
class Level2 final : public Level<Level2> {
public:
    Level2();

private:
    void build() override;
    void handle_taps() override;
    void check();
    void btn_push();
    void add_ledges();

    Particles* sparkles = nullptr;
    Sprite* background = nullptr;
    Sprite* foreground = nullptr;
    Sprite* plank = nullptr;
    Sprite* pull_button = nullptr;
    Sprite* upper_turntable = nullptr;
    Sprite* upper_turn_button = nullptr;
    Sprite* lower_turntable = nullptr;
    Sprite* lower_turn_button = nullptr;
    Sprite* upper_turntable_marker = nullptr;
    Sprite* lower_turntable_marker = nullptr;
    Sprite* pull_marker = nullptr;
    Sprite* fail_marker = nullptr;
    Node* bridge_platform = nullptr;
    // Each holds from the turntable's marker on, until the snail faces the other way.
    bool upper_turntable_reached = false;
    bool lower_turntable_reached = false;
};

}  // namespace tovel
