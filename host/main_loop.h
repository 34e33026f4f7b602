#pragma once

#include "engine/application.h"
#include "host/window.h"

namespace tovel {

// Feeds the running scene with touches and steps, and shows it, until the window is closed. While the window
// is minimised the game is in the background and the loop sleeps.
void run_main_loop(Window& window, Application& application);

}  // namespace tovel
