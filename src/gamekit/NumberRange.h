#pragma once

#include <string>
#include <utility>
#include <vector>

namespace VyrUtils::GameUtil {

// A named range of integers, both ends included. Scenes set the fields directly, without the
// constructors' check, so readers must cope with equal ends.
class NumberRange {
 public:
  // Which ends count as inside.
  enum class ComparisonMethod { EQ_MIN_ONLY = 0, EQ_MAX_ONLY = 1, EQ_NONE = 2, EQ = 3 };

  int nrMin = 0;
  int nrMax = 1;
  std::string _name = "unnamed";

  NumberRange() = default;
  // std::invalid_argument when the ends are equal; a minimum above the maximum is allowed.
  NumberRange(int _min, int _max);
  NumberRange(int _min, int _max, std::string name);

  int min() const { return nrMin; }
  int max() const { return nrMax; }
  const std::string& name() const { return _name; }
  void name(std::string value) { _name = std::move(value); }

  // std::invalid_argument for a method outside ComparisonMethod.
  bool verify(int nr, ComparisonMethod m) const;
  // Every integer between the two ends, ascending, whichever end is the smaller.
  std::vector<int> getArray() const;
  // "[min-max]"
  std::string ToString() const;
};

}  // namespace VyrUtils::GameUtil
