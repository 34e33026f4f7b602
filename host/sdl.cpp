/*
 * Decodes an image file into a surface that the caller owns, or throws with SDL's reason.
 */
#include "host/sdl.h"

#include <SDL_image.h>

#include "engine/platform.h"
#include "host/console.h"

namespace tovel {

SurfacePtr load_image(const std::filesystem::path& path) {
    const Hush decoder(stderr);
    SurfacePtr surface(IMG_Load(path.c_str()));
    if (!surface) {
        throw AssetError(path, SDL_GetError());
    }
    return surface;
}

}  // namespace tovel
