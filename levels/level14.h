#pragma once

#include <array>
#include <vector>

#include "levels/puzzle.h"

namespace tovel {

// Two pairs of lifts, a green and a red, carry the snail over four walls and under a fifth. Each press sends
// one lift of a pair up and the other down.
class Level14 final : public Level<Level14> {
public:
    Level14();

private:
    void build() override;
    void handle_taps() override;
    void check();

    struct Lift {
        double x = 0;
        // The picture's height at the start, after an odd press and after an even one.
        double start_y = 0;
        double odd_y = 0;
        double even_y = 0;
        Sprite* picture = nullptr;
    };

    struct LiftPair {
        std::array<Lift, 2> lift_pair;
        Seconds travel_time;
        Sprite* lift_button = nullptr;
        // Whether the button has been pressed an odd number of times.
        bool lift_pair_state = false;
    };

    void add_ledges();
    void add_lifts(LiftPair& pair, const std::string& file, double deck_height);
    void tap_lift_button(LiftPair& pair);

    Sprite* background = nullptr;
    Sprite* scenery = nullptr;
    Sprite* foreground = nullptr;
    std::vector<Body*> lift_bodies;
    LiftPair green{.lift_pair = {{{250, 365, 460, 300}, {645, 572, 375, 600}}}, .travel_time = 3s};
    LiftPair red{.lift_pair = {{{445, 675, 480, 620}, {843, 390, 720, 390}}}, .travel_time = 5s};
};

}  // namespace tovel
