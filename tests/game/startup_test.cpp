/*
 * Launches the game against a test host and checks what reaches it: the journal of calls, the
 * values in the store and what was flushed. Constructing a Game already runs the launch, so the
 * journal holds its entries before a test does anything.
 */
#include "app/progress.h"
#include "tests/support/game.h"
#include "tests/support/matchers.h"

namespace tovel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

TEST(StartUp, TheFirstRunBuildsTheTitleAndThenStoresTheDefaults) {
    Game game;
    EXPECT_THAT(game.host.take_journal(),
                ElementsAre("main: start_hook", "log WIDTH==1024.000000", "log HEIGHT==768.000000",
                            "music bg.mp3", "banner 1", "flush", "log DEFAULT===1", "log CURRENT_LEVEL===0"));
    EXPECT_EQ(game.host.flushed, progress_after(0));
    EXPECT_EQ(game.host.attributes, (ContextAttributes{8, 8, 8, 8, 24, 8}));
    EXPECT_FALSE(isRunMoreThanOnce);
}

TEST(StartUp, ALaterRunReadsWhatIsThereAndWritesNothing) {
    // The second store holds just the marker of an earlier run, so the levels stay at their
    // starting values, 1 and 0.
    for (const auto& [store, unlocked] : {std::pair{progress_after(4), 5}, {{{"isRunMoreThanOnce", 1}}, 1}}) {
        Game game({.store = store});
        EXPECT_THAT(game.host.take_journal(), Not(Contains("flush")));
        EXPECT_EQ(game.host.values, store);
        EXPECT_EQ(DEFAULT_LEVEL, unlocked);
        EXPECT_EQ(CURRENT_LEVEL, unlocked - 1);
        EXPECT_TRUE(isRunMoreThanOnce);
    }
}

TEST(StartUp, MakesAViewIfTheHostHasNone) {
    EXPECT_THAT(Game({.view_exists = false}).host.take_journal(), Contains("view My Game"));
}

TEST(Background, StopsTheGameAndTheMusicUntilItIsBack) {
    Game game;
    game.enter_level(1);
    game.step(60);
    game.application->entered_background();
    game.step(60);
    game.tap({150, 40});
    game.application->will_enter_foreground();
    game.step(60);
    // The 60 steps before the background and the 60 after it move the snail 40 each: 66 + 80 =
    // 146. The 60 in between add nothing, and the tap on the speed button at that time does not
    // raise the pace.
    EXPECT_NEAR(game.dezod_position().x, 66 + 2 * 40, 0.1);
    EXPECT_THAT(game.host.take_journal(), ElementsAre("pause music", "resume music"));
}

}  // namespace
}  // namespace tovel
