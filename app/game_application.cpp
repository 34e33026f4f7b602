/*
 * Turns the host's life-cycle calls into work on the engine. Launch makes a view, loads the
 * progress and starts the title scene; going to the background stops the director and the music,
 * and coming back starts them again.
 */
#include "app/game_application.h"

#include "app/navigation.h"
#include "app/progress.h"
#include "engine/runtime.h"

namespace tovel {

void GameApplication::choose_context_attributes() {
    platform().display.request({.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
}

bool GameApplication::launch_finished() {
    // A host may already have made a view, and then no second one is asked for.
    if (!platform().display.has_view()) {
        platform().display.create_view("My Game");
    }
    auto title = title_scene();
    load_progress();
    director().run_first(std::move(title));
    return true;
}

void GameApplication::entered_background() {
    director().stop();
    platform().audio.pause_music();
}

void GameApplication::will_enter_foreground() {
    director().start();
    platform().audio.resume_music();
}

std::unique_ptr<Application> start_hook() {
    platform().log.debug("main", "start_hook");
    return std::make_unique<GameApplication>();
}

}  // namespace tovel
