#pragma once

#include <cstdint>
#include <random>

#include "engine/director.h"
#include "engine/platform.h"

namespace tovel {

// One run of the engine on a platform. While it lives, the functions below it reach it; there is only ever
// one at a time.
class Runtime {
public:
    Runtime(const Platform& services, std::uint32_t seed);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    const Platform platform;
    std::mt19937 random;
    Director director;
};

const Platform& platform();
Director& director();

// An evenly distributed integer from `low` to `high`, both included.
int random_int(int low, int high);

// Writes one printf-style line to the platform's log.
[[gnu::format(printf, 1, 2)]] void log_line(const char* format, ...);

}  // namespace tovel
