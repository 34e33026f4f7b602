#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/platform.h"

namespace tovel {

// Where the player's store is: in XDG_DATA_HOME, or else in ~/.local/share.
std::filesystem::path player_store_path();

// The store as a small text file: a line "KEY VALUE" for each value, and a last line "end" to show that the
// file is whole. Trouble with the file gets one complaint and never stops the game.
class FileStore final : public Store {
public:
    // A file that is damaged or unreadable is set aside, and the store starts empty.
    explicit FileStore(std::filesystem::path file);

    int get_int(const std::string& key, int fallback) const override;
    void set_int(const std::string& key, int value) override { values[key] = value; }
    void flush() override;

private:
    void set_aside(const std::string& reason);

    std::filesystem::path path;
    std::map<std::string, int> values;
    // False if a damaged file could not be moved out of the way.
    bool may_write = true;
    bool has_complained_of_writing = false;
};

}  // namespace tovel
