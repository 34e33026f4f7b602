#pragma once

#include <optional>

#include "engine/physics.h"

namespace tovel {

// What every body of a level is made of unless the level says otherwise.
inline constexpr Material kLevelMaterial{.density = 0.1, .restitution = 0.5, .friction = 0.5};
inline constexpr Material kDezodMaterial{.density = 0.1, .restitution = 0, .friction = 0.2};

// One of the snail's bodies: a circle that falls but does not roll.
struct DezodBody {
    // In points.
    double radius = 45;
    Material material = kDezodMaterial;
    // In design units.
    Vec2 offset{};
    std::optional<double> mass{};
    Masks masks{};
};

// What a tap on a speed button does while the snail is in its shell.
enum class SpeedTapInShell { Clicks, DoesNothing, Walks };

// The ways in which a level's frame can differ from the usual one.
struct FrameOptions {
    // The snail's body as it starts, inside its shell, and each time it has come out again.
    DezodBody first_body{};
    DezodBody shell_body{.radius = 35};
    DezodBody walking_body{};
    SpeedTapInShell speed_tap_in_shell = SpeedTapInShell::Clicks;
    // Whether choosing a speed logs "x1" or "x2".
    bool logs_speed = false;
    bool restart_bounces = false;
    bool silent_shell = false;
    bool silent_completion = false;
    // Of the level-complete panel's pictures; its buttons are always on top.
    int complete_panel_z = 5;
    // The last level unlocks nothing, and its next button leads to the title.
    bool is_last = false;
};

}  // namespace tovel
