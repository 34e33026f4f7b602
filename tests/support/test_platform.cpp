/*
 * Records requests as journal lines, and keeps stored values apart from their flushed copy.
 */
#include "tests/support/test_platform.h"

#include <cmath>
#include <utility>

namespace tovel {

Lines TestPlatform::take_journal() {
    return std::exchange(journal, {});
}

void TestPlatform::set_music_volume(double volume) {
    // Rounds, since 0.29 * 100 falls just below 29 and truncation would note 28%.
    note("volume " + std::to_string(std::lround(volume * 100)) + "%");
}

int TestPlatform::get_int(const std::string& key, int fallback) const {
    return values.contains(key) ? values.at(key) : fallback;
}

void TestPlatform::flush() {
    flushed = values;
    note("flush");
}

}  // namespace tovel
