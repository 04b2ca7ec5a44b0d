#pragma once

#include <utility>

namespace common {

template <class T1, class T2>
class Tuple {
 public:
  T1 First;
  T2 Second;

  Tuple(T1 first, T2 second) : First(std::move(first)), Second(std::move(second)) {}
};

}  // namespace common
