/*
 * Simulates bodies with Chipmunk and keeps its types out of the header. `place` creates a body's
 * simulated half the first time and sets its pose, `step` advances the space, and `simulated_pose`
 * reads the result back. During a step the library calls `begin_contact`, which finds each Body
 * through the user data, applies the masks and asks the listener. Nodes turn clockwise in degrees
 * and the library counter-clockwise in radians, so angles change sign and unit on the way in and
 * out.
 */
#include "engine/physics.h"

#include <chipmunk/chipmunk.h>

#include <array>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

#include "engine/steps.h"

namespace tovel {
namespace {

constexpr double kGravity = 98;

// Rounded corners let a walker roll off a ledge's end and onto the next one.
constexpr double kCornerRadius = 0.75;

template <auto free>
struct Freeing {
    void operator()(auto* object) const { free(object); }
};

using ShapePtr = std::unique_ptr<cpShape, Freeing<cpShapeFree>>;

// A body that is not dynamic becomes kinematic: it needs no mass and goes where `place` puts it. A
// dynamic EdgeBox makes `std::get` throw, since it has no area here.
cpBody* make_body(const BodyPlan& plan) {
    if (!plan.dynamic) {
        return cpBodyNewKinematic();
    }
    double area = 0;
    double moment_per_mass = 0;
    if (const auto* circle = std::get_if<Circle>(&plan.shape)) {
        area = cpAreaForCircle(0, circle->radius);
        moment_per_mass = cpMomentForCircle(1, 0, circle->radius, cpvzero);
    } else {
        const Size size = std::get<Box>(plan.shape).size;
        area = size.width * size.height;
        moment_per_mass = cpMomentForBox(1, size.width, size.height);
    }
    // A box of 10 by 20 with density 2 has a mass of 400 and, at about 41.7 per unit of mass, a
    // moment of about 16,667. An infinite moment keeps a body from being turned by any push.
    const double mass = plan.mass.value_or(plan.material.density * area);
    return cpBodyNew(mass, plan.rotates ? mass * moment_per_mass : HUGE_VAL);
}

std::vector<ShapePtr> make_shapes(cpBody* body, const BodyPlan& plan) {
    std::vector<ShapePtr> shapes;
    if (const auto* circle = std::get_if<Circle>(&plan.shape)) {
        shapes.emplace_back(cpCircleShapeNew(body, circle->radius, cpvzero));
    } else if (const auto* box = std::get_if<Box>(&plan.shape)) {
        // The library adds the radius outside the given size, so the shape reaches 0.75 points
        // further on each side. The mass does not count that rim.
        shapes.emplace_back(cpBoxShapeNew(body, box->size.width, box->size.height, kCornerRadius));
    } else {
        const auto& edges = std::get<EdgeBox>(plan.shape);
        const double x = edges.size.width / 2;
        const double y = edges.size.height / 2;
        const std::array corners{cpv(-x, -y), cpv(x, -y), cpv(x, y), cpv(-x, y)};
        // The modulo joins the last corner to the first and closes the outline. `border` is passed
        // as a radius, so a wall extends that far to either side of its line.
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const cpVect next = corners[(i + 1) % corners.size()];
            shapes.emplace_back(cpSegmentShapeNew(body, corners[i], next, edges.border));
        }
    }
    return shapes;
}

// Both directions must match. Categories 1 and 2 with masks 2 and 1 do; change the second mask to
// 4 and 1 & 4 is 0, so they do not.
bool masks_match(const Masks& a, const Masks& b, std::uint32_t Masks::*mask) {
    return (a.category & b.*mask) != 0 && (b.category & a.*mask) != 0;
}

}  // namespace

// The library's side of a body, which is in the space for as long as this lives.
struct Body::Simulated {
    Simulated(PhysicsWorld::Space& world_space, Body& owner);
    Simulated(const Simulated&) = delete;
    Simulated& operator=(const Simulated&) = delete;
    ~Simulated();

    PhysicsWorld::Space& space;
    // Declared before the shapes, which are made from it and are freed before it.
    std::unique_ptr<cpBody, Freeing<cpBodyFree>> body;
    std::vector<ShapePtr> shapes;
};

struct PhysicsWorld::Space {
    static cpBool begin_contact(cpArbiter* arbiter, cpSpace*, cpDataPointer self);

    // Declared first and so destroyed last: whatever is still in `leaving` needs the space to take
    // itself out of it.
    std::unique_ptr<cpSpace, Freeing<cpSpaceFree>> handle{cpSpaceNew()};
    ContactListener listener;
    // The library allows neither a removal nor an exception during a step, so both wait here for its end.
    std::vector<std::unique_ptr<Body::Simulated>> leaving;
    std::exception_ptr failure;
};

