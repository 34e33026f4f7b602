/*
 * Ends a level with a panel of pictures and buttons over the paused layer, and leads from there to
 * another scene. Each button is a Menu with a callback: those that need the level's number or its
 * sound button capture the layer, the others are static. Sound is the one choice that stays on the
 * panel.
 */
#include "app/navigation.h"
#include "app/progress.h"
#include "app/sound.h"
#include "frame/level_frame.h"

namespace tovel {
namespace {

// Over all that a level adds.
constexpr int kPanelZ = 5;

constexpr Vec2 kTitlePoint{478, 490};

const char* sound_item_file() {
    return Music == 0 ? "sound.png" : "mute.png";
}

}  // namespace

void LevelFrame::level_complete() {
    if (!options.is_last) {
        record_completion(number);
    }
    pause();
    if (!options.silent_completion) {
        play_effect("Level complete.mp3");
    }
    // Only the three pictures follow this option; add_menu() puts the buttons at kPanelZ whatever
    // it is.
    const PictureStyle style{.z = options.complete_panel_z};
    popup_panel = add_picture("pop_up_panel.png", kScreenCentre, style);
    level_complete_title = add_picture("level_complete.png", kTitlePoint, style);
    congratulations_title = add_picture("congratulations.png", {483, 412}, style);
    home_menu = add_menu("home.png", {370, 275}, home_method);
    home_item = home_menu->item;
    replay_menu = add_menu("refresh.png", {425, 350}, [this] { replay_method(); });
    replay_item = replay_menu->item;
    map_menu = add_menu("menu.png", {475, 268}, map_method);
    map_item = map_menu->item;
    sound_menu = add_menu(sound_item_file(), {577, 270}, [this] { soundmethod(); });
    sound_item = sound_menu->item;
    next_menu = add_menu("next.png", {525, 350}, [this] { next_method(); });
    next_item = next_menu->item;
}

void LevelFrame::game_over() {
    pause();
    play_effect("gameover2.mp3");
    popup_panel = add_picture("pop_up_panel.png", kScreenCentre, {.z = kPanelZ});
    game_over_title = add_picture("Game-over.png", kTitlePoint, {.z = kPanelZ});
    home_menu = add_menu("home.png", {400, 320}, home_method);
    home_item = home_menu->item;
    replay_menu = add_menu("refresh.png", {550, 320}, [this] { replay_method(); });
    replay_item = replay_menu->item;
}

// The layer takes ownership; the pointer returned is only for reaching the menu while the layer
// keeps it.
Menu* LevelFrame::add_menu(const std::string& file, Vec2 at, std::function<void()> chosen) {
    Menu* menu = add(std::make_unique<Menu>(file, std::move(chosen)), kPanelZ);
    menu->position = design(at);
    menu->item->scale = {scale_x, scale_y};
    return menu;
}

void LevelFrame::soundmethod() {
    toggle_sound();
    // The file is chosen from Music after the toggle, so that the button shows the new state.
    sound_item->show(sound_item_file());
}

void LevelFrame::home_method() {
    fade_to(title_scene());
}

void LevelFrame::replay_method() const {
    fade_to(level_scene(number));
}

void LevelFrame::map_method() {
    fade_to(level_select_scene());
}

void LevelFrame::next_method() const {
    // From level 3 this leads to level 4, or to the title if level 3 is the last.
    fade_to(options.is_last ? title_scene() : level_scene(number + 1));
}

}  // namespace tovel
