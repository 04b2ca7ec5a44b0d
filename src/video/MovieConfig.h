#pragma once

#include <memory>
#include <optional>
#include <string>

namespace video {

// How the player turns a movie request into a file to open.
enum class MobileVideoPlaybackMode { FROM_STREAMING_ASSETS = 0, FROM_FILE_SYSTEM = 1 };

// The one pending movie request, filed by whoever wants a movie and consumed by the player.
class MovieConfig {
 public:
  enum class MovieType { NORMAL = 0, STREAMING_ASSETS = 1, FORCED_TEMP_FILE = 2 };

  std::string targetMovie;
  std::optional<std::string> targetScene;
  std::optional<std::string> prevScene;
  bool showRestartAndContinue = false;
  bool useLoadingScreen = false;
  bool useActionListForNavigation = false;
  bool showControlUI = false;
  bool skipable = true;
  MovieType type = MovieType::NORMAL;
  bool hideBackButton = false;

  // Replaces a request that is still pending. The parameter order is not the field order.
  static void Create(std::string targetMovie, std::optional<std::string> targetScene,
                     std::optional<std::string> prevScene, bool skipable, bool useLoadingScreen, bool showControlUI,
                     bool showRestartAndContinue, bool useActionListForNavigation, MovieType type, bool hideBackButton);
  // The pending request, which is then no longer pending; none when there is none.
  static std::shared_ptr<MovieConfig> Consume();
  static bool Exists();

  // The request has no text form of its own, so it reads as its class name.
  std::string ToString() const { return "VyrUtils.Interface.Video.MovieConfig"; }

  // Whether the player opens this movie through a temporary copy.
  bool usesTemporaryCopy(MobileVideoPlaybackMode mode) const;

 private:
  static std::shared_ptr<MovieConfig>& lastInstance();
};

// True when a scene field is none or empty.
inline bool isEmpty(const std::optional<std::string>& scene) { return !scene || scene->empty(); }

}  // namespace video
