#pragma once

#include <cstdint>

#include "engine/geometry.h"

namespace tovel {

// One thing that one finger did, in points of the visible area.
struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    Vec2 point{};
    std::int64_t finger = 0;
};

}  // namespace tovel
