#pragma once

#include "engine/platform.h"

namespace tovel {

// What a host tells the game about the life of the program, in the order of the declarations.
class Application : public Interface {
public:
    // Called once, before there is a view.
    virtual void choose_context_attributes() = 0;
    // Called once, before the first step. Returns whether the game can run.
    virtual bool launch_finished() = 0;
    virtual void entered_background() = 0;
    virtual void will_enter_foreground() = 0;
};

}  // namespace tovel
