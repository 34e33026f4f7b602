#pragma once

#include <memory>

#include "engine/application.h"

namespace tovel {

// The game's side of the program's life: start-up, background and foreground.
class GameApplication final : public Application {
public:
    void choose_context_attributes() override;
    bool launch_finished() override;
    void entered_background() override;
    void will_enter_foreground() override;
};

// The first thing that a host calls, once it has a Runtime. It makes the one application object.
std::unique_ptr<Application> start_hook();

}  // namespace tovel
