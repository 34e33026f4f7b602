/*
 * Checks how actions change a node over time: how they combine, ease, repeat, stop and end. The
 * tests run an action on a node, advance the engine by counted steps of 1/60 s and compare the
 * result with a value worked out by hand.
 */
#include "tests/engine/stage.h"

namespace tovel {
namespace {

using Actions = Stage;

TEST_F(Actions, MovesAndJumpsAddUpFromWhereverTheNodeStands) {
    Node* node = add_node({10, 10});
    node->run(move_by({40, 0}, 1s));
    node->run(move_to({10, 110}, 1s));
    node->run(jump_to({30, 10}, 1s, 50));
    // Half of each second-long action is done: the moves have given (20, 0) and (0, 50), and the
    // jump 10 sideways and its full height of 50.
    step(30);
    EXPECT_THAT(node->position, IsAt(10 + 20 + 10, 10 + 50 + 50));
    // Displacing the node does not make the actions correct for it. They add what they have left:
    // 20 and 10 sideways, and 50 up against the jump's 50 down.
    node->position = {0, 0};
    step(100);
    EXPECT_THAT(node->position, IsAt(20 + 10, 50 - 50));
}

TEST_F(Actions, TheLaterOfTwoRotationsSetsTheAngle) {
    Node* node = add_node();
    node->run(rotate_by(20, 0.5s));
    step(15);
    // The second turn starts from 10 degrees and so ends at 30. The first would end at 20, but it
    // no longer has a say.
    node->run(rotate_by(20, 0.5s));
    step(60);
    EXPECT_DOUBLE_EQ(node->rotation, 30);
    node->run(rotate_to(350, 1s));
    step(30);
    // From 30 to 350 the shorter way is 40 degrees backwards, and half of that leaves 10.
    EXPECT_DOUBLE_EQ(node->rotation, 10) << "the shorter way round";
}

TEST_F(Actions, SequencesAndRepeatsLoseNoTimeBetweenTheirSteps) {
    Node* node = add_node();
    const ActionHandle handle = node->run(repeat(sequence(move_by({6, 0}, 0.1s), move_by({0, 12}, 0.2s)), 3));
    // Three rounds of 0.3 s make 54 steps, so the action must still run after 53 and be over one
    // step later.
    step(53);
    EXPECT_TRUE(handle.is_running());
    step();
    EXPECT_FALSE(handle.is_running());
    EXPECT_THAT(node->position, IsAt(18, 36));
}

TEST_F(Actions, EasingsChangeThePaceButNotTheEnd) {
    Node* late = add_node();
    Node* early = add_node();
    late->run(move_to({1000, 0}, 1s, exponential_in));
    early->run(move_to({1000, 0}, 1s, exponential_out));
    step(30);
    // Halfway through, the exponential curve stands at 2^-5, or 1/32 of the way; its mirror image
    // has 1/32 left to go.
    EXPECT_NEAR(late->position.x, 31, 1);
    EXPECT_NEAR(early->position.x, 969, 1);
    step(30);
    EXPECT_THAT(late->position, IsAt(1000, 0));
    EXPECT_THAT(early->position, IsAt(1000, 0));
}

TEST_F(Actions, AnAnimationShowsEachFrameForItsTimeAndKeepsTheLast) {
    Sprite* sprite = layer->add(std::make_unique<Sprite>("dezod_walk1.png"));
    sprite->run(animate({"dezod_click%d.png", {5, 3}, 0.1s}));
    // 0.1 s is six steps, so the seventh brings the next frame. The numbers are shown in the order
    // listed.
    step(6);
    EXPECT_EQ(sprite->file(), "dezod_click5.png");
    step();
    EXPECT_EQ(sprite->file(), "dezod_click3.png");
    step(60);
    EXPECT_EQ(sprite->file(), "dezod_click3.png");
}

TEST_F(Actions, AHandleStopsItsOwnActionOnlyAndMayOutliveIt) {
    Node* node = add_node();
    const ActionHandle stopped = node->run(move_by({60, 0}, 1s));
    const ActionHandle other = node->run(forever(move_by({0, 60}, 1s)));
    step(10);
    stopped.stop();
    step(110);
    stopped.stop();
    EXPECT_THAT(node->position, IsAt(10, 120));
    node->remove();
    step();
    // A handle must bear being stopped after its node is gone, and so must one that never had an
    // action.
    other.stop();
    ActionHandle().stop();
    EXPECT_FALSE(other.is_running());
}

TEST_F(Actions, TheBoundingBoxFollowsAnchorScaleAndRotation) {
    Sprite* plank = layer->add(std::make_unique<Sprite>("wood6_1.png"));
    plank->position = {500, 100};
    plank->anchor = {0.5, 0};
    plank->run(rotate_to(-90, 0.1s));
    plank->run(scale_to(0.5, 0.1s));
    step(6);
    // The plank's foot stays at (500, 100) while it tips over to the left. The expected box, 200
    // by 15 at half scale, corresponds to a picture of 30 by 400.
    EXPECT_THAT(plank->bounding_box().min, IsAt(300, 92.5));
    EXPECT_THAT(plank->bounding_box().max, IsAt(500, 107.5));
}

}  // namespace
}  // namespace tovel
