#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/particle_recipe.h"

namespace tovel {

// An emitter of glowing specks, as a particle file describes it. It removes itself once the last has died.
class Particles : public Node {
public:
    explicit Particles(const std::string& file);

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        double radius = 0;
        double life = 0;
        double age = 0;
    };

    void tick() override;
    void paint(Canvas& canvas, const Transform& placement) const override;
    void emit();
    double pick(ParticleRecipe::Range range);

    ParticleRecipe recipe;
    std::minstd_rand random;
    std::vector<Particle> particles;
    double age = 0;
    // The part of a particle that the rate has earned but that could not be emitted yet.
    double owed = 0;
};

}  // namespace tovel
