#pragma once

#include <memory>
#include <string>

#include "engine/actions.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace tovel {

// Every screen is laid out in this space and stretched to the visible size, each axis by its own factor.
inline constexpr Size kDesignSize{1024, 768};
inline constexpr Vec2 kScreenCentre{kDesignSize.width / 2, kDesignSize.height / 2};

inline constexpr Vec2 kFoot{0.5, 0};
inline constexpr Vec2 kTop{0.5, 1};

// How a picture differs from one that is centred on its point, upright and at the design scale.
struct PictureStyle {
    int z = 0;
    Vec2 anchor{0.5, 0.5};
    double rotation = 0;
    // Multiplies the design scale.
    Vec2 stretch{1, 1};
};

// The base of every screen and level: a layer that is built in design units and tests taps against pictures.
class DesignLayer : public Layer {
public:
    static constexpr Scene::Kind kSceneKind = Scene::Kind::Plain;

    // Fills a new layer; called once, before it is in a scene.
    void assemble();

protected:
    virtual void build() = 0;
    // Called as a finger comes down, with `touch_point` set.
    virtual void handle_taps() = 0;
    // Called as a finger moves, with `touch_point` set.
    virtual void handle_drag() {}

    // Reads and logs the visible size, and works out the scales.
    void measure_screen();
    Vec2 design(Vec2 point) const { return {point.x * scale_x, point.y * scale_y}; }
    Size design_size(Size size) const { return {size.width * scale_x, size.height * scale_y}; }

    Sprite* add_picture(const std::string& file, Vec2 at, const PictureStyle& style = {});
    // A picture in the middle of the screen, usually as large as it.
    Sprite* add_scenery(const std::string& file) { return add_picture(file, kScreenCentre); }

    bool touched(const Node& node) const { return node.bounding_box().contains(touch_point); }

    // Where a finger last came down or moved.
    Vec2 touch_point;
    Size visible_size;
    double scale_x = 0;
    double scale_y = 0;

private:
    void touch_began(Vec2 point) final;
    void touch_moved(Vec2 point) final;
};

// A button's answer to a tap: it swells and settles, at scale 1 whatever it had before.
ActionPtr bounce(Seconds each_way = 0.1s);

// Gives the screen `Self`, a kind of `Base`, its two factories.
template <class Self, class Base = DesignLayer>
class Screen : public Base {
public:
    using Base::Base;

    static std::unique_ptr<Self> create() {
        auto layer = std::make_unique<Self>();
        layer->assemble();
        return layer;
    }

    static std::unique_ptr<Scene> createScene() {
        return std::make_unique<Scene>(create(), Base::kSceneKind);
    }
};

}  // namespace tovel
