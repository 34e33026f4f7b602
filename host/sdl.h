#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace tovel {

template <auto destroy>
struct SdlDeleter {
    void operator()(auto* object) const { destroy(object); }
};

// Owns an object of SDL's, which `destroy` frees.
template <class Object, auto destroy>
using SdlPtr = std::unique_ptr<Object, SdlDeleter<destroy>>;

using SurfacePtr = SdlPtr<SDL_Surface, SDL_FreeSurface>;

// Throws AssetError if the file cannot be read or decoded.
SurfacePtr load_image(const std::filesystem::path& path);

// Says what could not be done, and SDL's reason.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& failed) : std::runtime_error(failed + ": " + SDL_GetError()) {}
};

}  // namespace tovel
