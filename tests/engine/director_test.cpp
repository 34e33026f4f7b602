/*
 * Checks what happens while one scene replaces another: which callbacks run, what is drawn, which
 * request wins and how long pictures stay loaded. Calling new_scene() redirects `layer` to the new
 * scene, so the same name means the old layer before a change is requested and the new one after
 * it.
 */
#include "tests/engine/stage.h"
#include "tests/support/screenshot.h"

namespace tovel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using SceneChange = Stage;

TEST_F(SceneChange, DuringAFadeBothScenesActButNothingFallsOrFeels) {
    layer->call_every(0.4s, &ProbeLayer::first);
    director().fade_to(new_scene(), 1s);
    // This goes to the new scene. The old layer's calls fall due at steps 24 and 48 and this one
    // at step 30, which gives the order expected below.
    layer->call_once(0.5s, &ProbeLayer::second);
    Node* ball = add_body({}, kBall);
    ball->run(move_by({60, 0}, 1s));
    step(60);
    director().touch({Touch::Phase::Began});
    EXPECT_THAT(host.take_journal(), ElementsAre("log first", "log second", "log first"));
    // The move has advanced, yet the height is still 0 because gravity does not act during the
    // fade.
    EXPECT_THAT(ball->position, IsAt(59, 0));

    step(60);
    director().touch({Touch::Phase::Ended});
    EXPECT_THAT(host.take_journal(), IsEmpty()) << "the old scene is gone, and the touch never began";
    EXPECT_LT(ball->position.y, -40);
}

TEST_F(SceneChange, AFadeGoesThroughBlack) {
    const auto cover_screen = [&](const char* file) {
        layer->add(std::make_unique<Sprite>(file))->position = {512, 384};
    };
    const auto colour = [] {
        Screenshot shot;
        director().draw(shot.canvas);
        return shot.colour_at(500, 700);
    };
    cover_screen("level1_bg.png");
    const Pixel sky = colour();
    director().fade_to(new_scene(), 1s);
    step(16);
    // A quarter of the way through the fade, the old scene is at half its brightness.
    EXPECT_NEAR(colour() & 0xFF, (sky & 0xFF) / 2.0, 2);
    // `layer` is the new scene's by now, so this gives the second half of the fade something to
    // brighten.
    cover_screen("level1_bg.png");
    step(15);
    EXPECT_EQ(colour(), 0U);
    step(30);
    EXPECT_EQ(colour(), sky);
}

TEST_F(SceneChange, TheLastRequestHoldsEvenInTheMiddleOfAFade) {
    layer->on_first = [&] {
        director().fade_to(new_scene(), 1s);
        director().cut_to(new_scene());
    };
    // Scheduled on the old scene, so the two rival requests come halfway through the fade begun
    // below.
    layer->call_once(0.5s, &ProbeLayer::first);
    director().fade_to(new_scene(), 1s);
    step(30);
    EXPECT_EQ(&director().scene().layer(), layer);
    // A touch would go unfelt during a fade, so its arrival shows that the cut has ended the fade
    // too.
    director().touch({Touch::Phase::Began});
    EXPECT_THAT(host.take_journal(), Contains("log began 0"));
}

TEST_F(SceneChange, PicturesAreKeptWithinASceneAndForgottenAfterIt) {
    // A weak pointer watches the picture without keeping it loaded.
    const std::weak_ptr picture = host.assets.picture("sun.png");
    step(60);
    EXPECT_FALSE(picture.expired());
    director().cut_to(new_scene());
    step();
    EXPECT_TRUE(picture.expired());
}

}  // namespace
}  // namespace tovel
