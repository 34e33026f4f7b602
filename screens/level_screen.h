#pragma once

#include <array>

#include "app/progress.h"
#include "frame/design_layer.h"

namespace tovel {

// The level-select scene: a grid of numbered buttons, with a lock on each level that is not open yet.
class Level_screen final : public Screen<Level_screen> {
public:
    Level_screen();

private:
    void build() override;
    void handle_taps() override;

    Sprite* background = nullptr;
    Sprite* home_button = nullptr;
    std::array<Sprite*, kLevelCount> level_button{};
    std::array<Sprite*, kLevelCount> level_lock{};
};

}  // namespace tovel
