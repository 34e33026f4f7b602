/*
 * Writes the log and the complaints, and can silence a stream by pointing its descriptor at
 * /dev/null and back.
 */
#include "host/console.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/physics.h"

namespace tovel {

void complain(const std::string& problem) {
    std::fprintf(stderr, "dezod: %s\n", problem.c_str());
}

void ConsoleLog::write(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

void ConsoleLog::debug(const std::string& tag, const std::string& line) {
    write(tag + ": " + line);
}

Hush::Hush(std::FILE* noisy) : stream(noisy), saved_descriptor(dup(fileno(noisy))) {
    // Text already in the buffer still belongs to the old target.
    std::fflush(stream);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, fileno(stream));
    close(nowhere);
}

Hush::~Hush() {
    // What is left in the buffer must go to /dev/null before the descriptor is restored.
    std::fflush(stream);
    dup2(saved_descriptor, fileno(stream));
    close(saved_descriptor);
}

void skip_physics_banner() {
    const Hush banner(stdout);
    const PhysicsWorld first_world(nullptr);
}

}  // namespace tovel
