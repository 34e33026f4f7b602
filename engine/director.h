#pragma once

#include <memory>

#include "engine/scene.h"
#include "engine/steps.h"

namespace tovel {

// Owns the running scene, drives it step by step and changes it for another.
class Director {
public:
    explicit Director(Assets& scene_assets) : assets(scene_assets) {}

    // Must be called before anything else.
    void run_first(std::unique_ptr<Scene> first) { current = std::move(first); }

    // The change is made in the next step; of several requests before it, the last holds.
    void cut_to(std::unique_ptr<Scene> next);
    // The same, through black. While the fade lasts the actions and callbacks of both scenes run, but no
    // physics, and no touch gets through.
    void fade_to(std::unique_ptr<Scene> next, Seconds duration);

    // While the frame loop is stopped, steps and touches do nothing.
    void stop() { running = false; }
    void start() { running = true; }
    bool is_running() const { return running; }

    // One step of 1/60 s: actions and callbacks, a change of scene if one is waiting, then physics.
    void step();
    void touch(const Touch& touch);
    void draw(Canvas& canvas) const;

    // During a fade, the scene that is coming in.
    const Scene& scene() const { return *current; }
    bool is_fading() const { return fading_out != nullptr; }

private:
    void change_scene();
    void end_fade();

    Assets& assets;
    std::unique_ptr<Scene> current;
    std::unique_ptr<Scene> fading_out;
    std::int64_t fade_length = 0;
    std::int64_t fade_done = 0;
    std::unique_ptr<Scene> waiting;
    std::int64_t waiting_fade_length = 0;
    bool running = true;
};

}  // namespace tovel
