#pragma once

#include <memory>

#include "engine/platform.h"

namespace tovel {

class Node;

// A change that is made to a node over a number of steps. actions.h has the kinds.
class Action : public Interface {
public:
    // Takes note of where the node starts from. A repeated action is started anew each time round.
    virtual void start(Node& node) = 0;
    // Makes one step's change and returns whether more are to come.
    virtual bool advance(Node& node) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

// An action while a node runs it.
struct RunningAction {
    ActionPtr action;
    bool over = false;
};

// Refers to an action that was run, without owning it. It is safe to use when empty, and after the action or
// its node has gone.
class ActionHandle {
public:
    ActionHandle() = default;
    explicit ActionHandle(const std::shared_ptr<RunningAction>& action) : running(action) {}

    bool is_running() const {
        const auto action = running.lock();
        return action && !action->over;
    }

    void stop() const {
        if (const auto action = running.lock()) {
            action->over = true;
        }
    }

private:
    std::weak_ptr<RunningAction> running;
};

}  // namespace tovel
