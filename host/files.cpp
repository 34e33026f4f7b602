#include "host/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace tovel {
namespace {

// Passes on the result of a system call, unless that has failed.
template <class Result>
Result checked(Result result) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    return result;
}

struct OpenFile {
    OpenFile(const std::filesystem::path& path, int flags)
        : descriptor(checked(open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    const int descriptor;
};

}  // namespace

std::string read_file(const std::filesystem::path& path) {
    const OpenFile file(path, O_RDONLY);
    std::string contents;
    std::array<char, 4096> block{};
    while (const auto count = checked(read(file.descriptor, block.data(), block.size()))) {
        contents.append(block.data(), count);
    }
    return contents;
}

void replace_file(const std::filesystem::path& path, std::string_view contents) {
    create_directories(path.parent_path());
    const OpenFile folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
    // Keeps a second copy of the game off the draft. A file system without locks has to do without.
    flock(folder.descriptor, LOCK_EX);
    const std::filesystem::path draft_path = path.string() + ".new";
    const OpenFile draft(draft_path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!contents.empty()) {
        contents.remove_prefix(checked(write(draft.descriptor, contents.data(), contents.size())));
    }
    checked(fsync(draft.descriptor));
    rename(draft_path, path);
    checked(fsync(folder.descriptor));
}

}  // namespace tovel
