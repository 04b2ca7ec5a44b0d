/*
 * Supplies the value types for positions, rotations, transforms, colors and rectangles, plus
 * scalar helpers in mathf. They are plain structs passed mostly by value, and their small
 * operations are inline and often constexpr, while the longer ones are defined in Math.cpp. Quat
 * and Mat4 meet in Mat4::trs(), which turns a translation, rotation and scale into one matrix;
 * products of either type apply the right operand first. Equality operators compare floats
 * exactly, so computed values that may differ by rounding need a tolerance such as
 * mathf::approximately().
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

// Multiply degrees by this to get radians: 180 becomes about 3.14159.
constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / std::numbers::pi_v<float>;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  // Vectors of length 1e-6 or less give zero, which avoids dividing by zero or blowing up rounding
  // noise. Callers can therefore get a result whose length is not 1.
  Vec2 normalized() const {
    float l = length();
    return l > 1e-6f ? *this / l : Vec2{};
  }
  static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
  static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  // With z defaulting to 0, a two-value brace list also makes a Vec3.
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Widening from Vec2 is implicit because it loses nothing; the way back drops z and has to be
  // spelled out.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
  constexpr explicit operator Vec2() const { return {x, y}; }
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  Vec3& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vec3&) const = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  // Same cutoff as Vec2: a length of 1e-6 or less gives the zero vector.
  Vec3 normalized() const {
    float l = length();
    return l > 1e-6f ? *this / l : Vec3{};
  }
  // Multiplies axis by axis, unlike dot() and cross().
  static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of operands matters: cross(x axis, y axis) is +z, and swapping them gives -z.
  static constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
  // `t` is not clamped, so 1.5 goes half the distance beyond `b`. mathf::lerp() does clamp.
  static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
};

inline constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

// Rotations compose as Hamilton quaternions; Euler angles are degrees applied z, then x, then y.
struct Quat {
  // The defaults form the identity rotation, which identity() relies on.
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quat identity() { return {}; }
  static Quat angleAxis(float degrees, Vec3 axis);
  static Quat euler(Vec3 degrees);
  static Quat euler(float x, float y, float z) { return euler(Vec3{x, y, z}); }
  Vec3 eulerAngles() const;
  // The conjugate equals the inverse just for unit quaternions, so keep the length at 1.
  Quat inverse() const { return {-x, -y, -z, w}; }
  // In a * b the rotation `b` acts first, then `a`; the product does not commute.
  constexpr Quat operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vec3 operator*(Vec3 v) const;
  // Compares components, so q and -q differ here although they turn a vector alike.
  constexpr bool operator==(const Quat&) const = default;
};

// Affine transform as a column-major 4x4 matrix.
struct Mat4 {
  // Starts as the identity. Each group of four is a column, and the last column holds the
  // translation.
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  static Mat4 trs(Vec3 t, Quat r, Vec3 s);
  Mat4 operator*(const Mat4& o) const;
  // Adds the translation and does no divide by w, so the bottom row is taken to be 0, 0, 0, 1.
  Vec3 multiplyPoint(Vec3 p) const;
  Vec3 multiplyVector(Vec3 v) const;
  // Handles affine matrices; the bottom row is not read.
  Mat4 inverse() const;
  Vec3 translation() const { return {m[12], m[13], m[14]}; }
};

struct Color {
  // A default color is opaque white, not transparent black.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Blends all four channels, alpha included, without clamping `t` or the result.
  static constexpr Color lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // The low edges are inside and the high edges outside, so a point on the border shared by two
  // adjacent rectangles belongs to one of them. A width or height of 0 or less contains nothing.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
  constexpr bool operator==(const Rect&) const = default;
};

namespace mathf {
inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Clamping `t` keeps the result between the ends: lerp(10, 20, 1.5) gives 20.
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
// The tolerance is 1e-5 up to a magnitude of 10 and grows with the values beyond that: near 1000
// it is about 0.001, so 1000 and 1000.0005 match.
inline bool approximately(float a, float b) {
  return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}
// Critically damped approach to `target` over about `smoothTime` seconds, with no speed limit;
// `velocity` carries the motion between calls. It never overshoots the target. No time passing
// (deltaTime 0 or less) leaves both as they are; a smoothing time below 1e-4 counts as 1e-4.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
// Each axis on its own, as the float form.
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
// At most `maxDistanceDelta` closer to `target`, never past it; a negative step moves away.
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistanceDelta);
// `t` wrapped into [0, length]: negative values wrap from the top. A length of 0 or less, or a
// value that is not finite, gives 0.
float repeat(float t, float length);
}  // namespace mathf

}  // namespace platform
