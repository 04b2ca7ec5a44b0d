#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace data {

// A version number of two to four dot-separated whole components: major, minor, build, revision.
// A missing component counts below 0, so 1.2 is lower than 1.2.0.
struct Version {
  int major = 0, minor = 0, build = -1, revision = -1;

  static std::optional<Version> parse(std::string_view text);
  std::string ToString() const;
  auto operator<=>(const Version&) const = default;
};

}  // namespace data
