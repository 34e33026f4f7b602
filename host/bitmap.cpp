/*
 * Turns an image file into rows of runs. load() decodes it with SDL and hands the constructor a
 * reader, which unpacks one row at a time; encode() then splits that row into runs and multiplies
 * the colours by their alpha. bordered_grid() goes the other way and spreads the runs out into a
 * full grid.
 */
#include "host/bitmap.h"

#include "host/sdl.h"

namespace tovel {
namespace {

// Fewer equal pixels than this are not worth a run of their own.
constexpr int kShortestFlatRun = 64;

// The + 1 makes alpha 255 a factor of 256 / 256, which leaves the colour as it is. At alpha 128, a
// channel of 255 becomes 255 * 129 / 256 = 128.
Pixel premultiplied(Pixel pixel) {
    return (pixel & 0xFF000000) | scaled(pixel & 0x00FFFFFF, (pixel >> 24) + 1);
}

// Flat runs never join others, because their single stored pixel would throw off the indexing of
// the rest.
bool continues(const Bitmap::Run& before, const Bitmap::Run& run) {
    return before.x + before.length == run.x && before.opaque == run.opaque && !before.flat && !run.flat;
}

void encode(std::span<const Pixel> straight, Bitmap::Row& row) {
    row.runs.clear();
    row.pixels.clear();
    const int width = static_cast<int>(straight.size());
    for (int x = 0, end = 0; x < width; x = end) {
        while (end < width && straight[end] == straight[x]) {
            ++end;
        }
        const Pixel alpha = straight[x] >> 24;
        if (alpha == 0) {
            continue;
        }
        const Bitmap::Run run{x, end - x, static_cast<int>(row.pixels.size()), alpha == 0xFF,
                              end - x >= kShortestFlatRun};
        row.pixels.insert(row.pixels.end(), run.flat ? 1 : run.length, premultiplied(straight[x]));
        if (!row.runs.empty() && continues(row.runs.back(), run)) {
            // Only the length has to grow, as the new pixels were added right behind those of the
            // run before.
            row.runs.back().length += run.length;
        } else {
            row.runs.push_back(run);
        }
    }
}

// Reads a row of red, green, blue and perhaps alpha bytes.
template <int kChannels>
void unpack(const std::uint8_t* bytes, std::span<Pixel> row) {
    for (Pixel& pixel : row) {
        const Pixel alpha = kChannels == 4 ? bytes[3] : 0xFF;
        pixel = alpha << 24 | bytes[0] << 16 | bytes[1] << 8 | bytes[2];
        bytes += kChannels;
    }
}

}  // namespace

std::shared_ptr<const Bitmap> Bitmap::load(const std::filesystem::path& path) {
    SurfacePtr surface = load_image(path);
    // A colour key stands for transparency that RGB bytes cannot carry, so such a picture is
    // converted too.
    const bool is_rgb =
        surface->format->format == SDL_PIXELFORMAT_RGB24 && SDL_HasColorKey(surface.get()) == SDL_FALSE;
    if (!is_rgb && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        throw AssetError(path, SDL_GetError());
    }
    // Row by row, because a converted copy of a whole screen would cost more than decoding it.
    return std::make_shared<Bitmap>(
        path.filename(), surface->w, surface->h, [&](int y, std::span<Pixel> row) {
            // SDL may pad its rows, so the step from one to the next is the pitch and not the
            // width.
            const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            is_rgb ? unpack<3>(bytes, row) : unpack<4>(bytes, row);
        });
}

Bitmap::Bitmap(std::string file_name, int pixel_width, int pixel_height, const RowReader& read_row)
    : Picture(std::move(file_name), {static_cast<double>(pixel_width), static_cast<double>(pixel_height)}),
      width(pixel_width),
      height(pixel_height) {
    std::vector<Pixel> straight(width);
    Row encoded;
    for (int y = 0; y < height; ++y) {
        read_row(y, straight);
        encode(straight, encoded);
        // A copy has no room to spare.
        rows.push_back(encoded);
    }
}

const std::vector<Pixel>& Bitmap::bordered_grid() const {
    if (!grid.empty()) {
        return grid;
    }
    // A picture 3 wide and 2 high gets a stride of 5 and 5 * 4 = 20 pixels; its first pixel goes
    // to 1 * 5 + 0 + 1 = 6.
    const std::ptrdiff_t stride = width + 2;
    grid.resize(stride * (height + 2));
    for (int y = 0; y < height; ++y) {
        for (const Run& run : rows[y].runs) {
            for (int i = 0; i < run.length; ++i) {
                grid[(y + 1) * stride + run.x + 1 + i] = rows[y].pixels[run.first + (run.flat ? 0 : i)];
            }
        }
    }
    return grid;
}

}  // namespace tovel
