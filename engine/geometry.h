#pragma once

#include <numbers>

namespace tovel {

// A point or a displacement. The y axis points up.
struct Vec2 {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

// An axis-aligned rectangle whose edges belong to it.
struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr bool contains(Vec2 point) const { return overlaps({point, point}); }
    constexpr bool overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// The unit vector that lies `degrees` counter-clockwise from the x axis.
Vec2 direction(double degrees);

// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin{};

    constexpr Vec2 operator()(Vec2 point) const { return origin + x_axis * point.x + y_axis * point.y; }

    // The map that applies `inner` first and this one second.
    Transform operator*(const Transform& inner) const;
    Transform inverse() const;

    // The smallest rectangle around what becomes of a rectangle of `size` that starts at the origin.
    Rect bounds(Size size) const;
};

}  // namespace tovel
