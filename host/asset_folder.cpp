/*
 * Finds the assets' folder and keeps what is loaded from it: texts for good, pictures until
 * release_unused() finds that nobody else holds them.
 */
#include "host/asset_folder.h"

#include <system_error>

#include "host/bitmap.h"
#include "host/files.h"

namespace tovel {

std::filesystem::path find_assets() {
    // The link names the program itself, so the working directory makes no difference.
    const auto program_folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto beside = program_folder / "assets";
    return is_directory(beside) ? beside : (program_folder / INSTALLED_ASSETS).lexically_normal();
}

std::shared_ptr<const Picture> AssetFolder::picture(const std::string& file) {
    // If the load throws, an empty entry stays behind, and the next request tries again.
    auto& loaded = pictures[file];
    if (!loaded) {
        loaded = Bitmap::load(folder / file);
    }
    return loaded;
}

const std::string& AssetFolder::text(const std::string& file) {
    if (!texts.contains(file)) {
        try {
            texts.emplace(file, read_file(folder / file));
        } catch (const std::system_error& error) {
            throw AssetError(folder / file, error.code().message());
        }
    }
    return texts.at(file);
}

void AssetFolder::release_unused() {
    // A count of 1 is the map's own pointer, and 0 is an entry left empty by a failed load.
    std::erase_if(pictures, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

}  // namespace tovel
