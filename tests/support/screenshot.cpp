/*
 * Saves the pixels of the canvas as a PNG file, and throws if that fails.
 */
#include "tests/support/screenshot.h"

#include <SDL_image.h>

#include "host/sdl.h"

namespace tovel {

void Screenshot::save_png(const std::filesystem::path& path) {
    // The surface borrows the pixels without copying them, so they must outlive it.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kViewWidth, kViewHeight, 32,
                                                                kViewWidth * int{sizeof(Pixel)},
                                                                SDL_PIXELFORMAT_XRGB8888));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw SdlError("cannot write " + path.string());
    }
}

}  // namespace tovel
