/*
 * Turns SDL's mouse and touch events into the game's touches. from_event() picks the event's kind
 * and converts its point, and track() then lets it through only if that finger is down. `down` is
 * the memory for this: a beginning adds a finger, and an end or cancel_all() removes it.
 */
#include "host/fingers.h"

#include <limits>

namespace tovel {
namespace {

using Phase = Touch::Phase;

// The mouse shares `down` with real fingers, so it needs an id of its own.
constexpr std::int64_t kMouseFinger = std::numeric_limits<std::int64_t>::min();

// The system echoes touches as mouse events and the other way round; each is taken in its own form only.
std::optional<Touch> from_mouse(Phase phase, const auto& mouse, const Viewport& viewport) {
    if (mouse.which == SDL_TOUCH_MOUSEID) {
        return std::nullopt;
    }
    const Vec2 point{static_cast<double>(mouse.x), static_cast<double>(mouse.y)};
    return Touch{phase, viewport.to_game(point), kMouseFinger};
}

std::optional<Touch> from_button(Phase phase, const SDL_MouseButtonEvent& button, const Viewport& viewport) {
    return button.button == SDL_BUTTON_LEFT ? from_mouse(phase, button, viewport) : std::nullopt;
}

std::optional<Touch> from_finger(Phase phase, const SDL_TouchFingerEvent& finger, const Viewport& viewport) {
    // A touch pad's fingers are in no window.
    if (finger.touchId == SDL_MOUSE_TOUCHID || finger.windowID == 0) {
        return std::nullopt;
    }
    // SDL gives a finger's place as a share of the window: 0.25 across one 800 wide is 200.
    const Vec2 point{finger.x * viewport.window.width, finger.y * viewport.window.height};
    return Touch{phase, viewport.to_game(point), finger.fingerId};
}

std::optional<Touch> from_event(const SDL_Event& event, const Viewport& viewport) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        return from_button(Phase::Began, event.button, viewport);
    case SDL_MOUSEMOTION:
        // Motion also comes while no button is held; track() drops it then.
        return from_mouse(Phase::Moved, event.motion, viewport);
    case SDL_MOUSEBUTTONUP:
        return from_button(Phase::Ended, event.button, viewport);
    case SDL_FINGERDOWN:
        return from_finger(Phase::Began, event.tfinger, viewport);
    case SDL_FINGERMOTION:
        return from_finger(Phase::Moved, event.tfinger, viewport);
    case SDL_FINGERUP:
        return from_finger(Phase::Ended, event.tfinger, viewport);
    default:
        return std::nullopt;
    }
}

}  // namespace

std::optional<Touch> Fingers::translate(const SDL_Event& event, const Viewport& viewport) {
    const auto touch = from_event(event, viewport);
    return touch ? track(*touch) : std::nullopt;
}

std::optional<Touch> Fingers::track(const Touch& touch) {
    if (touch.phase == Phase::Began) {
        down.insert(touch.finger);
    }
    if (!down.contains(touch.finger)) {
        return std::nullopt;
    }
    if (touch.phase == Phase::Ended) {
        // The finger is taken out only after the test above, or the end itself would not get
        // through.
        down.erase(touch.finger);
    }
    return touch;
}

std::vector<Touch> Fingers::cancel_all() {
    std::vector<Touch> cancelled;
    for (const std::int64_t finger : down) {
        // These carry only the phase and the finger, since `down` keeps no points.
        cancelled.push_back({.phase = Phase::Cancelled, .finger = finger});
    }
    // When such a finger is lifted later, track() no longer knows it and drops the event.
    down.clear();
    return cancelled;
}

}  // namespace tovel
