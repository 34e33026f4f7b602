/*
 * Builds the title scene with most of its moving pictures out of place, then sends them to their
 * spots. A call scheduled for 1.5 s later starts the endless swaying, once the pictures concerned
 * are due. Taps either toggle the sound or schedule the change to the level selection.
 */
#include "screens/hello_world.h"

#include "app/navigation.h"
#include "app/sound.h"
#include "engine/runtime.h"

namespace tovel {
namespace {

// Chosen from Music both when the scene is built and after a toggle, so the button matches the
// setting from the start.
const char* sound_button_file() {
    return Music == 0 ? "main_sound.png" : "main_mute.png";
}

}  // namespace

void HelloWorld::build() {
    platform().audio.play_music("bg.mp3");
    title_background = add_scenery("main_bg.png");
    title_stair_left = add_picture("main_stair.png", {275, 250});
    title_stair_right = add_picture("main_stair.png", {760, 250});
    title_ground = add_picture("main_bottom.png", {512, 130});
    title_sun = add_picture("sun.png", {70, 600});
    title_board = add_picture("borad.png", {520, -200});
    title_dezod = add_picture("main_dezod.png", {-200, 156}, {.z = 1});
    // With the anchor at the top, the swing in anim() turns a chain about its upper end.
    title_chain1 = add_picture("chain1.png", {659, 1000}, {.anchor = kTop});
    title_chain2 = add_picture("chain2.png", {374, 1000}, {.anchor = kTop});
    title_pipe = add_picture("pipe.png", {518, 900});
    dezod_text = add_picture("dezod_text.png", {527, 900});
    tovel_text = add_picture("tovel_text.png", {517, 900});
    play_button = add_picture("play.png", {512, -200});
    more_picture = add_picture("more.png", {512, -200});
    more_picture->visible = false;
    sound_button = add_picture(sound_button_file(), {960, 50});
    fly_in();
    // The chains and the pipe need 1 s to arrive and tovel_text 1.5 s. An earlier sway would add
    // its moves to the flight.
    call_once(1.5s, &HelloWorld::anim);
    platform().ads.show_banner(1);
}

void HelloWorld::fly_in() {
    // `after` is the length of the move and not a delay: all the pictures set off together, and
    // the longer moves arrive later.
    const auto arrive = [this](Vec2 at, Seconds after) { return move_to(design(at), after, exponential_in); };
    dezod_text->run(arrive({527, 588}, 1s));
    title_chain1->run(arrive({659, 520}, 1s));
    title_chain2->run(arrive({374, 520}, 1s));
    title_pipe->run(arrive({518, 350}, 1s));
    tovel_text->run(arrive({517, 410}, 1.5s));
    title_dezod->run(arrive({188, 156}, 2s));
    title_board->run(arrive({520, 146}, 2.5s));
    play_button->run(arrive({512, 180}, 2.5s));
    more_picture->run(arrive({512, 136}, 2.5s));
}

void HelloWorld::anim() {
    // The two turns cancel out, so the angle does not drift however long the swing repeats.
    const auto swing = [] { return forever(sequence(rotate_by(5, 1s), rotate_by(-5, 1s))); };
    const auto sway = [this](double y) {
        return forever(sequence(move_to(design({505, y}), 1s), move_to(design({518, y}), 1s)));
    };
    title_chain1->run(swing());
    title_chain2->run(swing());
    title_pipe->run(sway(350));
    tovel_text->run(sway(410));
}

void HelloWorld::handle_taps() {
    if (touched(*play_button)) {
        play_effect("click.mp3");
        play_button->run(bounce());
        title_dezod->run(move_to(design({1250, 156}), 5s, exponential_out));
        // The scene changes before the 5 s walk is over, but exponential_out has covered about 98%
        // of the way by then. A second tap does not postpone the change, since a waiting one-shot
        // keeps its time.
        call_once(3s, &HelloWorld::level_select);
    }
    if (touched(*sound_button)) {
        sound_button->run(bounce());
        log_line("%s", Music == 0 ? "off" : "on");
        toggle_sound();
        // The picture is chosen after the toggle, because sound_button_file() reads the current
        // Music.
        sound_button->show(sound_button_file());
    }
}

void HelloWorld::level_select() {
    fade_to(level_select_scene());
}

}  // namespace tovel
