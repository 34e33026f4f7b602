// What the levels' mechanisms do off the road that the solutions take.

#include "tests/support/buttons.h"
#include "tests/support/game.h"
#include "tests/support/matchers.h"

namespace tovel {
namespace {

using testing::ElementsAre;
using enum Touch::Phase;

// A level whose fade has just ended.
struct Started : Game {
    // Inherits the whole Game, so a test can drive it directly. The 60 frames are already spent
    // when a test begins, which matters when choosing frame numbers for a script.
    explicit Started(int level, std::uint32_t seed = 1) : Game({.seed = seed}) {
        enter_level(level);
        step(60);
    }

    // Steps until the predicate accepts the snail's position, and takes no step if it does so
    // already.
    void step_until(const std::function<bool(Vec2)>& snail_is_there) {
        while (!snail_is_there(dezod_position())) {
            // A fatal assertion leaves only this function. The calling test runs on with the snail
            // somewhere else, so later failures may merely follow from this one.
            ASSERT_LT(frame(), kPatience);
            step();
        }
    }
};

TEST(Buttons, MoveTheirMechanismOrOnlySound) {
    struct Case {
        int level;
        // Half a second apart.
        std::vector<Vec2> taps;
        // Compared with the size of the whole journal, so a log line would count as well as a
        // sound.
        std::size_t sounds;
        // Where this picture is five seconds after the last tap.
        const char* picture;
        Vec2 place;
    };
    // The two level 11 rows below use these three buttons in different orders, and the stone comes
    // to rest at a height of 248 in one and 400 in the other.
    const Vec2 lower{250, 570};
    const Vec2 close{183, 570};
    const Vec2 lift{310, 568};
    for (const Case& c : std::vector<Case>{
             {1, {{695, 175}}, 0, "push_spring1.png", {582, 234}},
             {1, {{240, 520}, {240, 520}}, 2, "rope1.png", {318, 650}},
             {3, {{835, 300}, {835, 300}}, 1, "level_strais1.png", {527, 120}},
             {5, {{937, 635}, {937, 635}}, 2, "wood6.png", {936, 645}},
             {6, {{960, 105}}, 1, "stone6.png", {838, 466}},
             {8, {{518, 365}, {518, 365}}, 2, "ston_slider8.png", {330, 374}},
             {11, {close, lift, lower, lift}, 4, "ston11.png", {380, 248}},
             {11, {lower, close, lift}, 3, "ston11.png", {380, 400}},
             {13, {{303, 325}, {303, 325}}, 2, "strais13.png", {433, 100}},
             {14, {{977, 383}, {977, 383}}, 2, "slider_green.png", {250, 300}},
             {14, {{977, 300}, {977, 300}}, 2, "slider_red.png", {445, 620}},
             {18, {{748, 177}, {748, 200}}, 2, "blue_btn2.png", {748, 410}},
             {20, {{572, 78}}, 1, "slide20.png", {575, -170}},
         }) {
        SCOPED_TRACE(c.picture);
        Started game(c.level);
        for (const Vec2 tap : c.taps) {
            game.tap(tap);
            game.step(30);
        }
        EXPECT_EQ(game.host.take_journal().size(), c.sounds);
        // The loop has already stepped 30 frames after the last tap, and 270 more make the five
        // seconds.
        game.step(270);
        EXPECT_THAT(game.sprite(c.picture).position, IsNear(c.place.x, c.place.y, 1));
    }
}

TEST(Sliders, FollowTheFingerThatGrabbedThemWithinTheirBounds) {
    struct Case {
        int level;
        const char* picture;
        double left;
        double right;
    };
    for (const Case& c : std::vector<Case>{{7, "wood_slider2.png", 200, 305},
                                           {8, "wood_slider8.png", 180, 300},
                                           {11, "level11_slider.png", 200, 270}}) {
        Started game(c.level);
        // A reference, so that move_finger reads the position after the touch and not a copy from
        // before it.
        const Vec2& slider = game.sprite(c.picture).position;
        const auto move_finger = [&](double x) {
            // The height of 700 is away from the slider on purpose: once grabbed, it follows the
            // finger wherever that goes.
            game.touch(Moved, {x, 700});
            return slider.x;
        };
        game.touch(Began, slider);
        EXPECT_EQ(move_finger(900), c.right);
        // The slider follows the finger's movement, not its place. In level 7 it stands at 305
        // with the finger far outside at 900, and 10 points back bring it to 295 at once.
        EXPECT_EQ(move_finger(890), c.right - 10);
        EXPECT_EQ(move_finger(10), c.left);
        game.tap({600, 700}, 1);
        // The finger moves 40 points to the right of its last place, so a drag still going on
        // would give left + 40, 240 in level 7.
        EXPECT_EQ(move_finger(50), c.left) << "any finger that is lifted ends the drag";
    }
}

TEST(TurnButtons, AwayFromTheirTurntableTurnOnlyASnailInItsShell) {
    struct Case {
        int level;
        // The snail is walking on level ground then.
        int frame;
        Vec2 button;
        // Has to be shown one frame after the tap, whether or not the snail is in its shell.
        const char* spinning_turntable;
    };
    for (const Case& c : std::vector<Case>{{2, 60, {995, 427}, "rotate_platform2u.png"},
                                           {7, 240, {896, 358}, "rotateplateform2.png"},
                                           {18, 60, {896, 88}, "rotate18_2.png"},
                                           {20, 60, {790, 72}, "roundslider2.png"}}) {
        for (const bool in_shell : {false, true}) {
            SCOPED_TRACE(testing::Message() << "level " << c.level << ", shell " << in_shell);
            Started game(c.level);
            game.step_to(c.frame);
            if (in_shell) {
                game.tap_dezod();
            }
            game.tap(c.button);
            game.step();
            EXPECT_THAT(game.host.take_journal(), testing::Contains("effect rotate.mp3"));
            EXPECT_TRUE(game.shows(c.spinning_turntable));
            EXPECT_EQ(game.dezod().flipped, in_shell);
            if (in_shell) {
                // The snail stands still in its shell, so it must come out before its new
                // direction can be measured.
                game.tap_dezod();
            }
            const double from = game.dezod_position().x;
            game.step(15);
            // 15 frames at 40 points a second make 10 points, to the left only if the turn came
            // while the snail was in its shell.
            EXPECT_NEAR(game.dezod_position().x - from, in_shell ? -10 : 10, 2);
        }
    }
}

TEST(Level2, TheDropOntoTheLowerLedgeSucceedsWhereverTheSnailWasTurned) {
    // Going in and out swaps the first body for the walking one. In level 2 their materials
    // differ, so the drop has to work with both.
    for (const bool been_in_shell : {false, true}) {
        // Tries 110 moments, from 0 to 327 frames after the snail has come to the place where it
        // can be turned.
        for (int wait = 0; wait < 330; wait += 3) {
            Started game(2);
            if (been_in_shell) {
                game.tap_dezod();
                game.tap_dezod();
            }
            game.step_until([](Vec2 snail) { return snail.x > 835 && snail.y < 380; });
            game.step(wait);
            game.tap({995, 427});
            game.step_until([](Vec2 snail) { return snail.x < 150; });
            // A snail that missed the ledge would be lower than 200 by the time it is this far
            // left.
            EXPECT_GT(game.dezod_position().y, 200) << "waited " << wait << ", shell " << been_in_shell;
        }
    }
}

TEST(Level2, AnEarlyTurnDoesNotSpoilTheRightOne) {
    // The tap at frame 200 is added to the taps of the solution, which stay as they are.
    EXPECT_EQ(Started(2).play(tapping({{200, {995, 427}}}, solution(2))), Outcome::Won);
}

TEST(Level5, ThePassengerIgnoresTapsUntilItHasClimbedOut) {
    Started game(5);
    game.tap_dezod();
    // Where the riding picture's box lies, in the trolley's own points.
    game.tap({80, 100});
    game.tap(kSpeedX2);
    // The two taps on the passenger leave no line, and the speed button clicks without its "log
    // x2".
    EXPECT_THAT(game.host.take_journal(), ElementsAre("effect buttonpress.mp3"));

    // Plays the solution only as far as frame 700, when the snail is out and answers again.
    game.play(solution(5), 700);
    game.host.take_journal();
    game.tap(kSpeedX2);
    game.tap_dezod();
    EXPECT_THAT(game.host.take_journal(),
                ElementsAre("effect buttonpress.mp3", "log x2", "effect dezod_in_out.mp3"));
}

TEST(Level6, TheStoneWaitsForASlowPlayer) {
    Started game(6);
    // A full minute of waiting goes before each of the two taps, and no further touch is needed to
    // win.
    game.step(3600);
    game.tap({905, 490});
    game.step(3600);
    game.tap({960, 105});
    EXPECT_EQ(game.play({}), Outcome::Won);
}

TEST(Level9, LiftingAnyFingerSendsEveryStoneHome) {
    Started game(9);
    // These are pointers to the sprites, so the same entries show the new places after more steps.
    const auto stones = game.sprites("stone_slider1.png");
    game.touch(Began, {225, 600}, 1);
    game.step(90);
    game.touch(Began, {435, 600}, 2);
    game.step(60);
    // The first finger has been down for 150 frames and the second for 60. The stones are now 85
    // and 41 points from their homes at 535 and 960.
    EXPECT_THAT(stones[1]->position, IsAt(450, 375));
    EXPECT_THAT(stones[3]->position, IsAt(919, 375));
    // Only finger 1 is lifted, yet the stone at 919 must go home as well, though finger 2 is still
    // down.
    game.touch(Ended, {}, 1);
    game.step(30);
    EXPECT_THAT(stones[1]->position, IsAt(535, 375));
    EXPECT_THAT(stones[3]->position, IsAt(960, 375));
}

TEST(Level10, AfterQuickTapsThePlankAndItsUnseenBridgeAgree) {
    const Vec2 button{573, 286};
    struct Case {
        std::vector<Tap> taps;
        bool closed;
    };
    for (const Case& c : std::vector<Case>{{{{100, button}, {109, button}}, true},
                                           {{{100, button}, {200, button}, {209, button}}, false}}) {
        Started game(10);
        game.play(tapping(c.taps), 750);
        // The picture's angle and the snail's height are checked against one flag, since what is
        // seen and what carries the snail could disagree. The last tap comes nine frames after the
        // one before it.
        EXPECT_NEAR(game.sprite("moving_wood1.png").rotation, c.closed ? -90 : 0, 1e-6);
        EXPECT_EQ(game.dezod_position().y > 370, c.closed) << "the snail is over the pit";
    }
}

TEST(Level11, ItsSolutionWinsWhateverTheSeed) {
    // 38 different seeds, each played with the same fixed taps.
    for (std::uint32_t seed = 2; seed < 40; ++seed) {
        EXPECT_EQ(Started(11, seed).play(solution(11)), Outcome::Won) << "seed " << seed;
    }
}

TEST(Level11, DropsPileUpNeitherBelowTheScreenNorOnAParkedShield) {
    for (const double shield_x : {200, 600}) {
        Started game(11);
        game.play(solution(11), 300);
        // The finger is never lifted, so the shield stays where it was dragged.
        game.touch(Began, {192, 271});
        game.touch(Moved, {shield_x, 271});
        game.tap_dezod();
        // Ten minutes, long enough for drops that are not removed to pile up far beyond the limit
        // below.
        game.step(10 * 60 * 60);
        EXPECT_EQ(game.outcome(), Outcome::Undecided);
        EXPECT_LT(game.sprites("fire_drop.png").size(), 30U);
    }
}

TEST(Level11, TheShellProtectsFromFire) {
    Started game(11);
    game.play(solution(11), 300);
    game.step_until([](Vec2 snail) { return snail.x > 455; });
    game.tap_dezod();
    // In this level alone a speed button sets the snail moving in its shell.
    game.tap(kSpeedX1);
    EXPECT_EQ(game.play({}), Outcome::Won);
}

TEST(Level12, AHeldPlankStandsStillAndThenTurnsOnFromThere) {
    Started game(12);
    const auto planks = game.sprites("wood12.png");
    game.touch(Began, {605, 203});
    game.step(60);
    game.touch(Ended, {});
    game.step(30);
    // 150 frames have passed, so this plank has turned for 2.5 seconds at 20 degrees a second. The
    // held one has lost the second under the finger: 1.5 seconds at 40 degrees make 60.
    EXPECT_NEAR(planks[0]->rotation, 2.5 * 20, 1e-6);
    EXPECT_NEAR(planks[1]->rotation, 1.5 * 40, 1e-6);
    EXPECT_EQ(game.dezod().file(), "dezod_walk1.png");
}

TEST(Level17, TheLidRunsOnIfTheFingerHasSlidOffItsButton) {
    Started game(17);
    // In its shell the snail stays put while the lid is tried out.
    game.tap_dezod();
    const Vec2& lid = game.sprite("woodslider17.png").position;
    game.touch(Began, {915, 327});
    game.step(60);
    game.touch(Ended, {});
    game.step(60);
    // The second without a finger adds nothing: the lid stops when the finger is lifted on the
    // button.
    EXPECT_THAT(lid, IsAt(727, 400));
    game.touch(Began, {915, 327});
    game.touch(Moved, {500, 600});
    // The finger is lifted away from the button, so the lid is not stopped and goes on to 1287.
    game.touch(Ended, {});
    game.step(1000);
    EXPECT_THAT(lid, IsAt(1287, 400));
}

TEST(Level19, TheCatapultIsNotArmedBeforeTheSnailHasMetTheSpring) {
    Started game(19);
    game.step_until([](Vec2 snail) { return snail.x > 540; });
    game.tap({750, 285});
    game.tap({275, 60});
    EXPECT_THAT(game.host.take_journal(),
                ElementsAre("effect buttonpress.mp3", "effect buttonpress.mp3", "log 0"));
    game.step(120);
    // Both buttons have clicked, but two seconds later the snail is still low, so nothing has
    // thrown it.
    EXPECT_LT(game.dezod_position().y, 370);
}

TEST(Level19, TheSpringsThrowArrivesAboveTheSecondSpring) {
    Started game(19);
    // Stops at frame 1369, three seconds after the second tap.
    game.play(tapping({{606, {632, 279}}, {1189, {275, 60}}}), 1189 + 180);
    EXPECT_THAT(game.dezod_position(), IsNear(150, 530, 1));
}

TEST(Level20, ADoubleTapSendsTheLiftNoHigherThanTheUpperFloor) {
    Started game(20);
    EXPECT_EQ(game.play(tapping({{3478, {572, 78}}}, solution(20))), Outcome::Won);
    // The position is exact: a second tap that raised the lift further would show here even if the
    // level were still won.
    EXPECT_THAT(game.sprite("slide20.png").position, IsAt(570, 25));
}

}  // namespace
}  // namespace tovel
