#include "host/window.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "host/console.h"
#include "host/software_canvas.h"

namespace tovel {
namespace {

// Asking GL would load it, and where there is no GPU its emulation is several times slower and larger than
// plain drawing.
bool has_gpu() {
    std::error_code unreachable;
    return std::filesystem::exists("/dev/dri/renderD128", unreachable) ||
           std::filesystem::exists("/dev/nvidiactl", unreachable);
}

// With no display SDL falls back on a driver that shows nothing. That is of use only to someone who asked.
bool is_unseen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

// Centres the window, frame and all, in what task bars leave of the screen, and shrinks it if that is too
// small. The frame's size is known only once the window is shown.
void fit_to_screen(SDL_Window* window) {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &room) != 0) {
        return;
    }
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    SDL_PumpEvents();
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    room = {room.x + left, room.y + top, room.w - left - right, room.h - top - bottom};

    const double zoom =
        std::min(1.0, Viewport({static_cast<double>(room.w), static_cast<double>(room.h)}).zoom);
    const int width = rounded(kViewWidth * zoom);
    const int height = rounded(kViewHeight * zoom);
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowPosition(window, room.x + (room.w - width) / 2, room.y + (room.h - height) / 2);
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // So that a drag ends even if it has left the window.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const Hush drivers(stderr);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw SdlError("no display");
    }
    if (is_unseen()) {
        SDL_Quit();
        throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    }
}

void Window::request(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

void Window::create_view(const std::string& title) {
    const SurfacePtr icon = load_image(icon_file);
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kViewWidth,
                                  kViewHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        throw SdlError("cannot open a window");
    }
    SDL_SetWindowIcon(window.get(), icon.get());
    SDL_SetWindowMinimumSize(window.get(), kViewWidth / 4, kViewHeight / 4);
    fit_to_screen(window.get());
    create_renderer();
}

void Window::create_renderer() {
    // Wayland has no way to show plain memory that SDL can use.
    if (has_gpu() || std::string_view(SDL_GetCurrentVideoDriver()) == "wayland") {
        renderer.reset(
            SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    }
    if (!renderer) {
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (renderer) {
        frame.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                      kViewWidth, kViewHeight));
    }
    if (!frame) {
        throw SdlError("cannot draw in the window");
    }
}

void Window::present(const Director& director) {
    void* memory = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(frame.get(), nullptr, &memory, &pitch) != 0) {
        throw SdlError("cannot draw a frame");
    }
    SoftwareCanvas canvas(static_cast<Pixel*>(memory), kViewWidth, kViewHeight, pitch / int{sizeof(Pixel)});
    director.draw(canvas);
    SDL_UnlockTexture(frame.get());

    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    const Viewport view({static_cast<double>(width), static_cast<double>(height)});
    const SDL_Rect place{static_cast<int>(view.corner.x), static_cast<int>(view.corner.y),
                         rounded(kViewWidth * view.zoom), rounded(kViewHeight * view.zoom)};
    if (place.w != width || place.h != height) {
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer.get());
    }
    SDL_RenderCopy(renderer.get(), frame.get(), nullptr, &place);
    SDL_RenderPresent(renderer.get());
}

bool Window::is_minimised() const {
    return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

Viewport Window::viewport() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return Viewport({static_cast<double>(width), static_cast<double>(height)});
}

}  // namespace tovel
