/*
 * Computes unit vectors and joins, inverts and bounds affine maps, treating the linear part apart
 * from the origin.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

namespace tovel {

Vec2 direction(double degrees) {
    return {std::cos(radians(degrees)), std::sin(radians(degrees))};
}

Transform Transform::operator*(const Transform& inner) const {
    // Axes are displacements, not points, so they are mapped without adding the origin.
    const Transform linear{x_axis, y_axis};
    return {linear(inner.x_axis), linear(inner.y_axis), (*this)(inner.origin)};
}

Transform Transform::inverse() const {
    // Divides by the determinant, which must not be 0. A scale of 0 on either axis makes it so,
    // and such a map has no inverse.
    const double factor = 1 / (x_axis.x * y_axis.y - x_axis.y * y_axis.x);
    const Transform linear{Vec2{y_axis.y, -x_axis.y} * factor, Vec2{-y_axis.x, x_axis.x} * factor};
    return {linear.x_axis, linear.y_axis, linear(origin) * -1};
}

Rect Transform::bounds(Size size) const {
    const Vec2 across = x_axis * size.width;
    const Vec2 up = y_axis * size.height;
    // The corners lie at 0, across, up and their sum. After a turn or a mirroring, any of them can
    // be the leftmost.
    const auto [left, right] = std::minmax({0.0, across.x, up.x, across.x + up.x});
    const auto [bottom, top] = std::minmax({0.0, across.y, up.y, across.y + up.y});
    return {origin + Vec2{left, bottom}, origin + Vec2{right, top}};
}

}  // namespace tovel
