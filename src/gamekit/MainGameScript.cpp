#include "src/gamekit/MainGameScript.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/SceneManager.h"
#include "src/shell/NavigationEventParams.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/Navigator.h"
#include "src/sound/SoundManager.h"
#include "src/video/MovieConfig.h"

namespace Scripts::Interface {

using VyrUtils::Common::Logging::VYRLogger;

namespace {

std::string removeAll(std::string_view text, std::string_view part) {
  std::string out;
  for (size_t at = 0;;) {
    size_t found = text.find(part, at);
    out.append(text.substr(at, found - at));
    if (found == std::string_view::npos) return out;
    at = found + part.size();
  }
}

// The text between the first and second "game", or after the first when there is no second.
std::optional<std::string_view> secondPart(std::string_view text, std::string_view separator) {
  size_t first = text.find(separator);
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view rest = text.substr(first + separator.size());
  return rest.substr(0, rest.find(separator));
}

const std::string& activeSceneName() { return platform::SceneManager::get().activeSceneName(); }

// "zavad4game12" gives 12.
std::optional<int> gameNumberOf(const std::string& sceneName) {
  const std::string name = removeAll(sceneName, "caiet");
  std::optional<std::string_view> digits = secondPart(name, "game");
  if (!digits || digits->empty()) return std::nullopt;
  int number = 0;
  auto [end, error] = std::from_chars(digits->data(), digits->data() + digits->size(), number);
  if (error != std::errc() || end != digits->data() + digits->size()) return std::nullopt;
  return number;
}

std::string outroMovieName(int gameNumber, bool won) {
  constexpr int CHAPTER = 4;
  return "c" + std::to_string(CHAPTER) + "o" + std::to_string(gameNumber) + (won ? "g" : "b") + ".mp4";
}

}  // namespace

void detail::playOutro(int state, const platform::Object* context) {
  std::optional<int> number = gameNumberOf(activeSceneName());
  if (!number) {
    // Content error: without the number there is no outro to play, so leave for the main menu
    // rather than stay in a finished game.
    VYRLogger::LogError("Scene " + activeSceneName() + " has no game number after \"game\", no outro to play!",
                        context);
    shell::Navigator::getInstance().LoadLevel("Interface");
    return;
  }
  VyrUtils::Sound::SoundManager::getInstance()->StopAll();
  video::MovieConfig::Create(outroMovieName(*number, state == 1), "Interface", activeSceneName(), true, true, false,
                             true, true, video::MovieConfig::MovieType::STREAMING_ASSETS, false);
  using Params = shell::NavigationEventParams;
  shell::NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
      std::make_shared<Params>(Params::EventType::START, Params::NavigationTargetType::MOVIE, ""));
}

}  // namespace Scripts::Interface
