#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/platform.h"

namespace tovel {

// The assets' folder: beside the program in a build tree, and under its prefix once it is installed.
std::filesystem::path find_assets();

// Loads assets from a folder, each just once for as long as scenes go on using it.
class AssetFolder final : public Assets {
public:
    explicit AssetFolder(std::filesystem::path path) : folder(std::move(path)) {}

    std::shared_ptr<const Picture> picture(const std::string& file) override;
    const std::string& text(const std::string& file) override;
    void release_unused() override;

private:
    std::filesystem::path folder;
    std::map<std::string, std::shared_ptr<const Picture>> pictures;
    std::map<std::string, std::string> texts;
};

}  // namespace tovel
