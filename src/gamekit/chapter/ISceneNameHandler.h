#pragma once

#include <array>
#include <string>

namespace VyrUtils::Interface::Scorekeeping {

// Builds a chapter game's scene name from its chapter and game numbers, and reads them back.
class ISceneNameHandler {
 public:
  virtual ~ISceneNameHandler() = default;

  virtual std::string contruct(int cap, int game) const = 0;
  // [chapter, game]; throws std::invalid_argument for a name without both numbers.
  virtual std::array<int, 2> parse(const std::string& name) const = 0;
};

}  // namespace VyrUtils::Interface::Scorekeeping
