/*
 * Counts the layer's timers down step by step and filters touches by the fingers that it has seen
 * begin. A timer that is over is only marked by a null callback and is erased at the end of tick,
 * so callbacks may schedule and cancel while the loop runs.
 */
#include "engine/layer.h"

#include <algorithm>
#include <utility>

namespace tovel {

void Layer::schedule(Callback callback, Seconds interval, bool repeats) {
    if (std::ranges::find(timers, callback, &Timer::callback) == timers.end()) {
        timers.push_back({callback, step_count(interval), step_count(interval), repeats});
    }
}

void Layer::cancel(Callback callback) {
    if (const auto timer = std::ranges::find(timers, callback, &Timer::callback); timer != timers.end()) {
        timer->callback = nullptr;
    }
}

void Layer::tick() {
    // By index, because a callback may add timers; those start counting in the next step.
    for (std::size_t i = 0, count = timers.size(); i < count && is_active(); ++i) {
        Timer& timer = timers[i];
        if (timer.callback != nullptr && --timer.steps_left == 0) {
            timer.steps_left = timer.interval;
            // A one-off timer is cleared before its call, so that the callback can schedule itself
            // again. `timer` must not be used after the call, because an added timer can move the
            // vector's contents.
            const Callback due = timer.repeats ? timer.callback : std::exchange(timer.callback, nullptr);
            (this->*due)();
        }
    }
    std::erase_if(timers, [](const Timer& timer) { return timer.callback == nullptr; });
}

bool Layer::feel(const Touch& touch) {
    switch (touch.phase) {
    case Touch::Phase::Began:
        fingers.insert(touch.finger);
        touch_began(touch.point);
        break;
    case Touch::Phase::Moved:
        if (fingers.contains(touch.finger)) {
            touch_moved(touch.point);
        }
        break;
    case Touch::Phase::Ended:
        if (fingers.erase(touch.finger) > 0) {
            touch_ended();
        }
        break;
    case Touch::Phase::Cancelled:
        fingers.erase(touch.finger);
        break;
    }
    // The layer hears a touch without using it up.
    return false;
}

}  // namespace tovel
