/*
 * Gives the engine plain value types for positions, colours and boxes, with the arithmetic on
 * them. Nothing here is shared or stored between calls, so order doesn't matter. A Vec2 turns into
 * a Vec3 by itself, while the way back is an explicit xy(). Equality comes in two kinds: exact,
 * member by member, and approxEqual() for positions that arithmetic may have nudged.
 */
#pragma once
// Small vector and colour types in world units. z stays 0 in this game but is
// carried so that 3D velocities and scales read like the rest of the code.
#include <cmath>
#include <cstdint>

namespace eng {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // s must not be 0: unlike normalized(), this division has no guard.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing, but the limit must then be squared too: within 3
    // units means sqrLength() <= 9.
    constexpr float sqrLength() const { return x * x + y * y; }
    // A vector of length 1e-6 or less gives zero instead of a division by almost nothing, so the
    // result has length 1 or 0.
    Vec2 normalized() const { float l = length(); return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Left implicit so that a Vec2 can be passed where a Vec3 is expected; z becomes 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Exact comparison; use approxEqual() for the game's notion of "same position".
    constexpr bool exactlyEquals(Vec3 o) const { return x == o.x && y == o.y && z == o.z; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrLength() const { return x * x + y * y + z * z; }
    Vec3 normalized() const {
        float l = length();
        return l > 1e-6f ? Vec3{x / l, y / l, z / l} : Vec3{};
    }
};

// Two positions are the same when their squared distance is below 1e-10.
inline bool approxEqual(Vec3 a, Vec3 b) { return (a - b).sqrLength() < 1e-10f; }
inline bool approxEqual(Vec2 a, Vec2 b) { return (a - b).sqrLength() < 1e-10f; }

inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
};

// Axis-aligned box in world units.
struct Bounds {
    // min must not exceed max on either axis, or contains() is false for every point.
    Vec2 min, max;
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    // Grows each side, so the size changes by twice the amount: 0..10 expanded by 2 is -2..12, 14
    // wide. A negative value shrinks the box.
    Bounds expanded(float by) const { return {{min.x - by, min.y - by}, {max.x + by, max.y + by}}; }
    // Edges count as inside, so a point on the shared edge of two touching boxes is in both.
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// Zero counts as positive: the result is never 0.
inline float sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
inline float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
// t is not clamped: lerpf(10, 20, 1.5f) is 25.
inline float lerpf(float a, float b, float t) { return a + (b - a) * t; }

// Rotate v by degrees counter-clockwise.
inline Vec2 rotate(Vec2 v, float degrees) {
    // cos and sin take radians. With y pointing up, (1, 0) turned by 90 degrees comes out as (0,
    // 1), give or take rounding.
    float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace eng
