#pragma once

#include "engine/node.h"

namespace tovel {

// Traces what the player cannot see of a layer: fixed bodies in magenta, dynamic ones in red and markers in
// cyan.
void draw_outlines(const Node& layer, Canvas& canvas);

}  // namespace tovel
