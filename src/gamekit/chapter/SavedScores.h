#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "src/gamekit/chapter/ISceneNameHandler.h"

namespace VyrUtils::Interface::Scorekeeping {

// Reads the scores out of a points file's document, which comes from disk and may hold anything.
struct SavedScores {
  // Keys naming a higher game number are skipped: a slot list that long is no longer a chapter's.
  static constexpr int MAX_GAME_NUMBER = 1000;

  // `expectedCount` zeros at least, in which slot g - 1 takes the score of every key, in the
  // document's order, that begins with `prefix` and names game g (of `chapter`, when given). Keys
  // the handler cannot read or whose game is outside 1 to MAX_GAME_NUMBER are skipped with a
  // warning, and so is a count other than expected. std::invalid_argument for a negative count.
  static std::vector<float> collect(const nlohmann::ordered_json& document, const ISceneNameHandler& handler,
                                    const std::string& prefix, std::optional<int> chapter, int expectedCount);
};

}  // namespace VyrUtils::Interface::Scorekeeping
