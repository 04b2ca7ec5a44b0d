/*
 * Exposes a list of T by const reference through one getter.
 */
#pragma once

#include <vector>

namespace notebook {

template <class T>
class IMetadataCollection {
 public:
  virtual ~IMetadataCollection() = default;
  virtual const std::vector<T>& Areas() const = 0;
};

}  // namespace notebook
