#pragma once

#include "engine/platform.h"
#include "host/bitmap.h"

namespace tovel {

// Draws Bitmaps into memory, one pixel to a point. It needs no display, and no GPU to be fast.
class SoftwareCanvas final : public Canvas {
public:
    // The memory holds `rows` rows, the top one first, that start `row_stride` pixels apart. It is cleared.
    SoftwareCanvas(Pixel* memory, int columns, int rows, std::ptrdiff_t row_stride);

    void draw_picture(const Picture& picture, const Transform& placement, int opacity) override;
    void draw_glow(Vec2 centre, double radius, Colour colour) override;
    void fill(Colour colour) override;

private:
    // Columns and rows; the right and bottom ones are not included.
    struct Area {
        int left;
        int top;
        int right;
        int bottom;
    };

    Pixel* row(int y) const { return pixels + y * stride; }
    // The pixels of the canvas that `rect` touches.
    Area covered_by(const Rect& rect) const;
    Vec2 centre_of(int x, int y) const { return {x + 0.5, height - y - 0.5}; }

    void draw_upright(const Bitmap& bitmap, int left, int top);
    void draw_resampled(const Bitmap& bitmap, const Transform& placement, int opacity);

    Pixel* pixels;
    int width;
    int height;
    std::ptrdiff_t stride;
};

}  // namespace tovel
