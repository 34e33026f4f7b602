#pragma once

#include <array>

#include "levels/puzzle.h"

namespace tovel {

// A crate blocks the bridge, and each one that is dropped through it is followed by another. A sliding shelf
// must catch the next.
class Level15 final : public Level<Level15> {
public:
    Level15();

private:
    void build() override;
    void handle_taps() override;
    void check();

    Sprite* background = nullptr;
    Sprite* foreground = nullptr;
    // The left half and the right.
    std::array<Sprite*, 2> split_bridge{};
    std::array<Body*, 2> split_bridge_bodies{};
    Sprite* bridge_button = nullptr;
    Sprite* drop_shelf = nullptr;
    Sprite* shape_picture = nullptr;
    Sprite* shelf_button = nullptr;
    // The crate that was made last.
    Sprite* crate = nullptr;
    Body* crate_body = nullptr;
    Body* drop_shelf_body = nullptr;
    bool bridge_open = false;
    bool shelf_moved = false;
};

}  // namespace tovel
