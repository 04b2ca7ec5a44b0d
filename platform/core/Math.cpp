/*
 * Implements the rotation, affine matrix and easing code declared in Math.h. Angles come in and go
 * out as degrees and are turned into radians just around the trigonometric calls. Matrix element
 * (row r, column c) sits at m[c * 4 + r], so m[12] to m[14] hold the translation; trs(), the
 * products and inverse() depend on that layout. Nothing here keeps state: smoothDamp() stores its
 * speed in the caller's variable.
 */
#include "platform/core/Math.h"

namespace platform {

// A quaternion holds the half angle: 90 degrees about z gives (0, 0, 0.707, 0.707). The axis may
// have another length than 1, as it is normalized first.
Quat Quat::angleAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.normalized();
  float half = degrees * DEG_TO_RAD * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::euler(Vec3 d) {
  // z first, then x, then y: q = qy * qx * qz
  return angleAxis(d.y, {0, 1, 0}) * angleAxis(d.x, {1, 0, 0}) * angleAxis(d.z, {0, 0, 1});
}

// fmod keeps the sign, so -90 stays -90 and then becomes 270. A tiny negative angle plus 360 can
// round to 360 itself, which the last test turns into 0.
static float wrapDegrees(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  if (a >= 359.9999f) a = 0;
  return a;
}

Vec3 Quat::eulerAngles() const {
  // Inverse of euler() for the y-x-z composition.
  float sinX = 2.0f * (w * x - y * z);
  // Rounding can push the sine slightly past 1, where asin would return NaN.
  sinX = std::clamp(sinX, -1.0f, 1.0f);
  float ex, ey, ez;
  // Near x = ±90 the y and z turns share one axis and can't be told apart, so z is reported as 0
  // and y takes the combined turn: euler(90, 50, 20) reads back as about (90, 30, 0).
  if (std::fabs(sinX) > 0.9999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * RAD_TO_DEG * -1.0f;
    ez = 0;
  } else {
    ex = std::asin(sinX) * RAD_TO_DEG;
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * RAD_TO_DEG;
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * RAD_TO_DEG;
  }
  return {wrapDegrees(ex), wrapDegrees(ey), wrapDegrees(ez)};
}

// Expands q * v * inverse(q) into two cross products, which holds for a unit quaternion.
Vec3 Quat::operator*(Vec3 v) const {
  Vec3 q{x, y, z};
  Vec3 t = Vec3::cross(q, v) * 2.0f;
  return v + t * w + Vec3::cross(q, t);
}

// Each column is a rotated axis times its scale, so a point is scaled, then rotated, then moved.
Mat4 Mat4::trs(Vec3 t, Quat r, Vec3 s) {
  Vec3 cx = r * Vec3{1, 0, 0} * s.x;
  Vec3 cy = r * Vec3{0, 1, 0} * s.y;
  Vec3 cz = r * Vec3{0, 0, 1} * s.z;
  Mat4 out;
  out.m[0] = cx.x, out.m[1] = cx.y, out.m[2] = cx.z, out.m[3] = 0;
  out.m[4] = cy.x, out.m[5] = cy.y, out.m[6] = cy.z, out.m[7] = 0;
  out.m[8] = cz.x, out.m[9] = cz.y, out.m[10] = cz.z, out.m[11] = 0;
  out.m[12] = t.x, out.m[13] = t.y, out.m[14] = t.z, out.m[15] = 1;
  return out;
}

// The product applies `o` first, then this matrix.
Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 out;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += m[k * 4 + r] * o.m[c * 4 + k];
      out.m[c * 4 + r] = sum;
    }
  return out;
}

Vec3 Mat4::multiplyPoint(Vec3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out the translation, as suits directions and offsets.
Vec3 Mat4::multiplyVector(Vec3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::inverse() const {
  // Affine inverse: invert the 3x3 part, then the translation.
  const float* a = m;
  float det =
      a[0] * (a[5] * a[10] - a[9] * a[6]) - a[4] * (a[1] * a[10] - a[9] * a[2]) + a[8] * (a[1] * a[6] - a[5] * a[2]);
  Mat4 out;
  if (std::fabs(det) < 1e-12f) {
    // A zero scale has no inverse; keep positions finite rather than NaN.
    out.m[12] = -a[12], out.m[13] = -a[13], out.m[14] = -a[14];
    return out;
  }
  float id = 1.0f / det;
  out.m[0] = (a[5] * a[10] - a[9] * a[6]) * id;
  out.m[4] = -(a[4] * a[10] - a[8] * a[6]) * id;
  out.m[8] = (a[4] * a[9] - a[8] * a[5]) * id;
  out.m[1] = -(a[1] * a[10] - a[9] * a[2]) * id;
  out.m[5] = (a[0] * a[10] - a[8] * a[2]) * id;
  out.m[9] = -(a[0] * a[9] - a[8] * a[1]) * id;
  out.m[2] = (a[1] * a[6] - a[5] * a[2]) * id;
  out.m[6] = -(a[0] * a[6] - a[4] * a[2]) * id;
  out.m[10] = (a[0] * a[5] - a[4] * a[1]) * id;
  out.m[3] = out.m[7] = out.m[11] = 0;
  out.m[15] = 1;
  // Solving p = A * q + t for q gives a translation of -(A^-1 * t). The call reads just the 3x3
  // part, which must be filled in by now.
  Vec3 t = out.multiplyVector({a[12], a[13], a[14]});
  out.m[12] = -t.x, out.m[13] = -t.y, out.m[14] = -t.z;
  return out;
}

namespace mathf {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // Written as a negation so that a NaN time step returns here too.
  if (!(deltaTime > 0)) return current;
  smoothTime = std::max(1e-4f, smoothTime);
  // The spring's exact decay e^-x, by its usual rational approximation.
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5: x = 1, decay = 0.368, change = -10,
  // temp = -10, so the output is about 2.63 and the velocity about 7.37.
  float change = current - target;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // The approximation can step past the target; stop there instead.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = 0;
  }
  return output;
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  return {smoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
          smoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
          smoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistanceDelta) {
  Vec3 d = target - current;
  float distance = d.length();
  // The zero test also prevents a division by zero below.
  if (distance == 0 || (maxDistanceDelta >= 0 && distance <= maxDistanceDelta)) return target;
  return current + d / distance * maxDistanceDelta;
}

float repeat(float t, float length) {
  if (!(length > 0) || !std::isfinite(t) || !std::isfinite(length)) return 0;
  // For t = -1 and length 3, floor gives -1 and the result is 2. The clamp absorbs rounding at
  // both ends.
  return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

}  // namespace mathf

}  // namespace platform
