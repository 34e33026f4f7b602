/*
 * Draws the shapes of physics bodies and the boxes of hidden nodes over a picture of the scene.
 * Each shape becomes a polygon around its own centre, which `trace` then places on the canvas and
 * draws as rows of small glowing dots. Only the direct children of the layer are looked at.
 */
#include "tests/playtest/outlines.h"

#include <cmath>
#include <vector>

namespace tovel {
namespace {

using Polygon = std::vector<Vec2>;

constexpr Colour kFixed{1, 0, 1};
constexpr Colour kDynamic{1, 0, 0};
constexpr Colour kMarker{0, 1, 1};

Polygon corners(Size size) {
    const double x = size.width / 2;
    const double y = size.height / 2;
    return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}

Polygon outline(const Box& box) {
    return corners(box.size);
}

Polygon outline(const EdgeBox& box) {
    return corners(box.size);
}

Polygon outline(const Circle& circle) {
    Polygon points;
    // A circle is traced as 36 corners, 10 degrees apart.
    for (int degrees = 0; degrees < 360; degrees += 10) {
        points.push_back(direction(degrees) * circle.radius);
    }
    return points;
}

void trace(Canvas& canvas, const Polygon& polygon, Vec2 centre, double rotation, Colour colour) {
    // The two axes stay a quarter turn apart. The minus signs are there because a node's rotation
    // runs against the way in which `direction` counts.
    const Transform placement{direction(-rotation), direction(90 - rotation), centre};
    // Starting at the last corner makes the first side the one that closes the polygon. The
    // polygon must not be empty.
    Vec2 from = placement(polygon.back());
    for (const Vec2 corner : polygon) {
        const Vec2 side = placement(corner) - from;
        // The extra dot keeps the gaps below one point, as a side of 10 gets 11 dots, and avoids a
        // division by zero for a side without length.
        const int dots = static_cast<int>(std::hypot(side.x, side.y)) + 1;
        for (int dot = 0; dot < dots; ++dot) {
            canvas.draw_glow(from + side * (static_cast<double>(dot) / dots), 1.1, colour);
        }
        from += side;
    }
}

}  // namespace

void draw_outlines(const Node& layer, Canvas& canvas) {
    for (const auto& node : layer.children()) {
        if (const Body* body = node->body()) {
            const BodyPlan& plan = body->plan;
            trace(canvas, std::visit([](const auto& shape) { return outline(shape); }, plan.shape),
                  node->position + plan.offset, node->rotation + plan.rotation_offset,
                  plan.dynamic ? kDynamic : kFixed);
        } else if (!node->visible) {
            // The box already lies along the axes, so it is traced without rotation.
            const Rect box = node->bounding_box();
            const Vec2 extent = box.max - box.min;
            trace(canvas, corners({extent.x, extent.y}), box.min + extent * 0.5, 0, kMarker);
        }
    }
}

}  // namespace tovel
