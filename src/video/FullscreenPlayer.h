#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/video/VideoPlayer.h"
#include "src/common/controls/MovieVolumeSaver.h"
#include "src/events/MouseEventSystem.h"
#include "src/events/MouseEventType.h"
#include "src/shell/NavigationEventParams.h"
#include "src/video/IFullscreenPlayer.h"
#include "src/video/MovieConfig.h"

namespace platform {
class Button;
class Image;
class RawImage;
class Slider;
}  // namespace platform

namespace data {
class ISettings;
class StreamingAssetsLoadTask;
}  // namespace data

namespace shell {
class SceneInitMonitor;
}

namespace video {

class VideoPlayerNavigator;

// The movie scene's player: takes the pending movie request when it starts, opens the movie, shows
// the controls the request asks for and leaves every decision about what follows to its navigator.
// A play list can load the next lesson movie in place with GetConfig.
class FullscreenPlayer : public platform::Component, public IFullscreenPlayer {
 public:
  // Desktop video back ends of the original platform; kept for callers that ask.
  enum class VideoForceState {
    NONE = 0,
    FORCE_DIRECTSHOW_NO_HW = 1,
    FORCE_DIRECTSHOW_HW = 2,
    FORCE_MF_NO_HW = 3,
    FORCE_MF_HW = 4,
  };

  static constexpr float SCENE_INIT_TIMEOUT = 10;

  // While set, the player files its own request when it starts (the scene was started on its own).
  static bool isDebug;

  platform::Ref<platform::Image> buttonFrame;
  platform::Ref<platform::Button> playButton;
  platform::Ref<platform::Button> pauseButton;
  platform::Ref<platform::Button> stopButton;
  platform::Ref<events::MouseEventSystem> backButton;
  platform::Ref<events::MouseEventSystem> skipButton;
  platform::Ref<platform::Slider> volumeSlider;
  platform::Ref<platform::Slider> seekBar;
  platform::Ref<platform::Button> continueButton;
  platform::Ref<platform::Button> restartButton;
  platform::Ref<platform::RawImage> display;
  platform::Ref<VideoPlayerNavigator> navigator;
  platform::Ref<platform::VideoPlayer> video;
  bool UsesTempFiles = false;
  std::shared_ptr<MovieConfig> config;
  bool canClick = false;
  // The open movie; none until it reports ready.
  platform::Ref<platform::VideoPlayer> mediaPlayer;
  data::ISettings* settings = nullptr;
  bool seeking = false;
  bool sceneLoadFinished = false;
  platform::Ref<shell::SceneInitMonitor> SceneInitMonitor;

  void GetConfig() override;
  void setCanClick(bool value) override { canClick = value; }
  void LoadVideo(std::shared_ptr<MovieConfig> request);
  void Play();
  void Pause();
  void Stop();
  void doSkip(platform::SceneObject* target, events::MouseEventType type);
  void goBack(platform::SceneObject* target, events::MouseEventType type);
  void doRestart();
  void movieVolumeChange(float value);
  void playerStateChanged(platform::VideoPlayer& source, platform::VideoEventType type, platform::VideoErrorCode code);
  void videoDone();
  void loadScene(const std::string& levelName);
  void SceneInitTimeout();
  void doNavComplete(std::shared_ptr<shell::NavigationEventParams> evParam);
  void SetControlUIVisibility(bool state);
  void UnloadCurrentVideo();
  void CleanTempFiles();
  void AndroidDynamicLoad(const std::string& path, bool forceTempFile);
  void SetNavigator(VideoPlayerNavigator* videoNavigator);
  bool checkVideo() const { return mediaPlayer.get() != nullptr; }
  VideoForceState DetectVideoForceState() const { return VideoForceState::FORCE_MF_HW; }
  void ClearBlob() {}
  // Loaders for other ways of shipping movies; the app's own go through AndroidDynamicLoad.
  void LoadFromStreamingAssets(const std::string& path);
  // The resource named by the path's file name without extension, through a temporary copy.
  void LoadFromResources(const std::string& path);
  // "Video" / path in the project folder when it is there, else LoadFromResources.
  void StandaloneLoad(const std::string& path);

  // True while a temporary copy of a movie is being written.
  bool isCopying() const;

  void start() override;
  void update() override;
  void onDestroy() override;
  void onApplicationQuit() override;

 private:
  platform::Routine dynamicLoad(uint64_t generation, std::string path, bool forceTempFile);
  void openInPlace(const std::string& path);
  void markReady();
  // Deletes the temporary copies this player made; whatever the playback mode, none outlives
  // the movie it was made for.
  void releaseOwnCopies();
  void doContinue();
  bool canAct() const;
  bool usesFileSystemPlayback() const;
  float movieVolume() const;
  void keyboardSkip();
  void followSeekBar();
  void showPlaying(bool playing);
  static void show(platform::Component* control, bool visible);

  // Bumped by every load; a copy that finishes for an older load is dropped.
  uint64_t loadGeneration_ = 0;
  std::shared_ptr<data::StreamingAssetsLoadTask> copying_;
  // A clean asked for while a copy was being written, carried out once it is done.
  bool cleanAfterCopy_ = false;
  std::vector<std::string> ownCopies_;
  bool outroControlsWired_ = false;
  common::controls::MovieVolumeSaver volumeSaver_;
};

}  // namespace video
