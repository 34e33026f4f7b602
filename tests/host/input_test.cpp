/*
 * Feeds hand-made SDL events to Fingers and invented times to StepClock, so that neither a window
 * nor a real clock is needed. Fingers remembers which fingers are down between calls, so the order
 * of the events in a test matters. The helpers fix the positions, and the tests vary the kind of
 * event and the finger.
 */
#include "host/fingers.h"
#include "host/step_clock.h"
#include "tests/support/matchers.h"

namespace tovel {
namespace {

// Twice the view's size, with bars 100 wide at the sides.
const Viewport kWideWindow({2248, 1536});

SDL_Event mouse_button(Uint32 type, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    SDL_Event event{};
    event.button.type = type;
    event.button.which = mouse;
    event.button.button = button;
    // In the wide window this is (300 - 100) / 2 = 100 across and, as the window counts y from the
    // top, (1536 - 36) / 2 = 750 up.
    event.button.x = 300;
    event.button.y = 36;
    return event;
}

SDL_Event finger(Uint32 type, SDL_FingerID id) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.touchId = 7;
    event.tfinger.windowID = 1;
    event.tfinger.fingerId = id;
    // Finger positions are fractions of the window: 0.5 * 2248 = 1124 gives (1124 - 100) / 2 =
    // 512, and 0.25 * 1536 = 384 gives (1536 - 384) / 2 = 576.
    event.tfinger.x = 0.5;
    event.tfinger.y = 0.25;
    return event;
}

TEST(Input, TheMouseIsAFingerWhileItsLeftButtonIsDown) {
    Fingers fingers;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    EXPECT_FALSE(fingers.translate(motion, kWideWindow));
    EXPECT_FALSE(fingers.translate(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), kWideWindow));
    EXPECT_THAT(fingers.translate(mouse_button(SDL_MOUSEBUTTONDOWN), kWideWindow).value().point,
                IsAt(100, 750));
    EXPECT_EQ(fingers.translate(motion, kWideWindow).value().phase, Touch::Phase::Moved);
    EXPECT_EQ(fingers.translate(mouse_button(SDL_MOUSEBUTTONUP), kWideWindow).value().phase,
              Touch::Phase::Ended);
    EXPECT_FALSE(fingers.translate(motion, kWideWindow));
}

TEST(Input, FingersComeThroughEachOnItsOwnAndWithoutTheirEcho) {
    Fingers fingers;
    EXPECT_THAT(fingers.translate(finger(SDL_FINGERDOWN, 1), kWideWindow).value().point, IsAt(512, 576));
    // SDL can also report a touch as a mouse press marked with this id. Taking both would make two
    // fingers out of one.
    EXPECT_FALSE(fingers.translate(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                                   kWideWindow));
    EXPECT_EQ(fingers.translate(finger(SDL_FINGERDOWN, 2), kWideWindow).value().finger, 2);
    EXPECT_EQ(fingers.translate(finger(SDL_FINGERUP, 1), kWideWindow).value().finger, 1);
    // Finger 1 is already up, so 2 alone is left to cancel. Its own release, coming later, must
    // then give nothing.
    EXPECT_THAT(fingers.cancel_all(), testing::ElementsAre(testing::Field(&Touch::finger, 2)));
    EXPECT_FALSE(fingers.translate(finger(SDL_FINGERUP, 2), kWideWindow));
}

TEST(StepClock, KeepsSixtyStepsASecondAtAnyFrameRateButDoesNotRaceAfterAStall) {
    for (const auto frame_time : {4ms, 20ms, 50ms}) {
        StepClock::Time now{};
        StepClock clock(now);
        int steps = 0;
        for (; now < StepClock::Time{10s}; now += frame_time) {
            steps += clock.take_due_steps(now);
        }
        // Ten seconds at sixty steps each. At 50 ms a frame has to make three steps, while at 4 ms
        // most frames make none.
        EXPECT_NEAR(steps, 600, 3);
        // A stall of 5 s would be worth 300 steps, but they are dropped but for one.
        EXPECT_EQ(clock.take_due_steps(now + 5s), 1);
    }
}

}  // namespace
}  // namespace tovel
