#pragma once

#include <cstdio>
#include <string>

#include "engine/platform.h"

namespace tovel {

// Tells the person who started the game of something amiss, in one line on standard error.
void complain(const std::string& problem);

// The game's log, on standard output.
class ConsoleLog final : public Log {
public:
    void write(const std::string& line) override;
    void debug(const std::string& tag, const std::string& line) override;
};

// Discards all that is written to a stream while this lives: some libraries chatter as they start.
class Hush {
public:
    explicit Hush(std::FILE* noisy);
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush();

private:
    std::FILE* stream;
    int saved_descriptor;
};

// The physics library prints a banner with its first world. This gets that over with, unseen.
void skip_physics_banner();

}  // namespace tovel
