#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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

// A picture's pixels. Most scenery is empty, flat or at least opaque, so each row is kept as runs: the empty
// stretches are left out, the flat ones take one pixel, and the opaque ones can be drawn without blending.
class Bitmap final : public Picture {
public:
    struct Run {
        int x = 0;
        int length = 0;
        // Where its pixels start among those of its row.
        int first = 0;
        bool opaque = false;
        bool flat = false;
    };

    struct Row {
        std::vector<Run> runs;
        std::vector<Pixel> pixels;
    };

    // Fills in row `y` with pixels whose colour is not yet multiplied by their alpha.
    using RowReader = std::function<void(int y, std::span<Pixel> row)>;

    // Throws AssetError if the file cannot be read or decoded.
    static std::shared_ptr<const Bitmap> load(const std::filesystem::path& path);

    Bitmap(std::string file_name, int pixel_width, int pixel_height, const RowReader& read_row);

    const int width;
    const int height;

    // Rows count from the top.
    const Row& row(int y) const { return rows[y]; }
    // Every pixel, row by row, inside a transparent border one pixel wide. It is made on first use: only
    // pictures that are turned or scaled need it.
    const std::vector<Pixel>& bordered_grid() const;

private:
    std::vector<Row> rows;
    mutable std::vector<Pixel> grid;
};

}  // namespace tovel
