#pragma once

#include <algorithm>

#include "engine/geometry.h"

namespace tovel {

// The game sees this size whatever the window's, because its radii and speeds are not scaled.
inline constexpr int kViewWidth = 1024;
inline constexpr int kViewHeight = 768;

// Where the game's picture lies in a window: as large as fits without changing its shape, and centred.
struct Viewport {
    explicit Viewport(Size window_size)
        : window(window_size),
          zoom(std::min(window.width / kViewWidth, window.height / kViewHeight)),
          corner{(window.width - kViewWidth * zoom) / 2, (window.height - kViewHeight * zoom) / 2} {}

    // The game's point for a point of the window, whose y axis points down.
    Vec2 to_game(Vec2 point) const {
        return {(point.x - corner.x) / zoom, kViewHeight - (point.y - corner.y) / zoom};
    }

    Size window;
    double zoom;
    // The picture's top left corner.
    Vec2 corner;
};

}  // namespace tovel
