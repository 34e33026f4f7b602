// Every level, played by touches alone: to a win, to each kind of loss, and not at all.

#include <algorithm>
#include <set>

#include "app/progress.h"
#include "tests/support/buttons.h"
#include "tests/support/game.h"
#include "tests/support/matchers.h"

namespace tovel {
namespace {

using testing::Contains;

// The recorded plays that lose a level, each in its own way.
std::vector<Script> losses(int level) {
    std::vector<Script> scripts;
    for (const auto& file : std::filesystem::directory_iterator(TESTS_FOLDER "/losses")) {
        if (file.path().filename().string().starts_with("level" + std::to_string(level) + "_")) {
            scripts.push_back(load_script(file));
        }
    }
    return scripts;
}

// How far the snail goes in a second behind the panel.
double drift(Game& game) {
    const double from = game.dezod_position().x;
    game.step(60);
    return std::abs(game.dezod_position().x - from);
}

using EveryLevel = testing::TestWithParam<int>;

TEST_P(EveryLevel, IsWonByItsSolution) {
    const int level = GetParam();
    Game game({.store = progress_after(level - 1)});
    game.enter_level(level);
    ASSERT_EQ(game.play(solution(level)), Outcome::Won);

    const Lines journal = game.host.take_journal();
    const bool last = level == kLevelCount;
    EXPECT_EQ(game.host.flushed, progress_after(last ? level - 1 : level));
    EXPECT_THAT(journal, Contains("flush").Times(last ? 0 : 1));
    EXPECT_THAT(journal, Contains(testing::StartsWith("log DEFAULT===")).Times(last ? 0 : 1));
    EXPECT_THAT(journal, Contains("effect Level complete.mp3").Times(level == 6 ? 0 : 1));

    const auto drawn = game.sprites();
    const bool snail_over_panel =
        std::ranges::find(drawn, &game.dezod()) > std::ranges::find(drawn, &game.sprite("pop_up_panel.png"));
    EXPECT_EQ(snail_over_panel, level == 2);
    // Level 7's snail walks on too, but against the edge of the screen.
    EXPECT_EQ(drift(game) < 10, (std::set{3, 5, 6, 7}.contains(level)));
}

TEST_P(EveryLevel, IsNotWonUntouched) {
    Game game;
    game.enter_level(GetParam());
    EXPECT_NE(game.play({}), Outcome::Won);
}

TEST_P(EveryLevel, ShowsTheGameOverPanelAndStoresNothingWhenLost) {
    const int level = GetParam();
    EXPECT_EQ(losses(level).empty(), level == 1 || level == 6);
    for (const Script& script : losses(level)) {
        Game game({.store = progress_after(level - 1)});
        game.enter_level(level);
        ASSERT_EQ(game.play(script), Outcome::Lost);
        EXPECT_EQ(drift(game) < 10, (std::set{2, 3, 11, 17}.contains(level)));
        EXPECT_EQ(game.sprites("pop_up_panel.png").size(), 1U);
        EXPECT_THAT(game.host.take_journal(), Contains("effect gameover2.mp3").Times(1));
        EXPECT_EQ(game.host.values, progress_after(level - 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(1, kLevelCount + 1),
                         testing::PrintToStringParamName());

using FallenSnail = testing::TestWithParam<int>;

// Going into the shell and out again breaks a fall, so a player can float the snail along under the level.
TEST_P(FallenSnail, LosesEvenIfItPassesTheRightEdge) {
    Game game;
    game.enter_level(GetParam());
    const Script script = losses(GetParam()).at(0);
    while (game.dezod_position().y > -150 && game.frame() < Game::kPatience) {
        game.step_with(script);
    }
    while (game.dezod_position().x < 1050 && game.outcome() == Outcome::Undecided &&
           game.frame() < Game::kPatience) {
        game.tap_dezod();
        game.tap_dezod();
        game.step(10);
    }
    EXPECT_GE(game.dezod_position().x, 1050);
    EXPECT_EQ(game.play({}), Outcome::Lost);
}

INSTANTIATE_TEST_SUITE_P(Levels, FallenSnail, testing::Values(8, 9, 10, 12, 13, 14, 15, 16, 20),
                         testing::PrintToStringParamName());

TEST(ExitEdge, DoesNotCountBelowTheFloorInLevelsWithoutAFallTest) {
    struct Case {
        int level;
        std::vector<Tap> taps;
        // The snail is past the exit's edge by then.
        int frame;
    };
    for (const Case& c : std::vector<Case>{
             // The spring's throw is cut short by the shell.
             {1, {{70, {240, 520}}, {900, {695, 175}}, {908, {630, 367}}, {918, {630, 366}}}, 1500},
             // Turned in its shell, the snail walks off to the left, and turned back it passes under the
             // level.
             {2,
              {{70, {82, 530}},
               {75, {995, 427}},
               {80, {82, 530}},
               {260, {10, 500}},
               {270, {230, 40}},
               {440, {10, 60}}},
              2100},
             // The shell breaks the fall into the pit, and the snail walks on under the exit pipe.
             {7, {{727, {896, 358}}, {740, kSpeedX2}, {1330, {132, 219}}, {1338, {132, 219}}}, 1420},
         }) {
        SCOPED_TRACE(c.level);
        Game game;
        game.enter_level(c.level);
        EXPECT_EQ(game.play(tapping(c.taps), c.frame), Outcome::Undecided);
        const double x = game.dezod_position().x;
        EXPECT_TRUE(c.level == 7 ? x <= 42 : x >= 1024) << x;
    }
}

TEST(WholeGame, IsPlayedFromAnEmptyStoreThroughAllLevelsAndBackToTheTitle) {
    Game game;
    game.step(150);
    game.tap(kPlayButton);
    game.step(240);
    game.tap(kFirstLevelButton);
    for (int level = 1; level <= kLevelCount; ++level) {
        game.change_scene();
        ASSERT_EQ(game.play(solution(level)), Outcome::Won) << "level " << level;
        EXPECT_EQ(game.host.flushed, progress_after(std::min(level, kLevelCount - 1)));
        game.tap(kNextButton);
    }
    game.finish_fade();
    EXPECT_TRUE(game.shows("play.png"));
}

}  // namespace
}  // namespace tovel
