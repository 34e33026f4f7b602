// All that the engine asks of the world outside. The desktop host and the tests each implement it.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/geometry.h"

namespace tovel {

// Base of the interfaces: they are used through references and never copied.
class Interface {
public:
    Interface() = default;
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
    virtual ~Interface() = default;
};

// A loaded picture. Its pixels are the platform's business.
class Picture : public Interface {
public:
    Picture(std::string file_name, Size pixel_size) : file(std::move(file_name)), size(pixel_size) {}

    const std::string file;
    const Size size;
};

// Thrown for an asset that is missing or cannot be decoded.
class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& file, const std::string& cause)
        : std::runtime_error("cannot load " + file + ": " + cause) {}
};

class Assets : public Interface {
public:
    virtual std::shared_ptr<const Picture> picture(const std::string& file) = 0;
    virtual const std::string& text(const std::string& file) = 0;

    // Called when a scene has gone: pictures that nobody holds any more may be forgotten.
    virtual void release_unused() = 0;
};

// Red, green, blue and alpha, each from 0 to 1.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;
};

// Where a frame is drawn, in points from the bottom left corner.
class Canvas : public Interface {
public:
    // `placement` maps the picture's own points, counted from its bottom left corner, to the canvas.
    virtual void draw_picture(const Picture& picture, const Transform& placement, int opacity) = 0;
    // A disc that fades out towards its rim.
    virtual void draw_glow(Vec2 centre, double radius, Colour colour) = 0;
    virtual void fill(Colour colour) = 0;
};

// The bits of each channel that the game asks of the display.
struct ContextAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;

    friend bool operator==(const ContextAttributes&, const ContextAttributes&) = default;
};

class Display : public Interface {
public:
    virtual void request(const ContextAttributes& attributes) = 0;
    virtual bool has_view() const = 0;
    virtual void create_view(const std::string& title) = 0;
    virtual Size visible_size() const = 0;
};

class Audio : public Interface {
public:
    virtual void play_effect(const std::string& file) = 0;
    // Loops `file` at the volume last set.
    virtual void play_music(const std::string& file) = 0;
    virtual void pause_music() = 0;
    virtual void resume_music() = 0;
    // From 0 (silent) to 1.
    virtual void set_music_volume(double volume) = 0;
};

// Values that outlive the process once they are flushed. A flush keeps all of them or none.
class Store : public Interface {
public:
    virtual int get_int(const std::string& key, int fallback) const = 0;
    virtual void set_int(const std::string& key, int value) = 0;
    virtual void flush() = 0;

    bool get_bool(const std::string& key, bool fallback) const { return get_int(key, fallback ? 1 : 0) != 0; }
    void set_bool(const std::string& key, bool value) { set_int(key, value ? 1 : 0); }
};

class Log : public Interface {
public:
    virtual void write(const std::string& line) = 0;
    virtual void debug(const std::string& tag, const std::string& line) = 0;
};

class Ads : public Interface {
public:
    virtual void show_banner(int placement) = 0;
    virtual void show_full_screen() = 0;
};

struct Platform {
    Display& display;
    Assets& assets;
    Audio& audio;
    Store& store;
    Log& log;
    Ads& ads;
};

}  // namespace tovel
