/*
 * Runs the game without a screen. The constructor launches it against a TestPlatform, and the
 * other methods drive it by steps and touches and read the result from the sprites in the current
 * scene. The frame counter ties them together: stepping raises it, a change of scene resets it,
 * and scripts are timed by it. The walk over the scene's nodes underlies the sprite queries and
 * the snail's position.
 */
#include "tests/support/game.h"

#include "app/game_application.h"
#include "app/navigation.h"
#include "app/progress.h"
#include "app/sound.h"
#include "frame/design_layer.h"

namespace tovel {

std::ostream& operator<<(std::ostream& stream, Outcome outcome) {
    return stream << (outcome == Outcome::Won ? "won" : outcome == Outcome::Lost ? "lost" : "undecided");
}

StoredValues progress_after(int levels) {
    return {{"isRunMoreThanOnce", 1}, {"DEFAULT", levels + 1}, {"CURRENT", levels}};
}

Game::Game(const GameSetup& setup) : runtime(host.services(), setup.seed) {
    // As in a new process.
    DEFAULT_LEVEL = 1;
    // These globals outlive a Game, so a test would otherwise start with the levels that the one
    // before it reached.
    CURRENT_LEVEL = 0;
    Music = 0;
    // Has to be in place before the launch below, which reads the store. Filling `flushed` as well
    // lets a launch that writes nothing leave the two equal.
    host.values = host.flushed = setup.store;
    host.screen_size = setup.screen_size;
    host.view_exists = setup.view_exists;
    application = start_hook();
    application->choose_context_attributes();
    application->launch_finished();
}

// fade_to just asks for the scene; the step inside change_scene starts it. The journal is cleared
// after that, so a test sees what happens in the level.
void Game::enter_level(int number) {
    fade_to(level_scene(number));
    change_scene();
    host.take_journal();
}

void Game::change_scene() {
    step();
    frames = 0;
}

void Game::finish_fade() {
    change_scene();
    step(60);
}

void Game::step(int count) {
    for (int i = 0; i < count; ++i) {
        runtime.director.step();
        ++frames;
    }
}

// Scales from design points to the host's screen. If the screen is twice as wide as the design, x
// = 512 becomes 1024.
void Game::touch(Touch::Phase phase, Vec2 at, std::int64_t finger) {
    const Size screen = host.screen_size;
    const Vec2 point{at.x * screen.width / kDesignSize.width, at.y * screen.height / kDesignSize.height};
    runtime.director.touch({phase, point, finger});
}

void Game::tap(Vec2 at, std::int64_t finger) {
    touch(Touch::Phase::Began, at, finger);
    touch(Touch::Phase::Ended, at, finger);
}

// Goes to the director directly, as the snail's position is already in screen points and `touch`
// would scale it a second time.
void Game::tap_dezod() {
    const Vec2 point = dezod_position();
    runtime.director.touch({Touch::Phase::Began, point});
    runtime.director.touch({Touch::Phase::Ended, point});
}

void Game::step_with(const Script& script) {
    for (const ScriptedTouch& scripted : script) {
        // Touches are due before the step that leaves their frame, and those of one frame go out
        // in the script's order. One whose frame has already passed is not made up for.
        if (scripted.frame == frames) {
            touch(scripted.phase, scripted.point);
        }
    }
    step();
}

// `last_frame` is compared with the counter since the last change of scene, so frames already
// stepped count towards it.
Outcome Game::play(const Script& script, int last_frame) {
    while (frames < last_frame && outcome() == Outcome::Undecided) {
        step_with(script);
    }
    return outcome();
}

Outcome Game::outcome() const {
    if (shows("Game-over.png")) {
        return Outcome::Lost;
    }
    return shows("level_complete.png") ? Outcome::Won : Outcome::Undecided;
}

std::vector<const Sprite*> Game::sprites(std::string_view prefix) const {
    std::vector<const Sprite*> found;
    for_each_node(runtime.director.scene().layer(), [&](const Node& node, const Transform&) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        // An empty prefix fits each sprite. The pointers belong to the scene and must not be kept
        // beyond it.
        if (sprite != nullptr && sprite->file().starts_with(prefix)) {
            found.push_back(sprite);
        }
    });
    return found;
}

const Sprite& Game::sprite(std::string_view prefix) const {
    const auto found = sprites(prefix);
    if (found.empty()) {
        throw std::runtime_error("the scene has no " + std::string(prefix));
    }
    return *found.front();
}

const Sprite& Game::dezod() const {
    return sprite("dezod_");
}

// A node's position is relative to its parent, so this walks the scene again to find the same
// sprite by its address and applies the parent's transform.
Vec2 Game::dezod_position() const {
    const Sprite& snail = dezod();
    Vec2 position;
    for_each_node(runtime.director.scene().layer(), [&](const Node& node, const Transform& parent) {
        if (&node == &snail) {
            position = parent(node.position);
        }
    });
    return position;
}

void for_each_node(const Node& node, const std::function<void(const Node&, const Transform&)>& visit,
                   const Transform& parent) {
    visit(node, parent);
    for (const auto& child : node.children()) {
        // Multiplying on the right applies the node's own transform first and then the one that
        // leads to the screen.
        for_each_node(*child, visit, parent * node.to_parent());
    }
}

}  // namespace tovel
