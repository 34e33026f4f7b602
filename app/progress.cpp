#include "app/progress.h"

#include "engine/runtime.h"

namespace tovel {
namespace {

constexpr auto kHasRunKey = "isRunMoreThanOnce";
constexpr auto kUnlockedKey = "DEFAULT";
constexpr auto kCompletedKey = "CURRENT";

// One flush for both: were only one of them kept, the next level would stay locked for good.
void write_levels(Store& store) {
    store.set_int(kUnlockedKey, DEFAULT_LEVEL);
    store.set_int(kCompletedKey, CURRENT_LEVEL);
    store.flush();
}

void read_levels(const Store& store) {
    DEFAULT_LEVEL = store.get_int(kUnlockedKey, DEFAULT_LEVEL);
    log_line("DEFAULT===%d", DEFAULT_LEVEL);
    CURRENT_LEVEL = store.get_int(kCompletedKey, CURRENT_LEVEL);
    log_line("CURRENT_LEVEL===%d", CURRENT_LEVEL);
}

}  // namespace

void load_progress() {
    Store& store = platform().store;
    isRunMoreThanOnce = store.get_bool(kHasRunKey, false);
    if (!isRunMoreThanOnce) {
        store.set_bool(kHasRunKey, true);
        write_levels(store);
    }
    read_levels(store);
}

void record_completion(int level) {
    Store& store = platform().store;
    if (DEFAULT_LEVEL == level) {
        DEFAULT_LEVEL = level + 1;
        CURRENT_LEVEL = level;
        write_levels(store);
    }
    read_levels(store);
}

bool is_level_open(int level) {
    // A record that no play can have written opens nothing but the first level.
    return level == 1 || (CURRENT_LEVEL < kLevelCount && level - 1 <= CURRENT_LEVEL);
}

}  // namespace tovel
