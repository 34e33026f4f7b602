#pragma once

#include <string>
#include <vector>

#include "engine/platform.h"

namespace tovel {

// What a particle file says. It is a property list whose keys are the names of these members; a range is an
// array of two numbers and a colour an array of four. Lengths are in points and times in seconds.
struct ParticleRecipe {
    // Each particle draws its own value from between the two.
    struct Range {
        double low = 0;
        double high = 0;
    };

    // Reads the asset `file`. Throws AssetError unless it holds every key.
    static ParticleRecipe load(const std::string& file);

    // For how long particles are emitted; negative for ever.
    double duration = 0;
    // Particles a second.
    double rate = 0;
    Range life;
    // The place of birth, from the emitter.
    Range x;
    Range y;
    // In degrees, counter-clockwise from the right.
    Range heading;
    Range speed;
    // The acceleration upwards.
    double lift = 0;
    Range radius;
    // The radius at the end of a particle's life, as a share of the one it was born with.
    double growth = 1;
    // The colours that a particle passes through, evenly spread over its life.
    std::vector<Colour> colours;
};

}  // namespace tovel
