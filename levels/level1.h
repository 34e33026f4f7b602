#pragma once

#include "levels/puzzle.h"

namespace tovel {

// A rope bars the way until it is pulled up; then a spring throws the snail up to the exit. It cannot be
// lost.
class Level1 final : public Level<Level1> {
public:
    Level1();

private:
    void build() override;
    void handle_taps() override;
    void touch_ended() override;
    void check();
    void add_ledges();

    Sprite* background = nullptr;
    Sprite* foreground = nullptr;
    Sprite* sun = nullptr;
    Sprite* exit_ledge = nullptr;
    Sprite* rope_barrier = nullptr;
    Sprite* rope_button = nullptr;
    Sprite* dezod_spring = nullptr;
    Sprite* spring_button = nullptr;
    Body* rope_body = nullptr;
    Body* spring_ledge_body = nullptr;
    // Whether the snail has met the spring since the last touch ended.
    bool on_spring = false;
};

}  // namespace tovel