Body::Simulated::Simulated(PhysicsWorld::Space& world_space, Body& owner)
    : space(world_space), body(make_body(owner.plan)), shapes(make_shapes(body.get(), owner.plan)) {
    // The library keeps this bare pointer. It holds good because a Body cannot be copied or moved,
    // and `~Body` clears it if the simulated half has to stay behind.
    cpBodySetUserData(body.get(), &owner);
    cpSpaceAddBody(space.handle.get(), body.get());
    for (const auto& shape : shapes) {
        cpShapeSetElasticity(shape.get(), owner.plan.material.restitution);
        cpShapeSetFriction(shape.get(), owner.plan.material.friction);
        cpSpaceAddShape(space.handle.get(), shape.get());
    }
}

// Takes everything out of the space before the members free it. This must not run while the space
// is locked.
Body::Simulated::~Simulated() {
    for (const auto& shape : shapes) {
        cpSpaceRemoveShape(space.handle.get(), shape.get());
    }
    cpSpaceRemoveBody(space.handle.get(), body.get());
}

Body::Body(const BodyPlan& body_plan) : plan(body_plan) {}

// A listener may destroy a body in mid-step. Its simulated half then moves to `leaving` until the
// step is over, and the cleared user data tells `begin_contact` that the owner is gone. Outside a
// step it is removed at once.
Body::~Body() {
    if (simulated && cpSpaceIsLocked(simulated->space.handle.get()) != cpFalse) {
        cpBodySetUserData(simulated->body.get(), nullptr);
        auto& leaving = simulated->space.leaving;
        leaving.push_back(std::move(simulated));
    }
}

// Undoes what `place` does. With a rotation offset of 10, a library angle of a quarter turn gives
// -90 - 10, a node rotation of -100.
std::optional<Pose> Body::simulated_pose() const {
    if (!simulated || !plan.dynamic) {
        return std::nullopt;
    }
    const cpVect centre = cpBodyGetPosition(simulated->body.get());
    const double rotation = -cpBodyGetAngle(simulated->body.get()) / radians(1);
    return Pose{Vec2{centre.x, centre.y} - plan.offset, rotation - plan.rotation_offset};
}

void Body::halt() {
    if (simulated) {
        cpBodySetVelocity(simulated->body.get(), cpvzero);
    }
}

cpBool PhysicsWorld::Space::begin_contact(cpArbiter* arbiter, cpSpace*, cpDataPointer self) {
    CP_ARBITER_GET_BODIES(arbiter, first, second);
    const auto* a = static_cast<const Body*>(cpBodyGetUserData(first));
    const auto* b = static_cast<const Body*>(cpBodyGetUserData(second));
    if (a == nullptr || b == nullptr) {
        return cpFalse;
    }
    bool collide = masks_match(a->plan.masks, b->plan.masks, &Masks::collision);
    if (masks_match(a->plan.masks, b->plan.masks, &Masks::contact_test)) {
        auto& space = *static_cast<Space*>(self);
        try {
            // The listener comes first in the condition, so it hears of contacts between bodies
            // that do not collide. It can prevent a collision but not cause one. Neither `a` nor
            // `b` is read afterwards, as the call may have destroyed them.
            collide = space.listener({*a, *b}) && collide;
        } catch (...) {
            // An exception must not unwind through the C library, so it is kept for `step` to
            // throw. A later one in the same step replaces it.
            space.failure = std::current_exception();
        }
    }
    return collide ? cpTrue : cpFalse;
}

PhysicsWorld::PhysicsWorld(ContactListener listener) : space(std::make_unique<Space>()) {
    space->listener = std::move(listener);
    cpSpaceSetGravity(space->handle.get(), cpv(0, -kGravity));
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space->handle.get());
    handler->beginFunc = Space::begin_contact;
    // The handler keeps the address of the Space, which stays the same because the Space is held
    // by pointer.
    handler->userData = space.get();
}

// Defined here, where Space is a complete type that its pointer can delete.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::place(Body& body, const Pose& pose) {
    if (!body.simulated) {
        body.simulated = std::make_unique<Body::Simulated>(*space, body);
    }
    const Vec2 centre = pose.position + body.plan.offset;
    cpBodySetPosition(body.simulated->body.get(), cpv(centre.x, centre.y));
    cpBodySetAngle(body.simulated->body.get(), -radians(pose.rotation + body.plan.rotation_offset));
}

void PhysicsWorld::step() {
    cpSpaceStep(space->handle.get(), kStep.count());
    // The space is unlocked by now. Clearing comes before the rethrow, so a listener's failure
    // does not delay the removals.
    space->leaving.clear();
    if (space->failure) {
        // The exchange empties `failure`, or the next step would throw it again.
        std::rethrow_exception(std::exchange(space->failure, nullptr));
    }
}

}  // namespace tovel
