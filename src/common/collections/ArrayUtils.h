#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/Random.h"
#include "src/common/collections/TextForm.h"

namespace common {

// An array or list that can be shuffled in place: anything indexable with a known length.
template <class R>
concept ShuffleRange = std::ranges::random_access_range<R> && std::ranges::sized_range<R>;

// Generic helpers for arrays and lists. Elements compare with their own ==: values by value,
// handles and pointers by identity.
class ArrayUtils {
 public:
  ArrayUtils() = default;

  // The partner index drawn for each position by the last randomize or randomizeList, shared by
  // every element type so that a shuffle of one kind can be replayed on another. Missing until the
  // first shuffle.
  static std::optional<std::vector<int>> lastOrder;

  template <ShuffleRange R>
  static void randomize(R&& arrToRandomize) {
    shuffle(arrToRandomize);
  }
  template <ShuffleRange R>
  static void randomizeList(R&& listToRandomize) {
    shuffle(listToRandomize);
  }

  // Replays the last shuffle, so values stored at the same index in several arrays stay paired.
  template <ShuffleRange R>
  static void randomizeSameOrder(R&& arrToRandomize) {
    replay(arrToRandomize, "You need to use randomize first to use randomizeSameOrder!",
           "The given array needs to be same length as previously randomized array!");
  }
  template <ShuffleRange R>
  static void randomizeListSameOrder(R&& listToRandomize) {
    replay(listToRandomize, "You need to use randomize first to use randomizeListSameOrder!",
           "The given list needs to be same length as previously randomized list!");
  }

  template <std::ranges::input_range R>
  static std::string ArrayToString(const R& array, std::string_view separator = ",") {
    std::string out;
    bool first = true;
    for (const auto& element : array) {
      if (!first) out += separator;
      first = false;
      out += toText(element);
    }
    return out;
  }

  template <std::ranges::input_range R>
  static void printArray(const R& arrToPrint) {
    platform::Console::log(ArrayToString(arrToPrint));
  }
  template <std::ranges::input_range R>
  static void printList(const R& arrToPrint) {
    platform::Console::log(ArrayToString(arrToPrint));
  }

  // Same length, and every element of the first occurs somewhere in the second; order and
  // repetitions are not compared.
  template <std::ranges::sized_range A, std::ranges::sized_range B>
  static bool compareArrays(const A& array1, const B& array2) {
    if (std::ranges::size(array1) != std::ranges::size(array2)) return false;
    return std::ranges::all_of(array1, [&](const auto& e) { return contains(array2, e); });
  }

  template <std::ranges::sized_range A, std::ranges::sized_range B>
  static bool compareOrderedArrays(const A& array1, const B& array2) {
    return std::ranges::equal(array1, array2);
  }

  // The elements of the first, in its order and with its repetitions, that occur in the second.
  template <std::ranges::input_range A, std::ranges::input_range B>
  static std::vector<std::ranges::range_value_t<A>> getCommonElements(const A& array1, const B& array2) {
    std::vector<std::ranges::range_value_t<A>> out;
    for (const auto& e : array1)
      if (contains(array2, e)) out.push_back(e);
    return out;
  }

  template <std::ranges::forward_range R>
  static bool hasDuplicates(const R& array) {
    for (auto i = std::ranges::begin(array); i != std::ranges::end(array); ++i)
      for (auto j = std::next(i); j != std::ranges::end(array); ++j)
        if (*i == *j) return true;
    return false;
  }

  template <std::ranges::input_range A, std::ranges::input_range B>
  static std::vector<std::ranges::range_value_t<A>> Concat(const A& array1, const B& array2) {
    std::vector<std::ranges::range_value_t<A>> out(std::ranges::begin(array1), std::ranges::end(array1));
    out.insert(out.end(), std::ranges::begin(array2), std::ranges::end(array2));
    return out;
  }

 private:
  // Not Fisher-Yates: each position swaps with a partner drawn from the whole array, visited
  // positions included, and the drawn partners are the order a replay repeats.
  template <class R>
  static void shuffle(R& range) {
    const int n = static_cast<int>(std::ranges::size(range));
    std::vector<int> order(static_cast<size_t>(n));
    auto first = std::ranges::begin(range);
    for (int i = 0; i < n; ++i) {
      int a = platform::Random::range(0, n);
      order[static_cast<size_t>(i)] = a;
      std::ranges::iter_swap(first + i, first + a);
    }
    lastOrder = std::move(order);
  }

  template <class R>
  static void replay(R& range, const char* missingMessage, const char* lengthMessage) {
    if (!lastOrder) throw std::runtime_error(missingMessage);
    const auto& order = *lastOrder;
    if (std::ranges::size(range) != order.size()) throw std::invalid_argument(lengthMessage);
    auto first = std::ranges::begin(range);
    for (size_t i = 0; i < order.size(); ++i)
      std::ranges::iter_swap(first + static_cast<std::ptrdiff_t>(i), first + order[i]);
  }

  template <class R, class T>
  static bool contains(const R& range, const T& value) {
    for (const auto& e : range)
      if (e == value) return true;
    return false;
  }
};

}  // namespace common
