/*
 * Checks how bodies fall, collide and report contacts while actions move their nodes. The bodies
 * are built from the shared ball and floor plans, with masks added where a test needs them.
 * Gravity makes a body at rest fall 49 points in its first second, and many of the expected
 * heights follow from that figure.
 */
#include "tests/engine/stage.h"

namespace tovel {
namespace {

using Physics = Stage;

// Takes the plan by value, so the shared constants stay as they are.
BodyPlan with_masks(BodyPlan plan, Masks masks) {
    plan.masks = masks;
    return plan;
}

TEST_F(Physics, GravityAddsToAMove) {
    Node* ball = add_body({}, kBall);
    ball->run(move_by({40, 100}, 1s));
    step(60);
    EXPECT_THAT(ball->position, IsNear(40, 100 - 49, 1));
}

TEST_F(Physics, AJumpArrivesAndTheFallStartsFromRestWhereItEndsOrIsStopped) {
    Node* whole = add_body({0, 0}, kBall);
    Node* stopped = add_body({500, 0}, kBall);
    // The balls pick up speed before they jump. If that speed survived the jump, they would fall
    // more than 49 points in the second after it.
    step(60);
    whole->run(jump_to({100, 200}, 2s, 50));
    const ActionHandle jump = stopped->run(jump_to({500, 200}, 4s, 50));
    step(120);
    EXPECT_THAT(whole->position, IsAt(100, 200));
    jump.stop();
    const double stopped_at = stopped->position.y;
    step(60);
    EXPECT_NEAR(whole->position.y, 200 - 49, 1);
    EXPECT_NEAR(stopped->position.y, stopped_at - 49, 1);
}

TEST_F(Physics, AMovedPlatformLiftsItsLoadButDragsNothingSideways) {
    Node* platform = add_body({0, 0}, kFloor);
    Node* ball = add_body({0, 11}, kBall);
    platform->run(move_by({100, 50}, 2s));
    step(240);
    // The ball rests 10.5 above the platform's centre, its radius plus half the floor's thickness.
    // Lifted by 50 it stands at 60.5, still at x = 0.
    EXPECT_THAT(ball->position, IsNear(0, 60.5, 1));
}

TEST_F(Physics, AnOffsetDoesNotTurnWithTheNodeButTheRotationsAddUp) {
    BodyPlan slope = kFloor;
    slope.offset = {0, 100};
    slope.rotation_offset = -110;
    // 90 - 110 leaves a tilt of -20 degrees, and the offset still points straight up, so the slope
    // passes through (0, 100).
    add_body({}, slope)->rotation = 90;
    Node* ball = add_body({0, 115}, kBall);
    step(120);
    EXPECT_LT(ball->position.x, -20) << "the slope rises to the right";
    // Measured upright, the ball's centre is 10.5 / cos 20°, about 11.2, above the slope's middle
    // line, which the tolerance of 1 around 112 allows for.
    EXPECT_NEAR(ball->position.y, 112 + ball->position.x * std::tan(radians(20)), 1);
}

TEST_F(Physics, MasksDecideCollisionsAndContactsApart) {
    struct Case {
        Masks floor;
        Masks ball;
        bool collides;
        bool reported;
    };
    // One-sided contact_test bits are not reported. In the last two cases the floor's category 1
    // shares no bit with the ball's collision mask 2, so the ball falls through, but a contact can
    // still be reported.
    for (const Case& c : std::vector<Case>{
             {{}, {}, true, false},
             {{}, {.contact_test = 1}, true, false},
             {{.collision = 1, .contact_test = 1}, {.collision = 2, .contact_test = 1}, true, true},
             {{.category = 1}, {.collision = 2}, false, false},
             {{.category = 1, .contact_test = 1}, {.collision = 2, .contact_test = 1}, false, true}}) {
        Node* floor = add_body({}, with_masks(kFloor, c.floor));
        Node* ball = add_body({0, 20}, with_masks(kBall, c.ball));
        // In 1.5 s a free fall covers about 110 points, so a ball that was not stopped is far
        // below 0.
        step(90);
        EXPECT_EQ(ball->position.y > 0, c.collides);
        EXPECT_EQ(!host.take_journal().empty(), c.reported);
        floor->remove();
        ball->remove();
    }
}

// A ball that is about to land on a floor, and whose landing is reported.
class Contacts : public Stage {
protected:
    // Stage's constructor has run before these initialisers, so `layer` already has its scene.
    Node* floor = add_body({}, with_masks(kFloor, {.contact_test = 1}));
    Node* ball = add_body({0, 20}, with_masks(kBall, {.contact_test = 1}));
};

TEST_F(Contacts, TheListenerCanRefuseACollision) {
    layer->on_contact = [](const Contact&) { return false; };
    step(90);
    EXPECT_LT(ball->position.y, -20);
}

TEST_F(Contacts, TheListenerMayRemoveAndReplaceTheBodies) {
    layer->on_contact = [&](const Contact&) {
        // Both bodies of the contact are gone when the listener returns true, so the collision
        // must not be carried out on them. The ball's new body falls on.
        floor->remove();
        ball->set_body(kBall);
        return true;
    };
    step(120);
    EXPECT_LT(ball->position.y, -20);
}

TEST_F(Contacts, AnExceptionOfTheListenerComesOutOfTheStep) {
    layer->on_contact = [](const Contact&) -> bool { throw AssetError("panel.png", "missing"); };
    EXPECT_THROW(step(90), AssetError);
}

TEST_F(Contacts, APausedLayerHearsNothingAndTheWorldGoesOn) {
    layer->pause();
    step(90);
    EXPECT_TRUE(host.take_journal().empty());
    // The collision still takes place without the listener: the ball lies on the floor at about
    // 10.5.
    EXPECT_NEAR(ball->position.y, 11, 0.5);
}

}  // namespace
}  // namespace tovel
