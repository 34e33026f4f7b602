/*
 * Moves scenes through three slots: a request parks one in `waiting`, the next step makes it
 * `current`, and the one it replaces stays in `fading_out` until the fade is over.
 */
#include "engine/director.h"

#include <cmath>
#include <utility>

namespace tovel {

void Director::cut_to(std::unique_ptr<Scene> next) {
    waiting = std::move(next);
    waiting_fade_length = 0;
}

void Director::fade_to(std::unique_ptr<Scene> next, Seconds duration) {
    waiting = std::move(next);
    waiting_fade_length = step_count(duration);
}

void Director::step() {
    if (!running) {
        return;
    }
    if (is_fading()) {
        fading_out->advance();
        ++fade_done;
    }
    current->advance();
    // The change waits until the scene's callbacks have returned, so a scene that asks for its own
    // replacement is not destroyed while its code runs.
    if (waiting) {
        change_scene();
    }
    // A cut has a fade length of 0, so it ends in the very step that began it, and the old scene
    // is not drawn again.
    if (is_fading() && fade_done == fade_length) {
        end_fade();
    }
    if (!is_fading()) {
        current->simulate();
    }
}

void Director::touch(const Touch& touch) {
    if (running && !is_fading()) {
        current->touch(touch);
    }
}

void Director::draw(Canvas& canvas) const {
    if (!is_fading()) {
        current->draw(canvas);
        return;
    }
    const double time = static_cast<double>(fade_done) / static_cast<double>(fade_length);
    (time < 0.5 ? fading_out : current)->draw(canvas);
    // The black is clear at both ends and full at 0.5, which hides the switch of scenes; at 0.25
    // its alpha is 0.5.
    canvas.fill({.alpha = 1 - std::abs(2 * time - 1)});
}

void Director::change_scene() {
    fading_out = std::exchange(current, std::move(waiting));
    fade_length = waiting_fade_length;
    fade_done = 0;
}

void Director::end_fade() {
    fading_out.reset();
    assets.release_unused();
}

}  // namespace tovel
