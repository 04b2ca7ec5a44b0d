/*
 * Builds names such as cap2game3 and reads the two numbers back, chapter first.
 */
#include "src/gamekit/chapter/DefaultSceneNameHandler.h"

#include <stdexcept>

#include "src/gamekit/GameSceneName.h"

namespace VyrUtils::Interface::Scorekeeping {

std::string DefaultSceneNameHandler::contruct(int cap, int game) const {
  return "cap" + std::to_string(cap) + "game" + std::to_string(game);
}

std::array<int, 2> DefaultSceneNameHandler::parse(const std::string& name) const {
  const auto numbers = Scripts::Interface::detail::splitGameSceneName(name, "cap");
  // One missing number refuses the whole name, so a caller gets both numbers or an exception,
  // never half a pair.
  if (!numbers.before || !numbers.game)
    throw std::invalid_argument("\"" + name + "\" is not a chapter game's name (cap<chapter>game<game>).");
  return {*numbers.before, *numbers.game};
}

}  // namespace VyrUtils::Interface::Scorekeeping
