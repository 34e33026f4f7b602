/*
 * Builds the platform's parts, gives them to the runtime, then starts the application and runs its
 * loop until the player quits.
 */
#include <csignal>
#include <cstdlib>
#include <exception>
#include <random>

#include "app/game_application.h"
#include "engine/runtime.h"
#include "host/asset_folder.h"
#include "host/console.h"
#include "host/file_store.h"
#include "host/main_loop.h"
#include "host/mixer.h"
#include "host/no_ads.h"
#include "host/window.h"

int main() try {
    using namespace tovel;

    // A log that nobody reads any more, or a store that may not grow, is no reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    // A write past the size limit then fails with an error, which FileStore::flush() can report.
    std::signal(SIGXFSZ, SIG_IGN);
    skip_physics_banner();

    const auto folder = find_assets();
    Window window(folder / "icon.png");
    AssetFolder assets(folder);
    Mixer mixer(folder);
    FileStore store(player_store_path());
    ConsoleLog log;
    NoAds ads;
    // Made after the parts it is given, so it is destroyed before them.
    Runtime runtime({window, assets, mixer, store, log, ads}, std::random_device()());

    const auto application = start_hook();
    application->choose_context_attributes();
    window.create_view("Dezod Tovel");
    if (!application->launch_finished()) {
        return EXIT_FAILURE;
    }
    run_main_loop(window, *application);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // The try covers the whole function, so the window and the rest are already destroyed here.
    tovel::complain(error.what());
    return EXIT_FAILURE;
}
