// The design points of the buttons that the tests use again and again.
#pragma once

#include "engine/geometry.h"

namespace tovel {

inline constexpr Vec2 kPlayButton{512, 180};
// The title's sound button, and the level-select scene's home button.
inline constexpr Vec2 kCornerButton{960, 50};
inline constexpr Vec2 kFirstLevelButton{280, 585};
inline constexpr Vec2 kSpeedX1{70, 40};
inline constexpr Vec2 kSpeedX2{150, 40};
inline constexpr Vec2 kNextButton{525, 350};

}  // namespace tovel
