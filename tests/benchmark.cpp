// What a step, a frame and the building of a level cost. A benchmark's argument is the level's number.

#include <benchmark/benchmark.h>

#include "app/navigation.h"
#include "app/progress.h"
#include "tests/support/game.h"
#include "tests/support/screenshot.h"

namespace tovel {
namespace {

int level_of(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

int length_of_solution(int level) {
    Game game;
    game.enter_level(level);
    game.play(solution(level));
    return game.frame();
}

// The mean step of the level's solution.
void step(benchmark::State& state) {
    const Script script = solution(level_of(state));
    const int length = length_of_solution(level_of(state));
    Game game;
    game.enter_level(level_of(state));
    for ([[maybe_unused]] auto iteration : state) {
        game.step_with(script);
        if (game.frame() == length) {
            state.PauseTiming();
            game.enter_level(level_of(state));
            state.ResumeTiming();
        }
    }
}

// The argument is the number of minutes waited, with the shield parked in the rain of fire.
void step_after_waiting_in_level_11(benchmark::State& state) {
    Game game;
    game.enter_level(11);
    game.play(solution(11), 300);
    game.tap_dezod();
    game.touch(Touch::Phase::Began, {192, 271});
    game.touch(Touch::Phase::Moved, {600, 271});
    game.step(static_cast<int>(state.range(0)) * 3600 + 1200);
    for ([[maybe_unused]] auto iteration : state) {
        game.step();
    }
}

// The mean frame of the level's solution, with its fade.
void draw(benchmark::State& state) {
    const Script script = solution(level_of(state));
    const int length = length_of_solution(level_of(state));
    Game game;
    game.enter_level(level_of(state));
    std::vector<Pixel> memory(std::size_t{kViewWidth} * kViewHeight);
    for ([[maybe_unused]] auto iteration : state) {
        SoftwareCanvas canvas(memory.data(), kViewWidth, kViewHeight, kViewWidth);
        director().draw(canvas);
        state.PauseTiming();
        for (int i = 0; i < length / state.max_iterations; ++i) {
            game.step_with(script);
        }
        state.ResumeTiming();
    }
}

// With all of its pictures read and decoded.
void build(benchmark::State& state) {
    Game game;
    for ([[maybe_unused]] auto iteration : state) {
        level_scene(level_of(state));
        game.host.assets.release_unused();
    }
}

BENCHMARK(step)->DenseRange(1, kLevelCount)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(step_after_waiting_in_level_11)->Arg(0)->Arg(10)->Iterations(3600)->Unit(benchmark::kMicrosecond);
BENCHMARK(draw)->DenseRange(1, kLevelCount)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(build)->DenseRange(1, kLevelCount)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovel

BENCHMARK_MAIN();
