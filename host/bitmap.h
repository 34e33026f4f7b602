#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/platform.h"

namespace tovel {

// 0xAARRGGBB, with the colour already multiplied by the alpha.
using Pixel = std::uint32_t;

// Multiplies all four channels by `factor` / 256.
constexpr Pixel scaled(Pixel pixel, std::uint32_t factor) {
    constexpr Pixel kRedAndBlue = 0x00FF00FF;
    return ((pixel & kRedAndBlue) * factor >> 8 & kRedAndBlue) |
           ((pixel >> 8 & kRedAndBlue) * factor & ~kRedAndBlue);
}

// A picture's pixels. Most scenery is either empty or opaque, so only the stretches that show are kept, and
// the opaque ones can be copied without blending.
class Bitmap final : public Picture {
public:
    // A stretch of one row; rows count from the top.
    struct Run {
        int x = 0;
        int y = 0;
        bool opaque = false;
        std::span<const Pixel> pixels;
    };

    // Throws AssetError if the file cannot be read or decoded.
    static std::shared_ptr<const Bitmap> load(const std::filesystem::path& path);

    // Takes `width` x `height` pixels whose colour is not yet multiplied by their alpha.
    Bitmap(std::string file_name, int pixel_width, int pixel_height, std::span<const Pixel> straight);

    const int width;
    const int height;

    const std::vector<Run>& runs() const { return all_runs; }
    // Every pixel, row by row, inside a transparent border one pixel wide. It is made on first use: only
    // pictures that are turned or scaled need it.
    const std::vector<Pixel>& bordered_grid() const;

private:
    std::vector<Pixel> visible;
    std::vector<Run> all_runs;
    mutable std::vector<Pixel> grid;
};

}  // namespace tovel
