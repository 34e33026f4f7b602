#pragma once

#include <set>
#include <vector>

#include "engine/node.h"
#include "engine/steps.h"

namespace tovel {

// The root of a scene: the node that gets scheduled callbacks, touches and contacts. It lies on the visible
// area as it is, so its coordinates are the screen's.
class Layer : public Node {
public:
    // Called as two bodies start to touch, if their masks ask for it. Returns whether they are to collide.
    virtual bool onContactBegan(const Contact& /*contact*/) { return true; }

protected:
    // The scheduler. A callback is a member function of the layer; due callbacks run in the order in which
    // they were scheduled. Scheduling one that is already waiting changes nothing.
    template <class Self>
    void call_every(Seconds interval, void (Self::*callback)()) {
        schedule(static_cast<Callback>(callback), interval, true);
    }
    template <class Self>
    void call_every_step(void (Self::*callback)()) {
        call_every(kStep, callback);
    }
    template <class Self>
    void call_once(Seconds delay, void (Self::*callback)()) {
        schedule(static_cast<Callback>(callback), delay, false);
    }
    template <class Self>
    void unschedule(void (Self::*callback)()) {
        cancel(static_cast<Callback>(callback));
    }

    // Each finger comes through by itself. The layer hears moves and ends only of fingers that it has seen
    // begin, and nothing of a touch that is cancelled.
    virtual void touch_began(Vec2 /*point*/) {}
    virtual void touch_moved(Vec2 /*point*/) {}
    virtual void touch_ended() {}

private:
    using Callback = void (Layer::*)();

    struct Timer {
        // Null once the timer is over.
        Callback callback;
        std::int64_t interval;
        std::int64_t steps_left;
        bool repeats;
    };

    void schedule(Callback callback, Seconds interval, bool repeats);
    void cancel(Callback callback);
    void tick() final;
    bool feel(const Touch& touch) final;

    std::vector<Timer> timers;
    std::set<std::int64_t> fingers;
};

}  // namespace tovel
