/*
 * Gives the rest of the engine its services through free functions, which all go through one
 * pointer to the living Runtime. They check nothing, so a Runtime must exist before any of them is
 * called.
 */
#include "engine/runtime.h"

#include <array>
#include <cassert>
#include <cstdarg>
#include <cstdio>

namespace tovel {
namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(const Platform& services, std::uint32_t seed)
    : platform(services), random(seed), director(services.assets) {
    assert(current == nullptr);
    // Set once the members are built, so the Director's constructor cannot use these functions.
    current = this;
}

Runtime::~Runtime() {
    // Cleared before the members are destroyed: nothing that dies with the Director may call
    // `platform()`.
    current = nullptr;
}

const Platform& platform() {
    return current->platform;
}

Director& director() {
    return current->director;
}

int random_int(int low, int high) {
    return std::uniform_int_distribution(low, high)(current->random);
}

void log_line(const char* format, ...) {
    std::array<char, 256> line{};
    std::va_list arguments;
    va_start(arguments, format);
    // Cuts a line off after 255 characters.
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    platform().log.write(line.data());
}

}  // namespace tovel
