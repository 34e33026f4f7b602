#pragma once

#include <chrono>
#include <cstdint>

namespace tovel {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;

// The engine's only clock. Durations are counted in whole steps, so a play repeats exactly.
using Steps = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;

inline constexpr Seconds kStep = Steps{1};

// The number of steps that `duration` takes: the nearest, and at least one.
constexpr std::int64_t step_count(Seconds duration) {
    const std::int64_t nearest = std::chrono::round<Steps>(duration).count();
    return nearest > 1 ? nearest : 1;
}

}  // namespace tovel
