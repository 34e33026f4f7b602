// The kinds of action. Moves and jumps add their step to wherever the node stands, so several of them add
// up. Rotations and scalings set their value, so the one started last has the last word.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/steps.h"

namespace tovel {

// Maps the share of the time that has passed to the share of the way covered, both from 0 to 1.
using Easing = double (*)(double);

double steady(double time);
double exponential_in(double time);
double exponential_out(double time);

// A dynamic body goes on falling during a move.
ActionPtr move_by(Vec2 distance, Seconds duration);
ActionPtr move_to(Vec2 target, Seconds duration, Easing easing = steady);
// One hop that rises `height` above the straight line to `target`. A dynamic body does not fall during it,
// and falls from rest afterwards.
ActionPtr jump_to(Vec2 target, Seconds duration, double height);

// Angles are in degrees, clockwise. `rotate_to` takes the shorter way round.
ActionPtr rotate_by(double angle, Seconds duration);
ActionPtr rotate_to(double angle, Seconds duration);

// Brings both axes to the same absolute scale.
ActionPtr scale_to(double scale, Seconds duration);

ActionPtr repeat(ActionPtr action, std::uint64_t times);
ActionPtr forever(ActionPtr action);
ActionPtr sequence(std::vector<ActionPtr> actions);

template <class... Rest>
ActionPtr sequence(ActionPtr first, Rest... rest) {
    std::vector<ActionPtr> actions;
    actions.push_back(std::move(first));
    (actions.push_back(std::move(rest)), ...);
    return sequence(std::move(actions));
}

// Numbered pictures that are shown one after another.
struct FrameAnimation {
    // A file name with "%d" in the place of the number.
    std::string files;
    std::vector<int> numbers;
    Seconds frame_time{};
};

// Plays the frames once on a sprite, which then keeps the last one.
ActionPtr animate(const FrameAnimation& animation);

}  // namespace tovel
