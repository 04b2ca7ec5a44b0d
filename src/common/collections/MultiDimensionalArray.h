#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace common {

// A one-shot walk over a sequence: MoveNext, then Current; it cannot be restarted.
template <class T>
class Enumerator {
 public:
  // Gives the next element, or none at the end.
  using Step = std::function<T*()>;

  explicit Enumerator(Step step) : step_(std::move(step)) {}

  bool MoveNext() {
    current_ = finished_ ? nullptr : step_();
    finished_ = current_ == nullptr;
    return !finished_;
  }
  T& Current() const {
    if (!current_) throw std::out_of_range("Enumeration has either not started or has already finished.");
    return *current_;
  }
  [[noreturn]] void Reset() { throw std::runtime_error("Specified method is not supported."); }

 private:
  Step step_;
  T* current_ = nullptr;
  bool finished_ = false;
};

// One row of T. Grids, sprite arrays and chapter lists derive from it and add only a constructor.
template <class T>
class MultiDimensionalArray {
 public:
  std::vector<T> elements;

  explicit MultiDimensionalArray(int size = 0) : elements(checkedSize(size)) {}
  virtual ~MultiDimensionalArray() = default;
  MultiDimensionalArray(const MultiDimensionalArray&) = default;
  MultiDimensionalArray& operator=(const MultiDimensionalArray&) = default;
  MultiDimensionalArray(MultiDimensionalArray&&) noexcept = default;
  MultiDimensionalArray& operator=(MultiDimensionalArray&&) noexcept = default;

  int Length() const { return static_cast<int>(elements.size()); }

  T& operator[](int index) { return elements[checkedIndex(index)]; }
  const T& operator[](int index) const { return elements[checkedIndex(index)]; }

  // Reads the length anew before each step, so elements added during a walk are visited.
  virtual Enumerator<T> GetEnumerator() {
    return Enumerator<T>([this, next = 0]() mutable -> T* {
      if (next >= Length()) return nullptr;
      return &elements[static_cast<size_t>(next++)];
    });
  }

  // Range-for walks through GetEnumerator, so a subclass's walk is the one used.
  class iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    iterator() = default;
    explicit iterator(Enumerator<T> e) : e_(std::move(e)) { advance(); }
    T& operator*() const { return e_->Current(); }
    iterator& operator++() {
      advance();
      return *this;
    }
    void operator++(int) { advance(); }
    bool operator==(std::default_sentinel_t) const { return done_; }

   private:
    void advance() { done_ = !e_->MoveNext(); }
    std::optional<Enumerator<T>> e_;
    bool done_ = true;
  };
  iterator begin() { return iterator(GetEnumerator()); }
  std::default_sentinel_t end() { return {}; }

 private:
  static size_t checkedSize(int size) {
    if (size < 0) throw std::invalid_argument("Array size cannot be negative: " + std::to_string(size));
    return static_cast<size_t>(size);
  }
  size_t checkedIndex(int index) const {
    if (index < 0 || index >= Length()) throw std::out_of_range("Index was outside the bounds of the array.");
    return static_cast<size_t>(index);
  }
};

}  // namespace common
