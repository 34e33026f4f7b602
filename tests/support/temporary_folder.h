/*
 * Makes a uniquely named folder on construction and removes it, contents included, on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tovel {

// A new, empty folder that goes when this does.
struct TemporaryFolder {
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "dezod-XXXXXX";
        // mkdtemp fills in the X's in place, so `name` then holds the real path.
        if (mkdtemp(name.data()) == nullptr) {
            throw std::runtime_error("cannot make " + name);
        }
        path = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // Taking an error_code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        remove_all(path, ignored);
    }

    std::filesystem::path path;
};

}  // namespace tovel
