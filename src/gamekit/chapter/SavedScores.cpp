/*
 * Gathers saved scores into a vector where game n sits at n - 1. Keys are filtered by prefix, then
 * parsed, then checked for chapter and game number; a key that fails is skipped and the rest still
 * count.
 */
#include "src/gamekit/chapter/SavedScores.h"

#include <array>
#include <stdexcept>

#include "src/common/logging/VYRLogger.h"
#include "src/data/SaveFileFormat.h"

namespace VyrUtils::Interface::Scorekeeping {

using Common::Logging::VYRLogger;

std::vector<float> SavedScores::collect(const nlohmann::ordered_json& document, const ISceneNameHandler& handler,
                                        const std::string& prefix, std::optional<int> chapter, int expectedCount) {
  if (expectedCount < 0) throw std::invalid_argument("expectedCount cannot be negative.");
  // Games without a saved score stay 0, and a document that is not an object gives only zeros.
  std::vector<float> scores(static_cast<size_t>(expectedCount), 0.0f);
  if (document.is_object()) {
    for (const auto& [key, value] : document.items()) {
      if (key.rfind(prefix, 0) != 0) continue;
      std::array<int, 2> numbers{};
      try {
        numbers = handler.parse(key);
      } catch (const std::invalid_argument& e) {
        VYRLogger::LogWarning(std::string("Skipped a saved score: ") + e.what());
        continue;
      }
      // The prefix "cap1" also begins chapter 10's keys.
      if (chapter && numbers[0] != *chapter) continue;
      const int game = numbers[1];
      // The upper limit also bounds the resize below.
      if (game < 1 || game > MAX_GAME_NUMBER) {
        VYRLogger::LogWarning("Skipped the saved score " + key + ": its game is not between 1 and " +
                              std::to_string(MAX_GAME_NUMBER) + ".");
        continue;
      }
      const auto slot = static_cast<size_t>(game - 1);
      // With an expectedCount of 2, game 3 has slot 2 and grows the vector to three, which also
      // brings the warning at the end.
      if (slot >= scores.size()) scores.resize(slot + 1, 0.0f);
      scores[slot] = data::SaveFileFormat::readFloat(data::SaveFileFormat::leafText(value));
    }
  }
  if (scores.size() != static_cast<size_t>(expectedCount))
    VYRLogger::LogWarning("Saved scores count and expectedCount do not match!");
  return scores;
}

}  // namespace VyrUtils::Interface::Scorekeeping
