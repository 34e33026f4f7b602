/*
 * Lets tests compare points within a tolerance and print them readably when a match fails.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

#include "engine/geometry.h"

namespace tovel {

inline void PrintTo(Vec2 point, std::ostream* stream) {
    *stream << '(' << point.x << ", " << point.y << ')';
}

// Each axis is checked by itself, so the accepted area is a square.
MATCHER_P3(IsNear, x, y, tolerance, "") {
    return std::abs(arg.x - x) <= tolerance && std::abs(arg.y - y) <= tolerance;
}

// Exactly there, but for rounding.
inline auto IsAt(double x, double y) {
    return IsNear(x, y, 1e-6);
}

}  // namespace tovel
