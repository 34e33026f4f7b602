/*
 * Checks what the levels share around the snail: its body before, inside and after the shell, the
 * speed and restart buttons, scaling, logging and the late start in two levels. A table row gives
 * the values expected of a level, and the parameterised fixture enters that level in a new Game
 * before the test body runs. The tests then step the game, 60 frames to a second, touch it and
 * compare bodies, positions and journal lines. Taking the journal also empties it, so the order of
 * taps, steps and readings matters.
 */
#include <optional>
#include <set>

#include "app/navigation.h"
#include "frame/frame_options.h"
#include "tests/support/buttons.h"
#include "tests/support/game.h"
#include "tests/support/matchers.h"

namespace tovel {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The defaults are the commonest body, so a row names only what differs: {45, 3} changes the lift
// and keeps the material, and {} keeps all three values.
struct Ball {
    double radius = 45;
    double lift = 0;
    Material material{0.1, 0, 0.2};
};

// Rows fill these fields by position, so a new field belongs at the end, with a default. A row
// that stops early takes the defaults: level 13 starts with a lift of 3 but walks with a lift of
// 0.
struct FrameRow {
    int level = 0;
    Vec2 start;
    Ball first{};
    Ball walking{};
    Vec2 restart{930, 45};
    double shell_radius = 35;
};

const std::vector<FrameRow> kFrames{
    {1, {66, 289}},
    {2, {36, 537}, {45, 0, {0.1, 0.3, 0.2}}},
    {3, {36, 530}, {45, 3}, {45, 3}},
    {4, {66, 378}, {45, 3}, {45, 3}, {970, 45}},
    {6, {36, 618}},
    {7, {510, 757}, {45, 2}},
    {8, {66, 450}},
    {9, {42, 445}, {}, {50}},
    {10, {10, 380}},
    {11, {10, 175}},
    {12, {10, 504}},
    {13, {66, 435}, {45, 3}},
    {14, {66, 200}, {45, 4}, {45, 4}, {970, 45}},
    {15, {66, 177}, {45, 3, {0.1, 0.5, 0.5}}, {45, 3}, {970, 45}},
    {16, {4, 153}, {45, 3}, {}, {45, 45}},
    {17, {66, 180}, {}, {}, {970, 45}},
    {18, {66, 260}, {50, 3}, {50}, {970, 45}},
    {19, {350, 745}, {45, 3, {1, 0.2, 0.2}}, {}, {970, 45}},
    {20, {66, 255}, {48}, {48}, {70, 115}, 38},
};

// A level whose snail walks from the start; level 5's rides, and has tests of its own.
class Frame : public testing::TestWithParam<FrameRow> {
protected:
    // The level and the game are both initialised before this body runs, so every test starts in
    // the level of its row.
    Frame() { game.enter_level(level); }

    // Compares the physics plan, not the picture. std::get throws if the shape is not a circle,
    // which also fails the test.
    void expect_body(const Ball& ball) const {
        const BodyPlan& plan = game.dezod().body()->plan;
        EXPECT_EQ(std::get<Circle>(plan.shape).radius, ball.radius);
        EXPECT_THAT(plan.offset, IsAt(0, ball.lift));
        EXPECT_EQ(plan.material, ball.material);
    }

    // Taps the x2 button, and gives what is heard and logged.
    Lines tap_x2() {
        // Drops what earlier steps and taps have written, so that the result holds the lines of
        // this one tap.
        game.host.take_journal();
        game.tap(game.sprite("speedx2.png").position);
        return game.host.take_journal();
    }

    // Walks six frames, a tenth of a second, and multiplies by ten to get points per second: 8
    // points give 80. The sign is kept, so a walk to the left would be negative.
    double pace() {
        const double from = game.dezod_position().x;
        game.step(6);
        return (game.dezod_position().x - from) * 10;
    }

