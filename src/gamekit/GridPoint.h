#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace VyrUtils::GameUtil {

// A cell's place in a grid: x is the row (0 at the top), y the column (0 at the left).
class GridPoint {
 public:
  int x = 0;
  int y = 0;

  GridPoint() = default;
  GridPoint(int x, int y) : x(x), y(y) {}

  static GridPoint Zero() { return {0, 0}; }

  // "(2,3)", or "2,3" raw, the form parseRaw reads back.
  std::string ToString(bool raw = false) const;
  // std::invalid_argument unless the text holds two decimal integers before and after a ",".
  static GridPoint parseRaw(const std::string& raw);

  bool Equals(const GridPoint* b) const { return b && b->x == x && b->y == y; }
  bool Equals(const GridPoint& b) const { return Equals(&b); }
  size_t GetHashCode() const;

  friend GridPoint operator+(const GridPoint& a, const GridPoint& b) { return {a.x + b.x, a.y + b.y}; }
  friend GridPoint operator-(const GridPoint& a, const GridPoint& b) { return {a.x - b.x, a.y - b.y}; }
  friend bool operator==(const GridPoint& a, const GridPoint& b) { return a.Equals(b); }

  explicit operator platform::Vec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

}  // namespace VyrUtils::GameUtil

template <>
struct std::hash<VyrUtils::GameUtil::GridPoint> {
  size_t operator()(const VyrUtils::GameUtil::GridPoint& p) const { return p.GetHashCode(); }
};
