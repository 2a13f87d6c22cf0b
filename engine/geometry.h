// Points, sizes, boxes and affine transforms. Y grows upwards; a positive angle is clockwise.
#pragma once

#include <cmath>
#include <numbers>

namespace tamblo {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

// An axis-aligned box. Its edges count as inside; a box of no area holds nothing.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }
    constexpr bool isEmpty() const { return !(size.width > 0 && size.height > 0); }
    constexpr bool operator==(const Rect&) const = default;

    bool contains(Vec2 point) const;
    bool intersects(const Rect& other) const;
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
};

// Maps (x, y) to (a·x + c·y, b·x + d·y) + offset.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1;
    Vec2 offset;

    // Scales and turns about `pivot`, and puts the pivot at `position`.
    static Transform placing(Vec2 pivot, Vec2 position, Vec2 scale, float degrees);

    Vec2 apply(Vec2 point) const;
    // The smallest axis-aligned box around the mapped one.
    Rect apply(const Rect& box) const;
    // Maps a point back. Where the scale is 0 the answer lies far outside any screen.
    Vec2 undo(Vec2 point) const;
    // First `inner`, then this.
    Transform operator*(const Transform& inner) const;
};

constexpr float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

// Exact at both ends, so a finished move stands precisely on its target.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

}  // namespace tamblo
