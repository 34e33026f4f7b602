/*
 * Paints pictures and glows into a block of pixels by plain arithmetic, in the order of the calls.
 * Colours are premultiplied by alpha, so laying one pixel over another takes a scaling and an
 * addition. A picture placed without turning, scaling or fading is copied run by run at whole
 * pixels; others are resampled point by point. The game's y axis points up while the rows run
 * down, so heights are subtracted from the canvas's height.
 */
#include "host/software_canvas.h"

#include <algorithm>
#include <cmath>

namespace tovel {
namespace {

Pixel over(Pixel above, Pixel below) {
    return above + scaled(below, 256 - (above >> 24));
}

void cover(std::span<Pixel> pixels, Pixel colour) {
    if (colour >> 24 == 0xFF) {
        std::ranges::fill(pixels, colour);
        return;
    }
    for (Pixel& pixel : pixels) {
        pixel = over(colour, pixel);
    }
}

// `share` is that of `b`, out of 256.
Pixel mix(Pixel a, Pixel b, std::uint32_t share) {
    return a == b ? a : scaled(a, 256 - share) + scaled(b, share);
}

// Full red at alpha 0.5 gives 128 for both alpha and red, as each channel is multiplied by alpha
// here.
Pixel to_pixel(Colour colour) {
    const auto channel = [&](double value) {
        return static_cast<Pixel>(std::lround(value * colour.alpha * 255));
    };
    return channel(1) << 24 | channel(colour.red) << 16 | channel(colour.green) << 8 | channel(colour.blue);
}

// The value is limited before the cast, since casting a double that is out of an int's range is
// undefined.
int clamped(double value, int limit) {
    return static_cast<int>(std::clamp(value, 0.0, static_cast<double>(limit)));
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(Pixel* memory, int columns, int rows, std::ptrdiff_t row_stride)
    : pixels(memory), width(columns), height(rows), stride(row_stride) {
    fill({});
}

void SoftwareCanvas::draw_picture(const Picture& picture, const Transform& placement, int opacity) {
    const Rect bounds = placement.bounds(picture.size);
    if (!bounds.overlaps({{}, {static_cast<double>(width), static_cast<double>(height)}})) {
        return;
    }
    const auto& bitmap = dynamic_cast<const Bitmap&>(picture);
    if (placement.x_axis == Vec2{1, 0} && placement.y_axis == Vec2{0, 1} && opacity == 255) {
        draw_upright(bitmap, static_cast<int>(std::lround(bounds.min.x)),
                     height - static_cast<int>(std::lround(bounds.max.y)));
    } else {
        draw_resampled(bitmap, placement, opacity);
    }
}

void SoftwareCanvas::draw_upright(const Bitmap& bitmap, int left, int top) {
    for (int y = std::max(top, 0); y < std::min(top + bitmap.height, height); ++y) {
        const Bitmap::Row& source = bitmap.row(y - top);
        for (const Bitmap::Run& run : source.runs) {
            const int start = left + run.x;
            // A run of 30 that starts at column -10 is cut to columns 0 to 19, and `shown` then
            // skips its first 10 pixels. A run wholly off the canvas leaves an empty target.
            const int from = std::clamp(start, 0, width);
            const std::span target(row(y) + from, row(y) + std::clamp(start + run.length, 0, width));
            if (target.empty()) {
                continue;
            }
            if (run.flat) {
                cover(target, source.pixels[run.first]);
                continue;
            }
            const Pixel* shown = &source.pixels[run.first + from - start];
            if (run.opaque) {
                std::copy_n(shown, target.size(), target.begin());
            } else {
                std::transform(shown, shown + target.size(), target.begin(), target.begin(), over);
            }
        }
    }
}

// Each pixel of the canvas looks back into the picture and blends the four pixels around that point.
void SoftwareCanvas::draw_resampled(const Bitmap& bitmap, const Transform& placement, int opacity) {
    const std::vector<Pixel>& grid = bitmap.bordered_grid();
    const std::ptrdiff_t grid_stride = bitmap.width + 2;
    // Whole grid numbers are pixel centres, with the border at 0: the centre of the picture's top
    // left pixel, (0.5, height - 0.5), lands on (1, 1).
    const Transform picture_to_grid{.y_axis = {0, -1}, .origin = {0.5, bitmap.height + 0.5}};
    const Transform to_grid = picture_to_grid * placement.inverse();
    const Area area = covered_by(placement.bounds(bitmap.size));
    for (int y = area.top; y < area.bottom; ++y) {
        Vec2 at = to_grid(centre_of(area.left, y));
        for (int x = area.left; x < area.right; ++x, at += to_grid.x_axis) {
            // Within these limits the right and lower neighbours are still inside the grid, whose
            // last column is width + 1.
            if (at.x < 0 || at.y < 0 || at.x >= bitmap.width + 1 || at.y >= bitmap.height + 1) {
                continue;
            }
            // Positions are counted in 256ths: 3.25 becomes 832, which is column 3 with a share of
            // 64 for its right neighbour.
            const auto across = static_cast<std::uint32_t>(at.x * 256);
            const auto down = static_cast<std::uint32_t>(at.y * 256);
            const Pixel* upper = &grid[down / 256 * grid_stride + across / 256];
            const Pixel* lower = upper + grid_stride;
            if ((upper[0] | upper[1] | lower[0] | lower[1]) == 0) {
                continue;
            }
            const Pixel sample =
                mix(mix(upper[0], upper[1], across % 256), mix(lower[0], lower[1], across % 256), down % 256);
            // An opacity of 255 must keep all 256 parts of the sample, hence the 1.
            row(y)[x] = over(scaled(sample, opacity + 1), row(y)[x]);
        }
    }
}

void SoftwareCanvas::draw_glow(Vec2 centre, double radius, Colour colour) {
    const Pixel core = to_pixel(colour);
    const Area area = covered_by({centre - Vec2{radius, radius}, centre + Vec2{radius, radius}});
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const Vec2 from_centre = (centre_of(x, y) - centre) * (1 / radius);
            // Half way out, 0.75 * 384 is 288, cut to 256, the whole colour; at 0.8 of the radius
            // 138 parts are left, and beyond the rim none.
            const double inside = 1 - from_centre.x * from_centre.x - from_centre.y * from_centre.y;
            // The middle of the disc is solid.
            row(y)[x] = over(scaled(core, clamped(inside * 384, 256)), row(y)[x]);
        }
    }
}

void SoftwareCanvas::fill(Colour colour) {
    for (int y = 0; y < height; ++y) {
        cover({row(y), row(y) + width}, to_pixel(colour));
    }
}

// Edges are rounded outwards: on 768 rows a rect from y 10.2 to 20.5 covers rows 747 to 757. One
// that lies off the canvas gives an empty area.
SoftwareCanvas::Area SoftwareCanvas::covered_by(const Rect& rect) const {
    return {clamped(rect.min.x, width), clamped(height - rect.max.y, height),
            clamped(std::ceil(rect.max.x), width), clamped(std::ceil(height - rect.min.y), height)};
}

}  // namespace tovel
