#include "levels/slider_grip.h"

#include <algorithm>

namespace tovel {

void SliderGrip::grab(Vec2 finger) {
    slider_grabbed = true;
    last_drag_point = finger;
}

void SliderGrip::drag(Node& slider, Vec2 finger, double drag_min_x, double drag_max_x) {
    // A finger that has left the screen on the left has lost its hold.
    if (slider_grabbed && last_drag_point.x >= 0) {
        slider.position.x =
            std::clamp(slider.position.x + finger.x - last_drag_point.x, drag_min_x, drag_max_x);
        last_drag_point = finger;
    }
}

}  // namespace tovel
