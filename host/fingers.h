#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/touch.h"
#include "host/sdl.h"
#include "host/viewport.h"

namespace tovel {

// Makes touches of the mouse, which is one finger while its left button is down, and of a touch screen.
class Fingers {
public:
    std::optional<Touch> translate(const SDL_Event& event, const Viewport& viewport);

    // Takes back every touch that has not ended. Nothing more is heard of those.
    std::vector<Touch> cancel_all();

private:
    // Passes the touch on if it fits what that finger has done so far.
    std::optional<Touch> track(const Touch& touch);

    std::set<std::int64_t> down;
};

}  // namespace tovel
