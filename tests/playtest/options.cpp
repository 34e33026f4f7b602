/*
 * Turns playtest's command line into a PlaytestOptions. The constructor reads the arguments once
 * from left to right: the level and the script come first, then the options in whatever order.
 * Everything is fetched through one helper that throws the usage text when the arguments run out,
 * so an option without its value is caught as well.
 */
#include "tests/playtest/options.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include "app/progress.h"

namespace tovel {
namespace {

constexpr auto kUsage =
    "usage: playtest LEVEL SCRIPT [--frames N] [--trace N] [--shot FRAME:FILE.png]... [--outlines]";

int number(const std::string& text, int least, int most = std::numeric_limits<int>::max()) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that it cannot use, so \"12x\" leaves `end` at the x
    // and is refused. Reading *end is valid even at the end of the text, where a std::string keeps
    // a null character.
    if (error != std::errc{} || *end != '\0' || value < least || value > most) {
        throw std::runtime_error("'" + text + "' is not a number from " + std::to_string(least) + " to " +
                                 std::to_string(most));
    }
    return value;
}

}  // namespace

PlaytestOptions::PlaytestOptions(const std::vector<std::string>& arguments) {
    auto unread = arguments.begin();
    const auto next = [&] {
        return unread != arguments.end() ? *unread++ : throw std::runtime_error(kUsage);
    };
    level = number(next(), 1, kLevelCount);
    script = next();
    while (unread != arguments.end()) {
        const std::string option = next();
        if (option == "--frames") {
            frames = number(next(), 0);
        } else if (option == "--trace") {
            // At least 1, because playtest takes the frame modulo this number and 0 means no
            // trace.
            trace = number(next(), 1);
        } else if (option == "--shot") {
            const std::string shot = next();
            // Splits at the first colon, so the file's name may contain more of them.
            const auto colon = shot.find(':');
            if (colon == std::string::npos) {
                throw std::runtime_error(kUsage);
            }
            shots.emplace(number(shot.substr(0, colon), 0), shot.substr(colon + 1));
        } else if (option == "--outlines") {
            outlines = true;
        } else {
            throw std::runtime_error(kUsage);
        }
    }
}

}  // namespace tovel