    const int level = GetParam().level;
    Game game;
};

TEST_P(Frame, TheSnailHasItsThreeBodies) {
    EXPECT_THAT(game.dezod_position(), IsAt(GetParam().start.x, GetParam().start.y));
    expect_body(GetParam().first);
    // Level 10 alone sets a mass, and only on the first body; once the snail has been in the shell
    // the mass is unset there too.
    EXPECT_EQ(game.dezod().body()->plan.mass, level == 10 ? std::optional(100000.0) : std::nullopt);
    game.step_to(125);

    game.tap_dezod();
    // Only the radius is given, so the shell must have no lift and the default material in every
    // level, whatever the first body had.
    expect_body({GetParam().shell_radius});
    game.step(60);
    EXPECT_EQ(game.dezod().file(), "dezod_click5.png");

    game.tap_dezod();
    expect_body(GetParam().walking);
    EXPECT_FALSE(game.dezod().body()->plan.mass);
    game.step(30);
    EXPECT_EQ(game.dezod().file(), "dezod_click1.png");
    game.step(31);
    EXPECT_EQ(game.dezod().file(), "dezod_walk2.png");
    // One sound for going in and one for coming out; level 6 is silent.
    EXPECT_THAT(game.host.take_journal(), Contains("effect dezod_in_out.mp3").Times(level == 6 ? 0 : 2));
}

TEST_P(Frame, TheSpeedButtonsAnswerOutOfTheShellAndInIt) {
    const std::set logging{4, 8, 11, 13, 14, 15, 17, 19};
    const Lines click{"effect buttonpress.mp3"};
    // The log line comes after the click, and only in the levels listed above. Lines are compared
    // whole, so an additional line fails the test.
    const Lines walk = logging.contains(level) ? Lines{click[0], "log x2"} : click;
    const double fast = level == 12 ? 40 : 80;
    // Two snails first have to drop clear of the wall beside their pipe.
    game.step_to(level == 7 || level == 19 ? 270 : 60);
    EXPECT_EQ(tap_x2(), level == 12 ? Lines{} : walk);
    EXPECT_NEAR(pace(), fast, 1);
    EXPECT_EQ(game.sprite("speedx2.png").scale.x, level == 12 ? 1.0 : 1.1);

    game.tap_dezod();
    // In the shell, levels 1 and 12 stay silent, level 11 answers as it does outside, and the rest
    // click without logging. Only in level 11 does the snail then move.
    EXPECT_EQ(tap_x2(), level == 1 || level == 12 ? Lines{} : level == 11 ? walk : click);
    EXPECT_NEAR(pace(), level == 11 ? 80 : 0, 1);

    // No speed button is tapped again, so the pace chosen earlier has to outlast the stay in the
    // shell.
    game.tap_dezod();
    EXPECT_NEAR(pace(), fast, 1);
}

TEST_P(Frame, RestartFadesToTheLevelAsItWasAtFirst) {
    game.step_to(100);
    game.tap(GetParam().restart);
    EXPECT_THAT(game.host.take_journal(), Contains("effect buttonpress.mp3"));
    game.change_scene();
    EXPECT_TRUE(director().is_fading());
    EXPECT_THAT(game.dezod_position(), IsAt(GetParam().start.x, GetParam().start.y));
}

INSTANTIATE_TEST_SUITE_P(Levels, Frame, testing::ValuesIn(kFrames),
                         [](const auto& row) { return std::to_string(row.param.level); });

TEST(FrameScale, PlacesAndPicturesStretchButRadiiAndPaceDoNot) {
    Game game({.screen_size = {1280, 720}});
    game.enter_level(3);
    // Places are laid out for 1024 by 768, so here x is 1.25 and y is 0.9375. The ledge of 350 by
    // 1 becomes 437.5 by 0.9375, while the box of level_strais1.png keeps its 296 by 2.
    const double x = 1280 / 1024.0;
    const double y = 720 / 768.0;
    // Relies on the ledge being the first child of the layer.
    const BodyPlan& ledge = director().scene().layer().children().front()->body()->plan;
    EXPECT_EQ(std::get<Box>(ledge.shape).size, (Size{350 * x, y}));
    EXPECT_EQ(std::get<Box>(game.sprite("level_strais1.png").body()->plan.shape).size, (Size{296, 2}));
    EXPECT_THAT(game.sprite("CloseNormal.png").scale, IsAt(x / 2, y / 2));
    EXPECT_THAT(game.dezod().scale, IsAt(x, y));
    EXPECT_THAT(game.dezod().body()->plan.offset, IsAt(0, 3 * y));
    EXPECT_EQ(std::get<Circle>(game.dezod().body()->plan.shape).radius, 45);
    game.step(60);
    // The start is stretched to 45, but the 40 points walked in a second are not, which gives 85.
    EXPECT_THAT(game.dezod_position(), IsNear(36 * x + 40, 530 * y, 0.1));

    game.tap(kSpeedX1);
    EXPECT_THAT(game.sprite("speedx1.png").scale, IsAt(1.1, 1.1));
    EXPECT_THAT(game.sprite("speedx2.png").scale, IsAt(1, 1));
    game.tap({835, 300});
    game.step(300);
    EXPECT_THAT(game.sprite("level_strais1.png").position, IsAt(527 * x, 120 * y));
}

TEST(FrameLog, Level1ReportsItsBuildAndEveryMoveIsLogged) {
    Game game;
    game.host.take_journal();
    fade_to(level_scene(1));
    game.finish_fade();
    game.touch(Touch::Phase::Began, {500, 700});
    game.touch(Touch::Phase::Moved, {501.5, 700});
    // Numbers are logged with six decimals, and ElementsAre fixes both the lines and their order.
    // The Began touch adds none.
    const std::string width = "log WIDTH==1024.000000";
    const std::string height = "log HEIGHT==768.000000";
    const std::string stage = "log " + std::string(32, '-');
    EXPECT_THAT(game.host.take_journal(),
                ElementsAre(width, height, stage + "1", width, height, stage + "2", stage + "3", stage + "4",
                            stage + "5", "log 501.500000 700.000000"));
}

TEST(DelayedWalk, StartsAfterTwoSecondsUnlessASpeedTapHasStartedOne) {
    for (const int level : {7, 19}) {
        for (const bool tapped : {false, true}) {
            Game game;
            game.enter_level(level);
            const double start = game.dezod_position().x;
            game.step_to(117);
            if (tapped) {
                game.tap(kSpeedX1);
            }
            game.step_to(120);
            // A tap at frame 117 leaves three frames of walking at 40 points a second, which is 2
            // points; without it the snail has yet to start.
            EXPECT_NEAR(game.dezod_position().x - start, tapped ? 2 : 0, 1.5) << "level " << level;
            game.step_to(270);
            const double landed = game.dezod_position().x;
            game.step(30);
            // 20 points in half a second is the slow pace, whether the walk began by itself or by
            // the tap.
            EXPECT_NEAR(game.dezod_position().x - landed, 20, 1) << "level " << level;
        }
    }
}

}  // namespace
}  // namespace tovel
