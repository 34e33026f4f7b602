#pragma once

#include "engine/menu.h"
#include "frame/design_layer.h"
#include "frame/frame_options.h"

namespace tovel {

// What all levels share. A level calls these steps from its own build, tap tests and checks, in its own
// order. Points are design points.
class LevelFrame : public DesignLayer {
public:
    static constexpr Scene::Kind kSceneKind = Scene::Kind::WithPhysics;

    explicit LevelFrame(int level_number, const FrameOptions& frame_options = {})
        : number(level_number), options(frame_options) {}

protected:
    // hud.cpp: the speed and restart buttons.
    void add_speed_buttons(Vec2 x1_at = {70, 40}, Vec2 x2_at = {150, 40});
    void add_restart_button(Vec2 at = {930, 45});
    void tap_speed();
    void tap_restart();

    // dezod.cpp: the snail, its bodies and its shell.
    void add_dezod(Vec2 at, int z = 0);
    // Adds the snail and sets it walking, frames and all.
    void add_walking_dezod(Vec2 at, int z = 0);
    void tap_shell();

    // walk.cpp: the snail's walk, which is an action and not a velocity.
    // Starts the snail off to the right at x1, unless it is walking already. The speed buttons take no
    // notice.
    void dezod_move();
    void dezod_walk_animation();
    // Replaces the walk by one at `speed`, 1 or 2, the way that the snail faces.
    void walk_at(int speed);

    // end_panels.cpp: the two ends. Each pauses the layer, so no check, timer or tap of the level runs again.
    void level_complete();
    void game_over();

    Sprite* restart_button = nullptr;
    Sprite* speed_x1_button = nullptr;
    Sprite* speed_x2_button = nullptr;
    Sprite* entry_pipe = nullptr;
    Sprite* exit_pipe = nullptr;
    // It faces left while it is flipped.
    Sprite* dezod = nullptr;
    ActionHandle walk_action;
    bool in_shell = false;
    // The speed last chosen: 1 or 2.
    int speed_mode = 1;

private:
    void tap_speed_button(const Sprite& button, int speed);

    void give_dezod(const DezodBody& body);
    void withdraw();
    void come_out();

    void walk_rightx1() { change_walk(1, +1); }
    void walk_rightx2() { change_walk(2, +1); }
    void walk_leftx1() { change_walk(1, -1); }
    void walk_leftx2() { change_walk(2, -1); }
    void change_walk(int speed, int heading);

    Menu* add_menu(const std::string& file, Vec2 at, std::function<void()> chosen);
    void soundmethod();
    static void home_method();
    void replay_method() const;
    static void map_method();
    void next_method() const;

    const int number;
    const FrameOptions options;

    Body* dezod_body = nullptr;
    ActionHandle walk_animate;

    Sprite* popup_panel = nullptr;
    Sprite* level_complete_title = nullptr;
    Sprite* congratulations_title = nullptr;
    Sprite* game_over_title = nullptr;
    Menu* home_menu = nullptr;
    Menu* replay_menu = nullptr;
    Menu* map_menu = nullptr;
    Menu* sound_menu = nullptr;
    Menu* next_menu = nullptr;
    Sprite* home_item = nullptr;
    Sprite* replay_item = nullptr;
    Sprite* map_item = nullptr;
    Sprite* sound_item = nullptr;
    Sprite* next_item = nullptr;
};

// Repeats a walk, a drive or a turning for longer than anyone plays.
ActionPtr endless(ActionPtr action);

}  // namespace tovel
