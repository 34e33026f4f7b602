/*
 * Runs a particle effect step by step and draws it. Each `tick` emits what the rate has earned,
 * moves and ages the particles and drops the dead. `paint` derives size and colour from the share
 * of its life that a particle has spent, and relies on `tick` having left just those younger than
 * their life.
 */
#include "engine/particles.h"

#include <cmath>
#include <limits>

#include "engine/runtime.h"

namespace tovel {
namespace {

// The colour at `share` of the way through `colours`, which is less than 1.
Colour colour_at(const std::vector<Colour>& colours, double share) {
    // With 3 colours and a share of 0.75, 0.75 * 2 gives a `whole` of 1 and a `mix` of 0.5:
    // halfway between the second and the third.
    double whole = 0;
    const double mix = std::modf(share * static_cast<double>(colours.size() - 1), &whole);
    const Colour& a = colours[static_cast<std::size_t>(whole)];
    const Colour& b = colours[static_cast<std::size_t>(whole) + 1];
    return {std::lerp(a.red, b.red, mix), std::lerp(a.green, b.green, mix), std::lerp(a.blue, b.blue, mix),
            std::lerp(a.alpha, b.alpha, mix)};
}

}  // namespace

// A single draw from the run's generator seeds a private one, so later picks do not shift the
// shared sequence.
Particles::Particles(const std::string& file)
    : recipe(ParticleRecipe::load(file)),
      random(static_cast<unsigned>(random_int(1, std::numeric_limits<int>::max()))) {}

void Particles::tick() {
    const double seconds = kStep.count();
    // Decided before the clock moves, so a duration of 0 emits nothing.
    const bool emitting = recipe.duration < 0 || age < recipe.duration;
    age += seconds;
    if (emitting) {
        // At a rate of 90 a step earns 1.5: one particle is emitted and 0.5 stays owed.
        owed += recipe.rate * seconds;
        while (owed >= 1) {
            emit();
            --owed;
        }
    }
    for (Particle& particle : particles) {
        particle.velocity.y += recipe.lift * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting && particles.empty()) {
        remove();
    }
}

void Particles::paint(Canvas& canvas, const Transform& placement) const {
    for (const Particle& particle : particles) {
        const double share = particle.age / particle.life;
        // Only the centre goes through `placement`; the radius ignores the node's scale.
        canvas.draw_glow(placement(particle.position), particle.radius * std::lerp(1.0, recipe.growth, share),
                         colour_at(recipe.colours, share));
    }
}

void Particles::emit() {
    const Vec2 heading = direction(pick(recipe.heading));
    particles.push_back({.position = {pick(recipe.x), pick(recipe.y)},
                         .velocity = heading * pick(recipe.speed),
                         .radius = pick(recipe.radius),
                         .life = pick(recipe.life)});
}

// Interpolating a draw between 0 and 1 also copes with a `low` that equals or exceeds `high`.
double Particles::pick(ParticleRecipe::Range range) {
    return std::lerp(range.low, range.high, std::uniform_real_distribution()(random));
}

}  // namespace tovel
