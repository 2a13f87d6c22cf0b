/*
 * Tests and combines axis-aligned boxes, and builds, chains, applies and reverses affine
 * transforms. Box results go through one helper that turns edges back into origin and size.
 * Nothing here changes its operands; each result is a new value.
 */
#include "engine/geometry.h"

#include <algorithm>

namespace tamblo {
namespace {

Rect spanning(float left, float bottom, float right, float top) {
    return {{left, bottom}, {right - left, top - bottom}};
}

}  // namespace

bool Rect::contains(Vec2 point) const {
    return !isEmpty() && point.x >= left() && point.x <= right() && point.y >= bottom() &&
           point.y <= top();
}

bool Rect::intersects(const Rect& other) const {
    // Shared edges count, so boxes spanning x 0 to 2 and 2 to 4 intersect, yet their intersection
    // has width 0 and is itself empty.
    return !isEmpty() && !other.isEmpty() && left() <= other.right() && other.left() <= right() &&
           bottom() <= other.top() && other.bottom() <= top();
}

Rect Rect::intersection(const Rect& other) const {
    if (!intersects(other)) return {};
    return spanning(std::max(left(), other.left()), std::max(bottom(), other.bottom()),
                    std::min(right(), other.right()), std::min(top(), other.top()));
}

Rect Rect::united(const Rect& other) const {
    // An empty box is skipped, or a default one would stretch the result to the point (0, 0).
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    return spanning(std::min(left(), other.left()), std::min(bottom(), other.bottom()),
                    std::max(right(), other.right()), std::max(top(), other.top()));
}

Transform Transform::placing(Vec2 pivot, Vec2 position, Vec2 scale, float degrees) {
    const float cosine = std::cos(radians(degrees));
    const float sine = std::sin(radians(degrees));
    Transform result{cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, {}};
    // The offset is still zero here, so apply gives only the turned and scaled pivot.
    result.offset = position - result.apply(pivot);
    return result;
}

Vec2 Transform::apply(Vec2 point) const {
    return Vec2{a * point.x + c * point.y, b * point.x + d * point.y} + offset;
}

Rect Transform::apply(const Rect& box) const {
    // Absolute values keep the extents positive under turns and mirroring: a 4 by 2 box turned by
    // 90 degrees becomes about 2 by 4.
    const Size size{std::abs(a) * box.size.width + std::abs(c) * box.size.height,
                    std::abs(b) * box.size.width + std::abs(d) * box.size.height};
    return {apply(box.centre()) - size.centre(), size};
}

Vec2 Transform::undo(Vec2 point) const {
    const float determinant = a * d - b * c;
    // For a placed transform the determinant is scale.x * scale.y, so one zero scale is enough to
    // end here, before the division.
    if (std::abs(determinant) < 1e-12f) return {-1e9f, -1e9f};
    const Vec2 moved = point - offset;
    return {(d * moved.x - c * moved.y) / determinant, (a * moved.y - b * moved.x) / determinant};
}

Transform Transform::operator*(const Transform& inner) const {
    // Applying this transform to the inner offset already adds this one's own offset.
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, apply(inner.offset)};
}

}  // namespace tamblo
