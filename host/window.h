#pragma once

#include <filesystem>

#include "engine/director.h"
#include "engine/platform.h"
#include "host/sdl.h"
#include "host/viewport.h"

namespace tovel {

// The resizable window. Frames are drawn in software at the view's size, and scaled to the window by the GPU
// if there is one.
class Window final : public Display {
public:
    // Throws if there is no display.
    explicit Window(std::filesystem::path icon) : icon_file(std::move(icon)) {}

    void request(const ContextAttributes& attributes) override;
    bool has_view() const override { return window != nullptr; }
    void create_view(const std::string& title) override;
    Size visible_size() const override { return {kViewWidth, kViewHeight}; }

    void present(const Director& director);
    bool is_minimised() const;
    // In the units of the mouse's positions.
    Viewport viewport() const;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    void create_renderer();

    Video video;
    std::filesystem::path icon_file;
    SdlPtr<SDL_Window, SDL_DestroyWindow> window;
    SdlPtr<SDL_Renderer, SDL_DestroyRenderer> renderer;
    SdlPtr<SDL_Texture, SDL_DestroyTexture> frame;
};

}  // namespace tovel
