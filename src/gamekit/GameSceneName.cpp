/*
 * Reads the two numbers around "game" in a scene name, after cutting out a given part: "3game12"
 * yields 3 and 12.
 */
#include "src/gamekit/GameSceneName.h"

#include <charconv>
#include <string>

namespace Scripts::Interface::detail {

namespace {

std::string removeAll(std::string_view text, std::string_view part) {
  std::string out;
  for (size_t at = 0;;) {
    // Searching goes on in the original text, so a match formed by a removal stays: cutting "ab"
    // from "aabb" leaves "ab".
    size_t found = text.find(part, at);
    out.append(text.substr(at, found - at));
    if (found == std::string_view::npos) return out;
    at = found + part.size();
  }
}

std::optional<int> decimal(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  int number = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole piece must be a number that fits an int; "12a" gives none.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

}  // namespace

GameSceneNumbers splitGameSceneName(std::string_view sceneName, std::string_view removed) {
  constexpr std::string_view SEPARATOR = "game";
  const std::string name = removeAll(sceneName, removed);
  const size_t first = name.find(SEPARATOR);
  if (first == std::string::npos) return {};
  std::string_view rest = std::string_view(name).substr(first + SEPARATOR.size());
  // A second separator ends the second number, so "3game12game7" also yields 3 and 12.
  return {decimal(std::string_view(name).substr(0, first)), decimal(rest.substr(0, rest.find(SEPARATOR)))};
}

}  // namespace Scripts::Interface::detail
