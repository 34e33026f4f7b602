#include "host/bitmap.h"

#include <SDL_image.h>

#include <algorithm>

#include "host/sdl.h"

namespace tovel {
namespace {

enum class Cover { None, Part, Full };

Cover cover_of(Pixel pixel) {
    const Pixel alpha = pixel >> 24;
    return alpha == 0 ? Cover::None : alpha == 0xFF ? Cover::Full : Cover::Part;
}

Pixel premultiplied(Pixel pixel) {
    return (pixel & 0xFF000000) | scaled(pixel & 0x00FFFFFF, (pixel >> 24) + 1);
}

}  // namespace

std::shared_ptr<const Bitmap> Bitmap::load(const std::filesystem::path& path) {
    SurfacePtr surface(IMG_Load(path.c_str()));
    if (surface) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (!surface) {
        throw AssetError(path, SDL_GetError());
    }
    const std::span pixels(static_cast<const Pixel*>(surface->pixels),
                           static_cast<std::size_t>(surface->w) * surface->h);
    return std::make_shared<Bitmap>(path.filename(), surface->w, surface->h, pixels);
}

Bitmap::Bitmap(std::string file_name, int pixel_width, int pixel_height, std::span<const Pixel> straight)
    : Picture(std::move(file_name), {static_cast<double>(pixel_width), static_cast<double>(pixel_height)}),
      width(pixel_width),
      height(pixel_height) {
    // The runs point into `visible`, which therefore must never grow beyond what is reserved here.
    visible.reserve(
        std::ranges::count_if(straight, [](Pixel pixel) { return cover_of(pixel) != Cover::None; }));
    for (int y = 0; y < height; ++y) {
        const auto row = straight.subspan(static_cast<std::size_t>(y) * width, width);
        for (auto start = row.begin(); start != row.end();) {
            const Cover cover = cover_of(*start);
            const auto end =
                std::find_if(start, row.end(), [=](Pixel pixel) { return cover_of(pixel) != cover; });
            if (cover != Cover::None) {
                const auto kept = visible.insert(visible.end(), start, end);
                if (cover == Cover::Part) {
                    std::transform(kept, visible.end(), kept, premultiplied);
                }
                all_runs.push_back(
                    {static_cast<int>(start - row.begin()), y, cover == Cover::Full, {kept, visible.end()}});
            }
            start = end;
        }
    }
}

const std::vector<Pixel>& Bitmap::bordered_grid() const {
    if (grid.empty()) {
        const std::ptrdiff_t stride = width + 2;
        grid.resize(stride * (height + 2));
        for (const Run& run : all_runs) {
            std::ranges::copy(run.pixels, grid.begin() + (run.y + 1) * stride + run.x + 1);
        }
    }
    return grid;
}

}  // namespace tovel
