#pragma once

#include <array>

#include "levels/puzzle.h"

namespace tovel {

// A trapdoor drops eleven planks into a chasm, where they stand on end and their tops make a bridge.
class Level4 final : public Level<Level4> {
public:
    Level4();

private:
    void build() override;
    void handle_taps() override;
    void check();
    void add_planks();

    static constexpr std::size_t kPlankCount = 11;

    Sprite* background = nullptr;
    Sprite* foreground = nullptr;
    Sprite* trapdoor_left = nullptr;
    Sprite* trapdoor_right = nullptr;
    Sprite* trapdoor_button = nullptr;
    Body* trapdoor_left_body = nullptr;
    Body* trapdoor_right_body = nullptr;
    std::array<Sprite*, kPlankCount> falling_planks{};
    std::array<Body*, kPlankCount> plank_bodies{};
    Node* catch_floor = nullptr;
};

}  // namespace tovel
