#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Object.h"

namespace common {

// Scene objects and components read as their name, a missing one as an empty text.
std::string objectText(const platform::Object* object);

template <class T>
std::string toText(const T& value);

namespace detail {
template <class T>
concept PointerLike = std::is_pointer_v<T> || requires(const T& p) {
  { p.get() } -> std::convertible_to<const volatile void*>;
};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
const auto* pointee(const T& p) {
  if constexpr (std::is_pointer_v<T>)
    return p;
  else
    return p.get();
}
}  // namespace detail

// The text form of one element, as the system prints values: numbers in decimal, bools as
// "True"/"False", texts as they are; pointers, handles and optionals by what they hold.
template <class T>
std::string toText(const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_pointer_v<T>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
    return value ? std::string(value) : std::string();
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ec == std::errc() ? end : buffer);
  } else if constexpr (std::is_base_of_v<platform::Object, T>) {
    return objectText(&value);
  } else if constexpr (detail::IsOptional<T>::value) {
    return value ? toText(*value) : std::string();
  } else if constexpr (detail::PointerLike<T>) {
    const auto* p = detail::pointee(value);
    return p ? toText(*p) : std::string();
  } else {
    static_assert(
        requires(std::ostream & os) { os << value; }, "no text form for this element type");
    std::ostringstream os;
    os << value;
    return os.str();
  }
}

}  // namespace common
