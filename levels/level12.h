#pragma once

#include <array>
#include <vector>

#include "levels/puzzle.h"

namespace tovel {

// Two planks turn without end, each stopping only while its button is held. The speed buttons do nothing.
class Level12 final : public Level<Level12> {
public:
    Level12();

private:
    void build() override;
    void handle_taps() override;
    void touch_ended() override;
    void check();

    struct Plank {
        Vec2 centre;
        Vec2 button_point;
        // In degrees every tenth of a second.
        double turn = 0;
        Sprite* turning_plank = nullptr;
        Sprite* plank_cap = nullptr;
        Sprite* plank_button = nullptr;
        ActionHandle plank_turn{};
        bool plank_held = false;
    };

    static void set_turning(Plank& plank);
    void add_planks();

    Sprite* background = nullptr;
    Sprite* scenery = nullptr;
    Sprite* grass = nullptr;
    std::vector<Body*> turning_plank_bodies;
    std::array<Plank, 2> planks{{
        {.centre = {375, 453}, .button_point = {434, 203}, .turn = 2},
        {.centre = {678, 453}, .button_point = {605, 203}, .turn = 4},
    }};
};

}  // namespace tovel
