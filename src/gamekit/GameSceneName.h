#pragma once

#include <optional>
#include <string_view>

namespace Scripts::Interface::detail {

// The two numbers of a game scene's name around its first "game", read once every `removed` is
// taken out of the name: "zavad4game12" without "caiet" gives none and 12, "cap2game3" without
// "cap" gives 2 and 3. A part that is not a decimal integer gives none.
struct GameSceneNumbers {
  std::optional<int> before;
  // The text after the first "game", up to a second one.
  std::optional<int> game;
};

GameSceneNumbers splitGameSceneName(std::string_view sceneName, std::string_view removed);

}  // namespace Scripts::Interface::detail
