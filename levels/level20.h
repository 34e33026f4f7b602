#pragma once

#include "levels/puzzle.h"

namespace tovel {

// The snail must push two batteries into their holders, the red to the left and the green to the right, to
// power the lift to the last exit.
class Level20 final : public Level<Level20> {
public:
    Level20();

private:
    void build() override;
    void handle_taps() override;
    void touch_ended() override;
    void check();
    void add_ledges();
    void add_mechanisms();
    void add_batteries();
    void check_batteries();
    void open_trapdoor();
    void turn(Sprite& turntable, Facing facing, bool reached);

    Sprite* background = nullptr;
    Sprite* trapdoor_left = nullptr;
    Sprite* trapdoor_right = nullptr;
    Sprite* trapdoor_button = nullptr;
    Sprite* wire = nullptr;
    Sprite* green_battery_holder = nullptr;
    Sprite* red_battery_holder = nullptr;
    Sprite* green_battery = nullptr;
    Sprite* red_battery = nullptr;
    Sprite* left_turntable = nullptr;
    Sprite* right_turntable = nullptr;
    Sprite* left_turn_button = nullptr;
    Sprite* right_turn_button = nullptr;
    Sprite* left_turntable_marker = nullptr;
    Sprite* right_turntable_marker = nullptr;
    Sprite* sliding_bridge = nullptr;
    Sprite* bridge_button = nullptr;
    Sprite* wood_piece = nullptr;
    Sprite* lift = nullptr;
    Sprite* lift_button = nullptr;
    Body* trapdoor_left_body = nullptr;
    Body* trapdoor_right_body = nullptr;
    Body* green_holder_body = nullptr;
    Body* red_holder_body = nullptr;
    Body* green_battery_body = nullptr;
    Body* red_battery_body = nullptr;
    Body* sliding_bridge_body = nullptr;
    Body* lift_body = nullptr;
    bool trapdoor_opened = false;
    bool red_battery_placed = false;
    bool green_battery_placed = false;
    bool bridge_held = false;
    bool lift_powered = false;
    // Whether the snail has met each turntable's marker since the last touch ended.
    bool left_turntable_reached = false;
    bool right_turntable_reached = false;
};

}  // namespace tovel
