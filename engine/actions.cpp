/*
 * Implements actions as small state machines that a node starts once and then advances step by
 * step until they return false. Timed turns a count of steps into a share of time and leaves the
 * change itself to its subclasses, while Sequence and Repeat own other actions and pass start and
 * advance on to them. The functions at the end build these classes, so callers see only ActionPtr.
 */
#include "engine/actions.h"

#include <cmath>
#include <functional>
#include <optional>

#include "engine/runtime.h"
#include "engine/sprite.h"

namespace tovel {
namespace {

// An action of a fixed duration.
class Timed : public Action {
public:
    // The duration is turned into steps once, so progress depends on the steps made and not on a
    // clock.
    explicit Timed(Seconds duration) : length(step_count(duration)) {}

    void start(Node& node) final {
        done = 0;
        begin(node);
    }

    bool advance(Node& node) final {
        // Counting comes first, so that the last step lands exactly on 1: a length of 4 gives
        // 0.25, 0.5, 0.75 and 1.
        ++done;
        apply(node, static_cast<double>(done) / static_cast<double>(length));
        return done < length;
    }

private:
    virtual void begin(const Node& node) = 0;
    virtual void apply(Node& node, double time) = 0;

    std::int64_t length;
    std::int64_t done = 0;
};

class Move : public Timed {
public:
    // Gives the whole distance to cover from the starting position.
    using Distance = std::function<Vec2(Vec2)>;

    Move(Distance distance_from_start, Seconds duration, Easing pace, double hop_height)
        : Timed(duration), distance_from(std::move(distance_from_start)), easing(pace), height(hop_height) {}

protected:
    void apply(Node& node, double time) override {
        // The second term is a parabola that is 0 at both ends and reaches `height` halfway, where
        // it is 4 * height * 0.5 * 0.5.
        const Vec2 due = distance * easing(time) + Vec2{0, 4 * height * time * (1 - time)};
        // Adds only what has become due since the last step, so that shifts made by other actions
        // or by physics are kept and not overwritten.
        node.position += due - covered;
        covered = due;
    }

private:
    void begin(const Node& node) override {
        distance = distance_from(node.position);
        covered = {};
    }

    Distance distance_from;
    Easing easing;
    double height;
    Vec2 distance;
    Vec2 covered;
};

// A move during which the node's body gathers no speed, so that gravity cannot keep it from arriving.
class Jump final : public Move {
public:
    using Move::Move;

private:
    void apply(Node& node, double time) override {
        Move::apply(node, time);
        if (Body* body = node.body()) {
            body->halt();
        }
    }
};

class Rotate final : public Timed {
public:
    // Gives the whole turn to make from the starting angle.
    using Turn = std::function<double(double)>;

    Rotate(Turn turn_from_start, Seconds duration) : Timed(duration), turn_from(std::move(turn_from_start)) {}

private:
    void begin(const Node& node) override { from = node.rotation; }
    // Works from the angle noted at the start, not from the current one, so `turn_from` gives the
    // same turn in every step and rounding does not pile up.
    void apply(Node& node, double time) override { node.rotation = from + turn_from(from) * time; }

    Turn turn_from;
    double from = 0;
};

class Scale final : public Timed {
public:
    Scale(double target, Seconds duration) : Timed(duration), to(target) {}

private:
    void begin(const Node& node) override { from = node.scale; }
    void apply(Node& node, double time) override {
        // Each axis goes from its own starting value: from (2, 0.5) to 1, halfway is (1.5, 0.75).
        node.scale = {std::lerp(from.x, to, time), std::lerp(from.y, to, time)};
    }

    Vec2 from;
    double to;
};

// Shows one picture for a while.
class Show final : public Timed {
public:
    Show(const std::string& file, Seconds duration)
        : Timed(duration), picture(platform().assets.picture(file)) {}

private:
    void begin(const Node&) override {}
    // The cast is to a reference, so running this on a node that is not a Sprite throws
    // std::bad_cast.
    void apply(Node& node, double) override { dynamic_cast<Sprite&>(node).show(picture); }

