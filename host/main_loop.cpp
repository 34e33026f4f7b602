/*
 * Runs the game until the player quits. Each turn delivers the waiting events, takes the steps
 * that are due by the clock, draws once and sleeps until the next step. While the window is
 * minimised the loop stands still, and the application is told before and after.
 */
#include "host/main_loop.h"

#include <thread>

#include "engine/runtime.h"
#include "host/fingers.h"
#include "host/step_clock.h"

namespace tovel {
namespace {

// Returns false once the player has asked to quit.
bool deliver_events(const Window& window, Fingers& fingers) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            return false;
        }
        if (const auto touch = fingers.translate(event, window.viewport())) {
            director().touch(*touch);
        }
    }
    return true;
}

// Returns false if the player quits instead of coming back.
bool wait_while_minimised(const Window& window) {
    // Waiting instead of polling leaves the processor idle; all events but a quit are thrown away
    // here.
    for (SDL_Event event; window.is_minimised() && SDL_WaitEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            return false;
        }
    }
    return true;
}

}  // namespace

void run_main_loop(Window& window, Application& application) {
    Fingers fingers;
    StepClock clock(std::chrono::steady_clock::now());
    while (deliver_events(window, fingers)) {
        if (window.is_minimised()) {
            // A finger lifted while the window is minimised would go unheard, so the touches are
            // taken back now.
            for (const Touch& cancelled : fingers.cancel_all()) {
                director().touch(cancelled);
            }
            application.entered_background();
            if (!wait_while_minimised(window)) {
                return;
            }
            application.will_enter_foreground();
        }
        for (int due = clock.take_due_steps(std::chrono::steady_clock::now()); due > 0; --due) {
            director().step();
        }
        window.present(director());
        std::this_thread::sleep_until(clock.next_step());
    }
}

}  // namespace tovel
