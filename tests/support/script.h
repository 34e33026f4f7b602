#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/touch.h"

namespace tovel {

// A touch at a design point, due once a level has made `frame` steps since the start of its fade.
struct ScriptedTouch {
    int frame = 0;
    Touch::Phase phase = Touch::Phase::Began;
    Vec2 point;
};

using Script = std::vector<ScriptedTouch>;

// Reads lines of "FRAME down|move|up X Y", in the order of their frames; "#" starts a comment. A bad line
// throws an exception that gives its number.
Script parse_script(const std::string& text);
Script load_script(const std::filesystem::path& path);

// A finger that comes down at a design point in the given frame, and is lifted three frames later.
struct Tap {
    int frame = 0;
    Vec2 point;
};

// The taps, on top of the touches of `script`.
Script tapping(const std::vector<Tap>& taps, Script script = {});

// The recorded play that wins a level.
Script solution(int level);

}  // namespace tovel
