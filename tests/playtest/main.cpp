// playtest replays a script of touches on one level, without a display, and says how the level ended.

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "host/console.h"
#include "tests/playtest/options.h"
#include "tests/playtest/outlines.h"
#include "tests/support/game.h"
#include "tests/support/screenshot.h"

namespace tovel {
namespace {

// Saves the pictures asked for at the current frame. Several files may share a frame, and each
// gets a fresh canvas.
void take_shots(const Game& game, const PlaytestOptions& options) {
    for (auto [shot, end] = options.shots.equal_range(game.frame()); shot != end; ++shot) {
        Screenshot screenshot;
        director().draw(screenshot.canvas);
        if (options.outlines) {
            draw_outlines(director().scene().layer(), screenshot.canvas);
        }
        screenshot.save_png(shot->second);
    }
}

// Plays until the level is decided or the frames run out, then goes on for the shots that are
// still to come, and prints the result last.
void playtest(const PlaytestOptions& options) {
    const Script script = load_script(options.script);
    skip_physics_banner();
    Game game;
    game.enter_level(options.level);
    const auto step = [&] {
        game.step_with(script);
        take_shots(game, options);
    };

    // A step takes its shots after it has moved the game, so those for frame 0 must be taken here.
    take_shots(game, options);
    while (game.frame() < options.frames && game.outcome() == Outcome::Undecided) {
        step();
        if (options.trace > 0 && game.frame() % options.trace == 0) {
            const Vec2 snail = game.dezod_position();
            std::printf("%d %.1f %.1f\n", game.frame(), snail.x, snail.y);
        }
    }
    // Read before the loop below moves the game on. If the level ends at frame 650 and a shot is
    // due at 700, the line still says 650.
    const Outcome outcome = game.outcome();
    const int last_frame = game.frame();
    while (options.shots.upper_bound(game.frame()) != options.shots.end()) {
        step();
    }
    std::cout << outcome << ' ' << last_frame << '\n';
}

}  // namespace
}  // namespace tovel

// The try covers the reading of the options too, so a bad command line also ends with a message
// and a failure status.
int main(int argc, char** argv) try {
    tovel::playtest(tovel::PlaytestOptions({argv + 1, argv + argc}));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
}
