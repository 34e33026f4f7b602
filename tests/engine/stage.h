/*
 * Sets up the engine on a test platform for tests without any game level. The fixture starts a
 * physics scene whose layer forwards its callbacks to replaceable functions, so that a test can
 * script them or read their default log lines. Nodes are added to the newest scene's layer, and
 * time passes only when step() is called.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/actions.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "tests/support/matchers.h"
#include "tests/support/test_platform.h"

namespace tovel {

// A layer that logs its touches and does whatever a test tells it to in its callbacks.
class ProbeLayer final : public Layer {
public:
    using Layer::call_every;
    using Layer::call_every_step;
    using Layer::call_once;
    using Layer::unschedule;

    // The scheduler takes member functions, so these fixed ones pass the call on to functions that
    // a test can replace.
    void first() { on_first(); }
    void second() { on_second(); }
    bool onContactBegan(const Contact& contact) override { return on_contact(contact); }

    std::function<void()> on_first = [] { log_line("first"); };
    std::function<void()> on_second = [] { log_line("second"); };
    // Returning true lets the collision go ahead.
    std::function<bool(const Contact&)> on_contact = [](const Contact&) {
        log_line("contact");
        return true;
    };

private:
    void touch_began(Vec2 point) override { log_line("began %g", point.x); }
    void touch_moved(Vec2 point) override { log_line("moved %g", point.x); }
    void touch_ended() override { log_line("ended"); }
};

// The engine alone, running a physics scene with a ProbeLayer.
class Stage : public testing::Test {
protected:
    // The body runs after the member initialisers, so `layer = nullptr` below does not wipe out
    // the pointer set here.
    Stage() { director().run_first(new_scene()); }

    // `layer` is that of the newest scene.
    std::unique_ptr<Scene> new_scene() {
        auto content = std::make_unique<ProbeLayer>();
        // The scene owns the layer. This pointer dangles once the scene is gone, unless a newer
        // scene has replaced it.
        layer = content.get();
        return std::make_unique<Scene>(std::move(content), Scene::Kind::WithPhysics);
    }

    Node* add_node(Vec2 position = {}) const {
        Node* node = layer->add(std::make_unique<Node>());
        node->position = position;
        return node;
    }

    Node* add_body(Vec2 position, const BodyPlan& plan) const {
        Node* node = add_node(position);
        node->set_body(plan);
        return node;
    }

    static void step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            director().step();
        }
    }

    TestPlatform host;
    // Declared after `host`, whose services it uses, and therefore destroyed before it.
    Runtime runtime{host.services(), 1};
    ProbeLayer* layer = nullptr;
};

// A ball that cannot rotate slides down a slope instead of rolling. On a level floor its centre
// rests 10.5 above the floor's centre.
inline const BodyPlan kBall{
    .shape = Circle{10}, .material = {0.1, 0, 0.2}, .dynamic = true, .rotates = false};
inline const BodyPlan kFloor{.shape = Box{{400, 1}}, .material = {0.1, 0.5, 0.5}};

}  // namespace tovel
