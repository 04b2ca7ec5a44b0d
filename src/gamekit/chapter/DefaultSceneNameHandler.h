#pragma once

#include <array>
#include <string>

#include "src/gamekit/chapter/ISceneNameHandler.h"

namespace VyrUtils::Interface::Scorekeeping {

// "cap" + chapter + "game" + game: cap2game3 is chapter 2's third game.
class DefaultSceneNameHandler : public ISceneNameHandler {
 public:
  std::string contruct(int cap, int game) const override;
  std::array<int, 2> parse(const std::string& name) const override;
};

}  // namespace VyrUtils::Interface::Scorekeeping
