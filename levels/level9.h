#pragma once

#include <array>

#include "levels/puzzle.h"

namespace tovel {

// Four gaps, and four buttons in a jumbled order. Each pushes a stone over its gap while it is held.
class Level9 final : public Level<Level9> {
public:
    Level9();

private:
    void build() override;
    void handle_taps() override;
    void touch_ended() override;
    void check();

    struct PushStone {
        Vec2 home;
        Vec2 pushed;
        Sprite* push_stone = nullptr;
        Body* push_stone_body = nullptr;
        ActionHandle push_action{};
        bool stone_pushed = false;
    };

    void tap_hold_button(const Sprite& button, PushStone& stone);

    Sprite* background = nullptr;
    Sprite* foreground = nullptr;
    Sprite* hold_button_red = nullptr;
    Sprite* hold_button_blue = nullptr;
    Sprite* hold_button_green = nullptr;
    Sprite* hold_button_pink = nullptr;
    std::array<PushStone, 4> stones{{
        {.home = {319, 375}, .pushed = {230, 375}},
        {.home = {535, 375}, .pushed = {450, 375}},
        {.home = {748, 375}, .pushed = {660, 375}},
        {.home = {960, 375}, .pushed = {878, 375}},
    }};
};

}  // namespace tovel