    std::shared_ptr<const Picture> picture;
};

// Runs its actions one after another. The list must not be empty, because start goes straight to
// the first one.
class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> in_order) : actions(std::move(in_order)) {}

    void start(Node& node) override {
        current = 0;
        actions.front()->start(node);
    }

    bool advance(Node& node) override {
        if (actions[current]->advance(node)) {
            return true;
        }
        if (++current == actions.size()) {
            return false;
        }
        // The next action starts in the step that ended the one before and makes its first change
        // in the following step. No step is lost: lengths of 3 and 2 take 5 steps together.
        actions[current]->start(node);
        return true;
    }

private:
    std::vector<ActionPtr> actions;
    std::size_t current = 0;
};

class Repeat final : public Action {
public:
    Repeat(ActionPtr repeated, std::optional<std::uint64_t> limit)
        : action(std::move(repeated)), times(limit) {}

    void start(Node& node) override {
        done = 0;
        action->start(node);
    }

    bool advance(Node& node) override {
        if (action->advance(node)) {
            return true;
        }
        // Sets the inner action back to its beginning; without this a Timed would count on past
        // its length.
        action->start(node);
        // An empty `times` differs from every count, so an endless repeat always has more to come.
        // With 3, the third finished round returns false.
        return ++done != times;
    }

private:
    ActionPtr action;
    std::optional<std::uint64_t> times;
    std::uint64_t done = 0;
};

Move::Distance way_to(Vec2 target) {
    return [target](Vec2 start) { return target - start; };
}

}  // namespace

double steady(double time) {
    return time;
}

double exponential_in(double time) {
    // The divisor is 2^10 - 1, which makes the curve run from exactly 0 to exactly 1. At 0.5 it is
    // 31 / 1023, about 0.03.
    return (std::exp2(10 * time) - 1) / 1023;
}

double exponential_out(double time) {
    // The same curve turned about its middle: fast first, with about 0.97 of the way covered at
    // 0.5.
    return 1 - exponential_in(1 - time);
}

ActionPtr move_by(Vec2 distance, Seconds duration) {
    return std::make_unique<Move>([distance](Vec2) { return distance; }, duration, steady, 0);
}

ActionPtr move_to(Vec2 target, Seconds duration, Easing easing) {
    return std::make_unique<Move>(way_to(target), duration, easing, 0);
}

ActionPtr jump_to(Vec2 target, Seconds duration, double height) {
    return std::make_unique<Jump>(way_to(target), duration, steady, height);
}

ActionPtr rotate_by(double angle, Seconds duration) {
    return std::make_unique<Rotate>([angle](double) { return angle; }, duration);
}

ActionPtr rotate_to(double angle, Seconds duration) {
    // The remainder lies between -180 and 180, which makes it the shorter way: from 350 to 10 the
    // difference is -340, and the turn is 20.
    return std::make_unique<Rotate>([angle](double from) { return std::remainder(angle - from, 360); },
                                    duration);
}

ActionPtr scale_to(double scale, Seconds duration) {
    return std::make_unique<Scale>(scale, duration);
}

ActionPtr repeat(ActionPtr action, std::uint64_t times) {
    return std::make_unique<Repeat>(std::move(action), times);
}

ActionPtr forever(ActionPtr action) {
    return std::make_unique<Repeat>(std::move(action), std::nullopt);
}

ActionPtr sequence(std::vector<ActionPtr> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

// At least one number is needed, since the frames become a sequence. Five frames of 0.1 s play for
// half a second.
ActionPtr animate(const FrameAnimation& animation) {
    std::vector<ActionPtr> frames;
    for (const int number : animation.numbers) {
        frames.push_back(
            std::make_unique<Show>(numbered_file(animation.files, number), animation.frame_time));
    }
    return sequence(std::move(frames));
}

}  // namespace tovel
