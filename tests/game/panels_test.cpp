/*
 * Plays levels to their end and tries the panel that then appears: where its buttons lead, which
 * touches still count, how sound is shown and when progress is stored. A level is won with its
 * recorded solution and lost by leaving level 4 untouched. After that, scenes are told apart by a
 * picture that they show, and the rest is read from the journal and the stored values.
 */
#include "tests/support/buttons.h"
#include "tests/support/game.h"
#include "tests/support/matchers.h"

namespace tovel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The assertion returns only from this helper, so after a failure the calling test goes on with a
// level that was not won.
void win(Game& game, int level) {
    game.enter_level(level);
    ASSERT_EQ(game.play(solution(level)), Outcome::Won);
}

TEST(Panels, EachButtonLeadsToItsScene) {
    struct Road {
        Outcome outcome;
        int level;
        Vec2 button;
        // Identifies the scene that the button should open.
        const char* picture;
    };
    for (const Road& road : std::vector<Road>{{Outcome::Won, 1, {370, 275}, "play.png"},
                                              {Outcome::Won, 1, {425, 350}, "level1_bg2.png"},
                                              {Outcome::Won, 1, {475, 268}, "level_screen_bg.png"},
                                              {Outcome::Won, 1, kNextButton, "level2_bg_1.png"},
                                              {Outcome::Won, 20, kNextButton, "play.png"},
                                              {Outcome::Lost, 4, {400, 320}, "play.png"},
                                              {Outcome::Lost, 4, {550, 320}, "level4bg1.png"}}) {
        SCOPED_TRACE(road.picture);
        Game game;
        game.enter_level(road.level);
        ASSERT_EQ(game.play(road.outcome == Outcome::Won ? solution(road.level) : Script{}), road.outcome);
        game.tap(road.button);
        game.change_scene();
        EXPECT_TRUE(director().is_fading());
        EXPECT_TRUE(game.shows(road.picture));
        // The next scene must not inherit the win or loss of the one before it.
        EXPECT_EQ(game.outcome(), Outcome::Undecided);
    }
}

TEST(Panels, OnlyThePanelAnswersAndItsSoundButtonToggles) {
    Game game;
    win(game, 1);
    game.host.take_journal();
    // The level's own restart and speed buttons lie here; under the panel neither may sound or
    // log.
    game.tap({930, 45});
    game.tap(kSpeedX2);
    game.step(100);
    EXPECT_THAT(game.host.take_journal(), IsEmpty());
    game.tap({577, 270});
    EXPECT_TRUE(game.shows("mute.png"));
    game.tap({577, 270});
    EXPECT_TRUE(game.shows("sound.png"));
    EXPECT_THAT(game.host.take_journal(), ElementsAre("volume 0%", "volume 100%"));
}

TEST(Panels, AMutedGameEndsInSilenceAndShowsSo) {
    Game game;
    game.tap(kCornerButton);
    win(game, 1);
    // The exact list leaves no room for the "Level complete" effect that otherwise goes with
    // winning level 1.
    EXPECT_THAT(game.host.take_journal(), ElementsAre("flush", "log DEFAULT===2", "log CURRENT_LEVEL===1"));
    EXPECT_TRUE(game.shows("mute.png"));
}

TEST(Progress, OnlyTheFurthestLevelAdvancesIt) {
    // With two levels completed only a win in level 3 would count. Level 1 lies behind that and
    // level 5 skips ahead, so neither may write to the store.
    for (const int level : {1, 5}) {
        Game game({.store = progress_after(2)});
        win(game, level);
        EXPECT_THAT(game.host.take_journal(), Not(Contains("flush")));
        EXPECT_EQ(game.host.values, progress_after(2));
    }
}

}  // namespace
}  // namespace tovel
