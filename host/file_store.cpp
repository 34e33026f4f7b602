/*
 * Keeps the player's values in memory and on disk. The constructor reads the file if there is one,
 * get_int() and set_int() touch only the map, and flush() writes all of it at once. A file that
 * cannot be used is renamed first, and if that fails the store never writes, so that the old
 * contents are not overwritten.
 */
#include "host/file_store.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <system_error>

#include "host/console.h"
#include "host/files.h"

namespace tovel {
namespace {

namespace fs = std::filesystem;

using Values = std::map<std::string, int>;

std::string to_text(const Values& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        text += key + ' ' + std::to_string(value) + '\n';
    }
    return text + "end\n";
}

// Throws unless `text` is exactly what to_text() makes of some values.
Values from_text(const std::string& text) {
    Values values;
    std::istringstream words(text);
    std::string key;
    // The last word, "end", is read as a key with no value after it, which stops the loop.
    for (int value = 0; words >> key >> value;) {
        values[key] = value;
    }
    // Writing the values out again catches a missing "end", a doubled key or a wrong order: "a 1",
    // "a 2", "end" would come back as "a 2", "end".
    if (to_text(values) != text) {
        throw std::runtime_error("it is damaged");
    }
    return values;
}

fs::path data_home() {
    // A relative path counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && fs::path(data).is_absolute()) {
        return data;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        const passwd* account = getpwuid(getuid());
        home = account != nullptr ? account->pw_dir : "/";
    }
    return fs::path(home) / ".local/share";
}

}  // namespace

fs::path player_store_path() {
    return data_home() / "dezod-tovel/progress";
}

FileStore::FileStore(fs::path file) : path(std::move(file)) {
    if (std::error_code error; symlink_status(path, error).type() == fs::file_type::not_found) {
        return;
    }
    try {
        values = from_text(read_file(path));
    } catch (const std::runtime_error& error) {
        // std::system_error is a runtime_error, so a file that cannot be read ends up here as well
        // as a damaged one.
        set_aside(error.what());
    }
}

int FileStore::get_int(const std::string& key, int fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void FileStore::flush() {
    if (!may_write) {
        return;
    }
    try {
        replace_file(path, to_text(values));
    } catch (const std::system_error& error) {
        if (!has_complained_of_writing) {
            complain("cannot write " + path.string() + " (" + error.code().message() +
                     "); progress holds for this run only");
        }
        // Later flushes still try to write, but say nothing more.
        has_complained_of_writing = true;
    }
}

void FileStore::set_aside(const std::string& reason) {
    std::error_code error;
    fs::path refuge;
    // An earlier damaged file is kept: with .damaged-1 taken, this one becomes .damaged-2.
    for (int number = 1; refuge.empty() || exists(refuge, error); ++number) {
        refuge = path.string() + ".damaged-" + std::to_string(number);
    }
    rename(path, refuge, error);
    may_write = !error;
    complain("cannot use " + path.string() + " (" + reason + "); " +
             (may_write ? "kept it as " + refuge.filename().string() + " and started afresh"
                        : "it cannot be set aside either, so progress holds for this run only"));
}

}  // namespace tovel
