/*
 * Puts the snail on a level and takes it into and out of its shell, changing its physics body and
 * its frames each time. The sprite stays the same; in_shell decides which way the next tap goes.
 * add_dezod() has to come first, because the other steps work on the sprite that it makes.
 */
#include "app/sound.h"
#include "frame/level_frame.h"

namespace tovel {

void LevelFrame::add_dezod(Vec2 at, int z) {
    dezod = add_picture("dezod_walk1.png", at, {.z = z});
    give_dezod(options.first_body);
}

void LevelFrame::add_walking_dezod(Vec2 at, int z) {
    add_dezod(at, z);
    dezod_move();
    dezod_walk_animation();
}

void LevelFrame::give_dezod(const DezodBody& body) {
    dezod_body = dezod->set_body({.shape = Circle{body.radius},
                                  .material = body.material,
                                  .dynamic = true,
                                  .rotates = false,
                                  .mass = body.mass,
                                  .offset = design(body.offset),
                                  .masks = body.masks});
}

void LevelFrame::tap_shell() {
    if (!touched(*dezod)) {
        return;
    }
    if (in_shell) {
        come_out();
    } else {
        withdraw();
    }
    if (!options.silent_shell) {
        play_effect("dezod_in_out.mp3");
    }
}

void LevelFrame::withdraw() {
    dezod->stop_actions();
    give_dezod(options.shell_body);
    dezod->run(animate({"dezod_click%d.png", {1, 2, 3, 4, 5}, 0.1s}));
    in_shell = true;
}

void LevelFrame::come_out() {
    walk_at(speed_mode);
    give_dezod(options.walking_body);
    dezod->run(animate({"dezod_click%d.png", {5, 4, 3, 2, 1}, 0.1s}));
    // Five frames of 0.1s take 0.5s, so the walking frames follow as the last of these ends.
    call_once(0.5s, &LevelFrame::dezod_walk_animation);
    in_shell = false;
}

}  // namespace tovel
