/*
 * Keeps crash metadata as a list of pairs searched from the front, which preserves the order of
 * first insertion at the price of a linear lookup.
 */
#include "platform/app/CrashReporter.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Console.h"

namespace platform::app {

void CrashReporter::setMetadata(std::string_view key, std::string_view value) {
  if (key.empty()) throw std::invalid_argument("Crash report metadata needs a key");
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
  // Setting a, b and then a again leaves a first with its new value, so no key occurs twice.
  if (it == entries_.end())
    entries_.emplace_back(key, value);
  else
    it->second = value;
  Console::log("Crash report metadata: " + std::string(key) + " = " + std::string(value));
}

std::optional<std::string> CrashReporter::metadata(std::string_view key) const {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

}  // namespace platform::app
