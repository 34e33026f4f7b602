/*
 * Follows the title and the level select screen through time and touches: the title's animation,
 * the way from one screen to the other and back, the sound button, and which levels are open. A
 * new Game begins on the title; the level tests put their progress in the store first and then
 * fade to the other screen. Positions are read after fixed numbers of frames, and sounds and
 * adverts from the journal.
 */
#include <climits>

#include "app/navigation.h"
#include "tests/support/buttons.h"
#include "tests/support/game.h"
#include "tests/support/matchers.h"

namespace tovel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Empties the journal at the end, so that a test sees only what its own taps cause.
void open_level_select(Game& game) {
    fade_to(level_select_scene());
    game.finish_fade();
    game.host.take_journal();
}

TEST(Title, FliesInAndSways) {
    Game game;
    EXPECT_THAT(game.sprite("play.png").position, IsAt(512, -200));
    game.step(150);
    // After 2.5 seconds the pictures must have arrived exactly, while the chains keep swaying.
    EXPECT_THAT(game.sprite("play.png").position, IsAt(512, 180));
    EXPECT_THAT(game.sprite("main_dezod.png").position, IsAt(188, 156));
    EXPECT_THAT(game.sprite("tovel_text.png").position, IsAt(505, 410));
    EXPECT_DOUBLE_EQ(game.sprite("chain1.png").rotation, 5);
    game.step(60);
    EXPECT_THAT(game.sprite("pipe.png").position, IsAt(518, 350));
    EXPECT_DOUBLE_EQ(game.sprite("chain2.png").rotation, 0);
    EXPECT_FALSE(game.sprite("more.png").visible);
}

TEST(Title, PlayLeadsOnThreeSecondsAfterTheFirstTapAndHomeCutsBack) {
    Game game;
    game.step(150);
    game.tap(kPlayButton);
    game.step(100);
    game.tap(kPlayButton);
    // 100 and 79 frames make 179, one short of three seconds after the first tap, so the title
    // must still be there.
    game.step(79);
    EXPECT_THAT(game.host.take_journal(), Contains("effect click.mp3").Times(2));
    EXPECT_TRUE(game.shows("play.png"));
    game.finish_fade();
    // Two taps sounded, but they may bring only one advert.
    EXPECT_THAT(game.host.take_journal(), Contains("full-screen ad").Times(1));

    game.tap(kCornerButton);
    game.step();
    EXPECT_TRUE(game.shows("play.png"));
    // One frame is enough to get home, because this way back has no fade.
    EXPECT_FALSE(director().is_fading());
    EXPECT_THAT(game.host.take_journal(), Not(Contains("effect click.mp3")));
}

TEST(Title, TheSoundButtonSilencesMusicAndEffectsAcrossScenes) {
    Game game;
    game.step(150);
    game.host.take_journal();
    game.tap(kCornerButton);
    game.tap(kPlayButton);
    // The play button's click is missing from the list, as effects are muted too.
    EXPECT_THAT(game.host.take_journal(), ElementsAre("log off", "volume 0%"));

    fade_to(title_scene());
    game.finish_fade();
    // The title is built anew here, so the setting must live outside the scene.
    EXPECT_TRUE(game.shows("main_mute.png"));
    game.host.take_journal();
    game.tap(kCornerButton);
    EXPECT_THAT(game.host.take_journal(), ElementsAre("log on", "volume 100%"));
    EXPECT_TRUE(game.shows("main_sound.png"));
}

TEST(LevelSelect, OpensTheLevelsUpToTheOneAfterTheLastCompleted) {
    // Values from 0 to 19 open one level more than were completed. With 20, a negative number or
    // INT_MAX, only the first level is open.
    for (const auto& [completed, open] :
         {std::pair{0, 1}, {1, 2}, {7, 8}, {19, 20}, {20, 1}, {-3, 1}, {INT_MAX, 1}}) {
        Game game({.store = {{"isRunMoreThanOnce", 1}, {"CURRENT", completed}}});
        open_level_select(game);
        const auto locks = game.sprites("lock.png");
        ASSERT_EQ(locks.size(), 20U);
        for (int i = 0; i < 20; ++i) {
            // The index starts at 0: with 7 completed, i = 7 is level 8 and open, and i = 8 is the
            // first lock to be seen.
            EXPECT_EQ(locks[i]->visible, i >= open) << completed << " completed, level " << i + 1;
        }
    }
}

TEST(LevelSelect, OnlyAnOpenLevelStarts) {
    // Thirteen completed levels open level 14. The first tap is on a locked level and does
    // nothing, and the second starts level 14.
    Game game({.store = progress_after(13)});
    open_level_select(game);
    game.tap({785, 330});
    EXPECT_THAT(game.host.take_journal(), IsEmpty());
    game.tap({655, 330});
    EXPECT_THAT(game.host.take_journal(), Contains("effect click.mp3"));
    game.finish_fade();
    EXPECT_TRUE(game.shows("level14_bg1.png"));
}

}  // namespace
}  // namespace tovel
