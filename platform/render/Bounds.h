/*
 * Stores a box as centre and size and derives its corners on demand, so the overlap tests and
 * growth work from `min()` and `max()`.
 */
#pragma once

#include <algorithm>

#include "platform/core/Math.h"

namespace platform {

// An axis-aligned box given by its centre and full size.
struct Bounds {
  Vec3 center;
  Vec3 size;

  static Bounds fromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, hi - lo}; }

  Vec3 extents() const { return size * 0.5f; }
  Vec3 min() const { return center - extents(); }
  Vec3 max() const { return center + extents(); }
  bool contains(Vec3 p) const {
    Vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // Needs overlap on all three axes; boxes that merely share a face count as intersecting.
  bool intersects(const Bounds& o) const {
    Vec3 a = min(), b = max(), c = o.min(), d = o.max();
    return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
  }
  // Grows to hold `p`.
  void encapsulate(Vec3 p) {
    Vec3 lo = min(), hi = max();
    *this = fromMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                       {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
  }
  bool operator==(const Bounds&) const = default;
};

// The box around `local` carried through `m`.
inline Bounds transformBounds(const Bounds& local, const Mat4& m) {
  Vec3 lo = local.min(), hi = local.max();
  // Starts at a real corner, since an empty box at the origin would pull the origin into the
  // result. The bits of `i` pick the other corners: 5 is binary 101, which gives hi.x, lo.y, hi.z.
  Bounds out{m.multiplyPoint(lo), {}};
  for (int i = 1; i < 8; ++i)
    out.encapsulate(m.multiplyPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
  return out;
}

}  // namespace platform
