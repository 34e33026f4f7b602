#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/game.h"

namespace tovel {

// What playtest's command line asks for.
struct PlaytestOptions {
    // Throws for anything that it does not understand.
    explicit PlaytestOptions(const std::vector<std::string>& arguments);

    int level = 0;
    std::filesystem::path script;
    int frames = Game::kPatience;
    // Steps between two lines of the trace; 0 for no trace.
    int trace = 0;
    // The file to save at each frame.
    std::multimap<int, std::filesystem::path> shots;
    bool outlines = false;
};

}  // namespace tovel
