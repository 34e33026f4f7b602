#pragma once

#include <chrono>

#include "engine/steps.h"

namespace tovel {

// Ties the engine's steps to the time of day.
class StepClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit StepClock(Time start) : next(start) {}

    // How many steps to make now. Slow frames are made up for, but after a stall the game just goes on.
    int take_due_steps(Time now) {
        if (now - next > kLongestLag) {
            next = now;
        }
        int steps = 0;
        for (; next <= now; next += kPeriod) {
            ++steps;
        }
        return steps;
    }

    Time next_step() const { return next; }

private:
    static constexpr auto kPeriod = std::chrono::round<Time::duration>(Steps{1});
    static constexpr auto kLongestLag = 100ms;

    Time next;
};

}  // namespace tovel
