// random_play TOUCHES [SEED] mistreats the game: several fingers tap, hold, drag and are cancelled on every
// screen and during fades, and the game is sent to the background and back. It fails if the game crashes
// or if the stored progress ever goes down or falls out of step.

#include <cstdlib>
#include <iostream>
#include <random>
#include <set>

#include "app/navigation.h"
#include "app/progress.h"
#include "tests/support/game.h"
#include "tests/support/screenshot.h"

namespace tovel {
namespace {

class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : game({.seed = seed}), random(seed) {}

    // Each visit starts on the next screen and goes wherever the touches lead.
    void visit(int stop) {
        if (stop > kLevelCount) {
            fade_to(stop == kLevelCount + 1 ? title_scene() : level_select_scene());
        } else {
            // Part of the solution first, for the sake of the later stages of a level and of its panel.
            game.enter_level(stop);
            game.play(solution(stop), one_in(2) ? Game::kPatience : below(2000));
        }
        for (int i = 0; i < 200; ++i) {
            act();
            check_progress();
        }
        director().draw(screen.canvas);
    }

    long touches = 0;
    int completed = 0;

private:
    int below(int limit) { return std::uniform_int_distribution(0, limit - 1)(random); }
    bool one_in(int odds) { return below(odds) == 0; }

    // Mostly a point on some picture, since the buttons are small; now and then one outside the screen.
    Vec2 target() {
        if (one_in(4)) {
            return {below(1400) - 200.0, below(1100) - 200.0};
        }
        std::vector<Vec2> centres;
        for_each_node(director().scene().layer(), [&](const Node& node, const Transform& parent) {
            centres.push_back(parent(node.position));
        });
        const Vec2 centre = centres[below(static_cast<int>(centres.size()))];
        // Restarting at every chance would leave the game little time outside its fades.
        const bool restarts = game.shows("Restart.png") && centre == game.sprite("Restart.png").position;
        return restarts && !one_in(8) ? Vec2{} : centre + Vec2{below(41) - 20.0, below(41) - 20.0};
    }

    void act() {
        using enum Touch::Phase;
        const int finger = below(4);
        const Vec2 point = target();
        const bool is_down = down.contains(finger);
        const Touch::Phase phase = !is_down ? Began : one_in(2) ? Moved : one_in(8) ? Cancelled : Ended;
        game.touch(phase, point, finger);
        ++touches;
        if (phase == Began && one_in(3)) {
            // A double tap within one step asks twice for whatever the button does.
            game.touch(Ended, point, finger);
            game.tap(point, finger);
            touches += 3;
        } else if (phase == Began) {
            down.insert(finger);
        } else if (phase != Moved) {
            down.erase(finger);
        }
        if (one_in(100)) {
            game.application->entered_background();
            game.step(3);
            game.application->will_enter_foreground();
        }
        game.step(one_in(3) ? below(30) : 0);
    }

    void check_progress() {
        const int stored = game.host.flushed.at("CURRENT");
        if (stored < completed || stored >= kLevelCount || game.host.flushed != progress_after(stored)) {
            throw std::runtime_error("the progress went wrong after " + std::to_string(touches) + " touches");
        }
        completed = stored;
        game.host.take_journal();
    }

    Game game;
    std::mt19937 random;
    std::set<int> down;
    Screenshot screen;
};

}  // namespace
}  // namespace tovel

int main(int argc, char** argv) try {
    if (argc < 2 || argc > 3) {
        throw std::runtime_error("usage: random_play TOUCHES [SEED]");
    }
    const long touches = std::stol(argv[1]);
    tovel::Monkey monkey(argc == 3 ? std::stoul(argv[2]) : 1);
    while (monkey.touches < touches) {
        for (int stop = 1; stop <= tovel::kLevelCount + 2; ++stop) {
            monkey.visit(stop);
        }
    }
    std::cout << monkey.touches << " touches without a fault; " << monkey.completed << " levels completed\n";
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "random_play: " << error.what() << '\n';
    return EXIT_FAILURE;
}
