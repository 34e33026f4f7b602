#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

#include "engine/application.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "tests/support/script.h"
#include "tests/support/test_platform.h"

namespace tovel {

enum class Outcome { Undecided, Won, Lost };

std::ostream& operator<<(std::ostream& stream, Outcome outcome);

// The store of a player who has completed the first `levels` levels.
StoredValues progress_after(int levels);

struct GameSetup {
    StoredValues store{};
    Size screen_size{1024, 768};
    std::uint32_t seed = 1;
    bool view_exists = true;
};

// A fresh launch of the whole game, without a screen. It is worked by touches and judged by what it shows.
class Game {
public:
    // Longer than any level takes to be won or lost.
    static constexpr int kPatience = 9000;

    explicit Game(const GameSetup& setup = {});

    // Starts the fade into a level, counts frames from there, and clears the journal.
    void enter_level(int number);
    // Makes the step in which a change of scene starts, and counts frames from there.
    void change_scene();
    // Changes the scene and waits out the fade.
    void finish_fade();

    void step(int count = 1);
    void step_to(int frame) { step(frame - frames); }
    int frame() const { return frames; }

    // Points are design points.
    void touch(Touch::Phase phase, Vec2 at, std::int64_t finger = 0);
    void tap(Vec2 at, std::int64_t finger = 0);
    void tap_dezod();

    // Delivers the script's touches that are due now, then steps.
    void step_with(const Script& script);
    // Goes on until the level is decided or `last_frame` is reached.
    Outcome play(const Script& script, int last_frame = kPatience);

    // Goes by the panel that is shown.
    Outcome outcome() const;
    // All sprites of the scene, seen or not, whose file starts with `prefix`, in drawing order.
    std::vector<const Sprite*> sprites(std::string_view prefix = "") const;
    // The first of those; throws if there is none.
    const Sprite& sprite(std::string_view prefix) const;
    bool shows(std::string_view prefix) const { return !sprites(prefix).empty(); }
    const Sprite& dezod() const;
    // In the screen's points, even while the snail rides.
    Vec2 dezod_position() const;

    TestPlatform host;
    Runtime runtime;
    std::unique_ptr<Application> application;

private:
    int frames = 0;
};

// Calls `visit` for `node` and all its descendants in drawing order, with the map from each one's parent to
// the screen.
void for_each_node(const Node& node, const std::function<void(const Node&, const Transform&)>& visit,
                   const Transform& parent = {});

}  // namespace tovel
