#pragma once

#include "engine/node.h"

namespace tovel {

// A finger's hold on a slider that is dragged sideways. Lengths are in points.
class SliderGrip {
public:
    void grab(Vec2 finger);
    // Moves a grabbed slider as far as the finger has moved since it was last seen, within the bounds.
    void drag(Node& slider, Vec2 finger, double drag_min_x, double drag_max_x);
    void release() { slider_grabbed = false; }

private:
    bool slider_grabbed = false;
    Vec2 last_drag_point;
};

}  // namespace tovel
