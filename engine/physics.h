#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "engine/geometry.h"

namespace tovel {

// Where two bodies touch, their restitutions are multiplied, and so are their frictions.
struct Material {
    double density = 0;
    double restitution = 0;
    double friction = 0;

    friend bool operator==(const Material&, const Material&) = default;
};

// Two bodies collide if each one's `category` shares a bit with the other's `collision`. Their contact is
// reported if each one's `category` shares a bit with the other's `contact_test`.
struct Masks {
    std::uint32_t category = ~0U;
    std::uint32_t collision = ~0U;
    std::uint32_t contact_test = 0;

    friend bool operator==(const Masks&, const Masks&) = default;
};

struct Box {
    Size size;
};

struct Circle {
    double radius = 0;
};

// A hollow rectangle. It cannot be dynamic.
struct EdgeBox {
    Size size;
    double border = 1;
};

// All that there is to say about a body. Lengths are in points, whatever the scale of its node.
struct BodyPlan {
    std::variant<Box, Circle, EdgeBox> shape;
    Material material{};
    // A dynamic body falls and is pushed. Any other just follows its node, and drags nothing along.
    bool dynamic = false;
    bool rotates = true;
    // In place of the material's density times the area.
    std::optional<double> mass{};
    // From the node's position to the body's centre. It does not turn with the node.
    Vec2 offset{};
    // Added to the node's rotation.
    double rotation_offset = 0;
    Masks masks{};
};

// The position and the clockwise rotation, in degrees, of the node that carries a body.
struct Pose {
    Vec2 position;
    double rotation = 0;
};

// A rigid body. It enters a world when it is first placed there, and leaves when it is destroyed.
class Body {
public:
    explicit Body(const BodyPlan& body_plan);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    const BodyPlan plan;

    // Where the world has moved the body; nothing unless it is dynamic and in a world.
    std::optional<Pose> simulated_pose() const;
    // Takes away the speed that the body has gathered. Its spin stays.
    void halt();

private:
    friend class PhysicsWorld;
    struct Simulated;

    std::unique_ptr<Simulated> simulated;
};

struct Contact {
    const Body& a;
    const Body& b;
};

// Bodies under a gravity of 98 points a second squared. It must outlive them.
class PhysicsWorld {
public:
    // Called during a step; returns whether the two bodies are to collide.
    using ContactListener = std::function<bool(const Contact&)>;

    explicit PhysicsWorld(ContactListener listener);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    // Puts the body where its node is. Its velocity stays as it was.
    void place(Body& body, const Pose& pose);
    void step();

private:
    friend class Body;
    struct Space;

    std::unique_ptr<Space> space;
};

}  // namespace tovel
