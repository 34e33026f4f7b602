#pragma once

#include <array>

#include "levels/puzzle.h"

namespace tovel {

// Three spouts spit fire on the road. A lid, which slides on while a button is held, blocks one at a time.
class Level17 final : public Level<Level17> {
public:
    Level17();

private:
    void build() override;
    void handle_taps() override;
    void touch_ended() override;
    void check();
    void parti();

    struct FireSpout {
        Vec2 mouth;
        Vec2 marker_point;
        Sprite* spout_marker = nullptr;
        // The unseen part of the newest burst, which is what hurts.
        Sprite* hazard_drop = nullptr;
        bool spout_blocked = false;
    };

    void block_only(const FireSpout& blocked);
    void stop_lid();

    Sprite* background = nullptr;
    Sprite* shape_picture = nullptr;
    Sprite* push_slider = nullptr;
    Sprite* hold_button = nullptr;
    Sprite* slider_end_marker = nullptr;
    std::array<FireSpout, 3> fire_spout{{
        {.mouth = {283, 455}, .marker_point = {315, 402}},
        {.mouth = {520, 455}, .marker_point = {490, 402}},
        {.mouth = {750, 455}, .marker_point = {720, 402}},
    }};
};

}  // namespace tovel
