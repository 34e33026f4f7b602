/*
 * Checks the layer's scheduler and the routing of touches. Callbacks and touches leave lines in
 * the host's journal, and the tests compare these with the expected order; take_journal() also
 * empties it, so a later check sees just what came since. Times are counted in steps of 1/60 s.
 */
#include "engine/menu.h"
#include "tests/engine/stage.h"

namespace tovel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum Touch::Phase;

using Scheduler = Stage;
using Touches = Stage;

TEST_F(Scheduler, CallsAfterTheActionsAndFirstAfterOneInterval) {
    Node* node = add_node();
    node->run(forever(move_by({60, 0}, 1s)));
    layer->on_first = [&] { log_line("%.0f", node->position.x); };
    layer->call_every(1s, &ProbeLayer::first);
    // One step short of the third call. The logged 60 and 120 show that the node had already moved
    // in the step that made the call; otherwise they would be 59 and 119.
    step(179);
    EXPECT_THAT(host.take_journal(), ElementsAre("log 60", "log 120"));
}

TEST_F(Scheduler, AOneShotThatIsWaitingKeepsItsTime) {
    layer->call_once(0.5s, &ProbeLayer::first);
    step(20);
    // The second request comes at step 20 while the first is waiting. The call still comes at step
    // 30, and none follows at step 50.
    layer->call_once(0.5s, &ProbeLayer::first);
    step(10);
    EXPECT_THAT(host.take_journal(), ElementsAre("log first"));
    step(60);
    EXPECT_THAT(host.take_journal(), IsEmpty());
}

TEST_F(Scheduler, ACallbackMayChangeTheScheduleAndTheGraph) {
    Node* doomed = add_body({}, kBall);
    layer->on_first = [&] {
        doomed->remove();
        // Adding many children from inside a callback forces the layer to cope with its list
        // growing in the middle of a step.
        for (int i = 0; i < 100; ++i) {
            add_node();
        }
        layer->unschedule(&ProbeLayer::first);
        layer->unschedule(&ProbeLayer::second);
        // Asked for during step 1, these six steps of waiting end at step 7, so nothing is logged
        // by step 6.
        layer->call_once(0.1s, &ProbeLayer::second);
    };
    layer->call_every_step(&ProbeLayer::first);
    layer->call_every_step(&ProbeLayer::second);
    step(6);
    EXPECT_THAT(host.take_journal(), IsEmpty());
    step(60);
    EXPECT_THAT(host.take_journal(), ElementsAre("log second"));
    // Had first() run again, there would be more than 100 children; had `doomed` stayed, 101.
    EXPECT_EQ(layer->children().size(), 100U);
}

TEST_F(Scheduler, APauseHoldsTheLayerAtOnceButNotItsChildren) {
    Node* child = add_node();
    child->run(move_by({60, 0}, 1s));
    // second() is due in the same step as the pause and must already be held back.
    layer->on_first = [&] { layer->pause(); };
    layer->call_every_step(&ProbeLayer::first);
    layer->call_every_step(&ProbeLayer::second);
    step(60);
    director().touch({Began});
    EXPECT_THAT(host.take_journal(), IsEmpty());
    EXPECT_THAT(child->position, IsAt(60, 0));
}

TEST_F(Touches, EachFingerIsFollowedFromItsBeginningToItsEnd) {
    // Finger 1 moves before it begins and ends after it was cancelled, and finger 2 ends twice.
    // None of these leaves a line, and neither does the cancellation itself.
    for (const Touch& touch : std::vector<Touch>{{Moved, {9, 0}, 1},
                                                 {Began, {1, 0}, 1},
                                                 {Began, {2, 0}, 2},
                                                 {Cancelled, {}, 1},
                                                 {Ended, {}, 1},
                                                 {Moved, {3, 0}, 2},
                                                 {Ended, {}, 2},
                                                 {Ended, {}, 2}}) {
        director().touch(touch);
    }
    EXPECT_THAT(host.take_journal(), ElementsAre("log began 1", "log began 2", "log moved 3", "log ended"));
}

TEST_F(Touches, AMenuOnAPausedLayerActsWhenPressedAndReleasedOnItsItem) {
    const Vec2 on{110, 110};
    const Vec2 off{300, 110};
    int chosen = 0;
    // The menu has to work although its layer is paused and hears no touches of its own.
    layer->pause();
    layer->add(std::make_unique<Menu>("Restart.png", [&] { ++chosen; }))->position = {100, 100};
    const auto press = [](Vec2 from, Touch::Phase end, Vec2 to) {
        director().touch({Began, from});
        director().touch({end, to});
    };
    // Sliding off, sliding on and a cancelled press must each leave the choice alone.
    press(on, Ended, off);
    press(off, Ended, on);
    press(on, Cancelled, on);
    EXPECT_EQ(chosen, 0);
    press(on, Ended, on);
    EXPECT_EQ(chosen, 1);
}

}  // namespace
}  // namespace tovel
