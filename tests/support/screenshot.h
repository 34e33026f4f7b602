#pragma once

#include <filesystem>
#include <vector>

#include "host/software_canvas.h"
#include "host/viewport.h"

namespace tovel {

// A frame in memory, as the window would show it.
class Screenshot {
    std::vector<Pixel> pixels = std::vector<Pixel>(std::size_t{kViewWidth} * kViewHeight);

public:
    SoftwareCanvas canvas{pixels.data(), kViewWidth, kViewHeight, kViewWidth};

    // The 0xRRGGBB of the pixel whose bottom left corner is at the point (x, y).
    Pixel colour_at(int x, int y) const {
        return pixels.at((kViewHeight - 1 - y) * kViewWidth + x) & 0xFFFFFF;
    }
    void save_png(const std::filesystem::path& path);
};

}  // namespace tovel
