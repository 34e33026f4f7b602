#pragma once

#include "frame/design_layer.h"

namespace tovel {

// The title scene: its pictures fly in and sway, the music starts, and two buttons offer play and silence.
class HelloWorld final : public Screen<HelloWorld> {
    void build() override;
    void handle_taps() override;

    void fly_in();
    void anim();
    void level_select();

    Sprite* title_background = nullptr;
    Sprite* title_ground = nullptr;
    Sprite* title_sun = nullptr;
    Sprite* title_board = nullptr;
    Sprite* title_stair_left = nullptr;
    Sprite* title_stair_right = nullptr;
    Sprite* title_dezod = nullptr;
    Sprite* dezod_text = nullptr;
    Sprite* tovel_text = nullptr;
    Sprite* play_button = nullptr;
    Sprite* more_picture = nullptr;
    Sprite* sound_button = nullptr;
    Sprite* title_chain1 = nullptr;
    Sprite* title_chain2 = nullptr;
    Sprite* title_pipe = nullptr;
};

}  // namespace tovel
