/*
 * Plays one requested movie and leaves the decision on what comes next to a VideoPlayerNavigator.
 * GetConfig consumes the request, LoadVideo clears the former movie, and dynamicLoad opens the new
 * one, in place or from a temporary copy. The mediaPlayer reference is set when the video reports
 * ready and cleared on unload, so the controls reach a player only in between. A load number tells
 * a suspended load that a newer one has replaced it, and canClick lets one navigation action
 * through until a load re-arms it. CleanTempFiles holds its work back while a copy is being
 * written.
 */
#include "src/video/FullscreenPlayer.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <utility>

#include "platform/core/Console.h"
#include "platform/core/Statics.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Resources.h"
#include "platform/render/TextAsset.h"
#include "platform/storage/Folders.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "src/common/controls/SeekBarDrag.h"
#include "src/common/logging/VYRLogger.h"
#include "src/data/IOUtility.h"
#include "src/data/ISettings.h"
#include "src/data/SaveDataManager.h"
#include "src/data/StreamingAssetsLoadTask.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/Navigator.h"
#include "src/shell/SceneInitMonitor.h"
#include "src/video/DefaultVideoPlayerNavigator.h"
#include "src/video/VideoPlayerNavigator.h"

namespace video {

using VyrUtils::Common::Logging::VYRLogger;

bool FullscreenPlayer::isDebug = true;

namespace {
platform::StaticReset resetDebug{[] { FullscreenPlayer::isDebug = true; }};

const platform::Color OPAQUE_BLACK{0, 0, 0, 1};
const platform::Color OPAQUE_WHITE{1, 1, 1, 1};
}  // namespace

void FullscreenPlayer::start() {
  UsesTempFiles = true;
  if (auto* monitor = SceneInitMonitor.get()) {
    monitor->Timeout = SCENE_INIT_TIMEOUT;
    monitor->TimedOut.subscribe(this, &FullscreenPlayer::SceneInitTimeout);
  }
  // The settings are installed below, for this case too.
  if (isDebug)
    MovieConfig::Create("cap1part2.mp4", "Interface", "Interface", true, true, true, true, false,
                        MovieConfig::MovieType::NORMAL, false);
  // A navigator set before start is kept; the default one fills the gap, so the calls below have
  // somewhere to send scene changes.
  if (!navigator) SetNavigator(&sceneObject().addComponent<DefaultVideoPlayerNavigator>());

  video = getComponent<platform::VideoPlayer>();
  if (!video) throw std::runtime_error("The full-screen player " + name() + " needs a VideoPlayer beside it");
  // A movie scene started without the app's start-up has no settings installed yet.
  if (!data::SettingsFactory::Settings())
    data::SettingsFactory::SetSettingsReference(&data::SaveDataManager::getInstance());
  settings = data::SettingsFactory::Settings();
  if (auto* slider = volumeSlider.get()) {
    // The stored volume goes in before the listener is added and without notice, so showing it
    // does not count as a change to save.
    slider->setValueWithoutNotify(settings->MovieVolume());
    slider->onValueChanged.add(this, &FullscreenPlayer::movieVolumeChange);
  }

  if (auto* b = playButton.get()) b->onClick.add(this, &FullscreenPlayer::Play);
  if (auto* b = pauseButton.get()) b->onClick.add(this, &FullscreenPlayer::Pause);
  if (auto* b = stopButton.get()) b->onClick.add(this, &FullscreenPlayer::Stop);
  if (auto* b = backButton.get()) b->MouseEvent.subscribe(this, &FullscreenPlayer::goBack);
  if (auto* b = skipButton.get()) b->MouseEvent.subscribe(this, &FullscreenPlayer::doSkip);

  // Subscribed before GetConfig, because the load it begins can open the video, and the ready
  // event is what starts playback.
  video->events.subscribe(this, &FullscreenPlayer::playerStateChanged);
  shell::NavigationEventSystem::getInstance()->NavigationCompleteEvent.subscribe(this,
                                                                                 &FullscreenPlayer::doNavComplete);
  GetConfig();
}

void FullscreenPlayer::GetConfig() {
  config = MovieConfig::Consume();
  // The navigator was set before the request was known; setting it again hands it the request just
  // consumed.
  SetNavigator(navigator.get());
  canClick = true;
  if (!config) {
    VYRLogger::LogError("No MovieConfig was found, it was either already consumed, or never created!", this);
    shell::Navigator::getInstance().LoadLevel("Interface");
    return;
  }
  LoadVideo(config);
  SetControlUIVisibility(config->showControlUI);
  if (config->showRestartAndContinue) {
    show(backButton.get(), false);
    show(skipButton.get(), false);
    // Requests loaded in place come through here again; one listener each is enough.
    if (!outroControlsWired_) {
      outroControlsWired_ = true;
      if (auto* b = continueButton.get()) b->onClick.add(this, &FullscreenPlayer::doContinue);
      if (auto* b = restartButton.get()) b->onClick.add(this, &FullscreenPlayer::doRestart);
    }
  } else {
    show(backButton.get(), true);
    show(skipButton.get(), config->skipable);
    show(restartButton.get(), false);
    show(continueButton.get(), false);
  }
  // Comes last, since the branch above may just have shown the button.
  if (config->hideBackButton) show(backButton.get(), false);
}

void FullscreenPlayer::LoadVideo(std::shared_ptr<MovieConfig> request) {
  if (!request) throw std::invalid_argument("Value cannot be null. (Parameter 'config')");
  canClick = true;
  // The unload has to precede the new load: it closes the player and deletes earlier copies, which
  // would hit the new movie if it ran afterwards.
  UnloadCurrentVideo();
  AndroidDynamicLoad(request->targetMovie, request->type == MovieConfig::MovieType::FORCED_TEMP_FILE);
}

void FullscreenPlayer::AndroidDynamicLoad(const std::string& path, bool forceTempFile) {
  // Each load takes the next number. If load 4 is suspended when load 5 begins, load 4 wakes, sees
  // 5 in loadGeneration_ and gives up without opening its movie.
  startRoutine(dynamicLoad(++loadGeneration_, path, forceTempFile));
}

// The path is taken by value because the routine outlives the call that started it. Each point
// where it may have been suspended is followed by a check of the load number, since this object
// can have moved on to another movie meanwhile.
platform::Routine FullscreenPlayer::dynamicLoad(uint64_t generation, std::string path, bool forceTempFile) {
  if (forceTempFile || (UsesTempFiles && usesFileSystemPlayback())) {
    // Copies share the temporary file name: the next one starts only once the last has let go.
    if (isCopying()) co_yield platform::waitWhile([this] { return isCopying(); });
    if (generation != loadGeneration_) co_return;
    // The clean held back during the last copy runs before a new copy begins; later it could
    // delete the file being written.
    if (std::exchange(cleanAfterCopy_, false)) data::IOUtility::CleanTempFiles(true);

    auto task = data::IOUtility::GetRawFileFromStreamingAsset(path);
    copying_ = task;
    if (!task->isDone()) co_yield task;
    // Another load may have stored its own task here while this one was waking; clearing that
    // would make isCopying report false during a running copy.
    if (copying_ == task) copying_.reset();
    std::optional<std::string> copied;
    try {
      const auto& result = task->result();
      if (result.Success) copied = result.FileName;
    } catch (const std::exception& e) {
      // A copy that no longer matters fails without a message.
      if (generation == loadGeneration_)
        platform::Console::error(std::string("The temporary copy of ") + path + " failed: " + e.what(), this);
    }
    // Recorded before the number is checked, so that a superseded load also finds its file in the
    // list and deletes it.
    if (copied) ownCopies_.push_back(*copied);
    if (generation != loadGeneration_) {
      // A newer load took over while this copy ran: the copy is of no use, and the clean held
      // back for it can run now.
      releaseOwnCopies();
      if (std::exchange(cleanAfterCopy_, false)) data::IOUtility::CleanTempFiles(true);
      co_return;
    }
    if (copied) {
      video->open(*copied, platform::VideoPathKind::ABSOLUTE_PATH, true);
      markReady();
      co_return;
    }
    // A failed copy is not the end: control falls through and the movie is opened in place, as it
    // is when no copy was wanted.
    VYRLogger::LogError("Failed to load video from streaming assets!", this);
  }
  markReady();
  openInPlace(path);
}

void FullscreenPlayer::openInPlace(const std::string& path) {
  video->open(path, platform::VideoPathKind::RELATIVE_TO_STREAMING_ASSETS, true);
}

void FullscreenPlayer::LoadFromStreamingAssets(const std::string& path) { openInPlace(path); }

void FullscreenPlayer::LoadFromResources(const std::string& path) {
  // Folders and extension are dropped: "films/intro.mp4" is looked up as "intro".
  const std::string resource = std::filesystem::path(path).stem().string();
  auto asset = platform::Resources::load<platform::TextAsset>(resource);
  if (!asset) {
    VYRLogger::LogError("No movie resource named " + resource, this);
    return;
  }
  const auto& bytes = asset->bytes();
  try {
    const std::string copy = data::IOUtility::WriteToTempFile(
        std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), "mp4");
    // Listed before the video is opened, so the file is still deleted later if opening throws.
    ownCopies_.push_back(copy);
    video->open(copy, platform::VideoPathKind::ABSOLUTE_PATH, true);
  } catch (const std::exception& e) {
    VYRLogger::LogError("Could not write the movie resource " + resource + ": " + e.what(), this);
  }
}

void FullscreenPlayer::StandaloneLoad(const std::string& path) {
  // Movie names can come from a downloaded list: none may leave the folder.
  const std::filesystem::path name(path);
  // Whole path parts are compared: "a/../b.mp4" is refused, although it would stay inside, while
  // "a..b.mp4" passes. A rooted name is refused because joining it to the folder below could
  // replace the folder.
  if (path.empty() || name.has_root_path() ||
      std::any_of(name.begin(), name.end(), [](const std::filesystem::path& part) { return part == ".."; })) {
    VYRLogger::LogError("Refused the movie name \"" + path + "\"", this);
    return;
  }
  const auto file = platform::storage::Folders::workingPath() / "Video" / name;
  std::error_code error;
  // With the error code a failed lookup does not throw; it counts as no such file and the
  // resources are tried.
  if (std::filesystem::is_regular_file(file, error))
    video->open(file.string(), platform::VideoPathKind::ABSOLUTE_PATH, true);
  else
    LoadFromResources(path);
}

bool FullscreenPlayer::isCopying() const { return copying_ && !copying_->isDone(); }

void FullscreenPlayer::markReady() {
  // Several paths come through here for one movie; the check lets only the first of them report.
  if (auto* monitor = SceneInitMonitor.get(); monitor && !monitor->IsInitDone()) monitor->IsInitDone(true);
}

void FullscreenPlayer::UnloadCurrentVideo() {
  // Closed even before it reported ready, so a movie still opening cannot start under the next.
  if (auto* player = video.get()) player->close();
  // From here until the next ready event Play reloads the request instead of resuming.
  mediaPlayer = nullptr;
  // Runs after the close above, so the player has been told to let go of a temporary file before
  // it is deleted.
  CleanTempFiles();
  releaseOwnCopies();
  if (auto* d = display.get()) {
    d->setColor(OPAQUE_BLACK);
    d->setTexture(nullptr);
  }
  if (auto* bar = seekBar.get()) {
    bar->setMinValue(0);
    bar->setMaxValue(0);
    bar->setValue(0);
  }
}

void FullscreenPlayer::CleanTempFiles() {
  const bool canClean = UsesTempFiles && usesFileSystemPlayback();
  if (isCopying()) {
    // The copy under way is writing one of those files; it is cleaned once the copy is done.
    cleanAfterCopy_ = cleanAfterCopy_ || canClean;
    return;
  }
  data::IOUtility::CleanTempFiles(canClean);
}

void FullscreenPlayer::releaseOwnCopies() {
  // The list is emptied before the deletions, so each copy is tried once. A file that
  // CleanTempFiles has already removed raises no warning, because remove does not treat a missing
  // file as an error.
  for (const auto& copy : std::exchange(ownCopies_, {})) {
    std::error_code ec;
    std::filesystem::remove(copy, ec);
    if (ec) platform::Console::warning("Could not delete the temporary movie " + copy + ": " + ec.message());
  }
}

bool FullscreenPlayer::usesFileSystemPlayback() const {
  // Without settings the answer is no, and movies open in place unless the request forces a copy.
  return settings && settings->MobileVideoPlaybackMode() == static_cast<int>(MobileVideoPlaybackMode::FROM_FILE_SYSTEM);
}

void FullscreenPlayer::playerStateChanged(platform::VideoPlayer& source, platform::VideoEventType type,
                                          platform::VideoErrorCode code) {
  switch (type) {
    case platform::VideoEventType::READY_TO_PLAY:
    case platform::VideoEventType::FIRST_FRAME_READY:
      // Both events run this block, so whichever comes first makes the controls usable and the
      // second merely repeats the same setup.
      mediaPlayer = &source;
      if (auto* bar = seekBar.get()) {
        bar->setMinValue(0);
        bar->setMaxValue(static_cast<float>(source.length()));
      }
      source.setAudioVolume(movieVolume());
      if (auto* d = display.get()) d->setColor(OPAQUE_WHITE);
      Play();
      break;
    case platform::VideoEventType::FINISHED_PLAYING: videoDone(); break;
    case platform::VideoEventType::ERROR:
      loadScene("Interface");
      VYRLogger::LogError(std::string("Error playing video:") + platform::videoErrorCodeName(code), this);
      break;
  }
}

void FullscreenPlayer::Play() {
  auto* player = mediaPlayer.get();
  if (!player) {
    // After a Stop there is no player left, so the kept request is loaded again from the
    // beginning; with no request nothing happens.
    if (config) LoadVideo(config);
    return;
  }
  player->play();
  showPlaying(true);
}

void FullscreenPlayer::Pause() {
  if (auto* player = mediaPlayer.get()) player->pause();
  showPlaying(false);
}

void FullscreenPlayer::Stop() {
  if (auto* player = mediaPlayer.get()) {
    player->stop();
    // Unloading is what separates Stop from Pause: the picture goes black and the next Play has
    // nothing to resume.
    UnloadCurrentVideo();
  }
  showPlaying(false);
}

void FullscreenPlayer::showPlaying(bool playing) {
  if (!config || !config->showControlUI) return;
  show(pauseButton.get(), playing);
  show(playButton.get(), !playing);
}

void FullscreenPlayer::SetControlUIVisibility(bool state) {
  show(buttonFrame.get(), state);
  // Before a video is there its playing state cannot be asked, so the two buttons keep whatever
  // they show.
  if (state && checkVideo()) {
    const bool playing = mediaPlayer->isPlaying();
    show(playButton.get(), !playing);
    show(pauseButton.get(), playing);
  }
}

void FullscreenPlayer::show(platform::Component* control, bool visible) {
  if (control) control->sceneObject().setActive(visible);
}

// The flag blocks a second click on the same movie, and the Navigator's state blocks clicks while
// a level is loading.
bool FullscreenPlayer::canAct() const { return canClick && !shell::Navigator::getInstance().isLoading(); }

void FullscreenPlayer::doSkip(platform::SceneObject*, events::MouseEventType type) {
  if (type != events::MouseEventType::CLICK || !canAct()) return;
  // Dropped before the navigator is called: it may load another request in place, which sets the
  // flag again, and clearing it afterwards would leave that movie without working buttons.
  canClick = false;
  if (auto* nav = navigator.get()) nav->doSkip();
}

void FullscreenPlayer::goBack(platform::SceneObject*, events::MouseEventType type) {
  if (type != events::MouseEventType::CLICK || !canAct()) return;
  canClick = false;
  if (auto* nav = navigator.get()) nav->goBack();
}

void FullscreenPlayer::doRestart() {
  if (!canAct()) return;
  canClick = false;
  if (auto* nav = navigator.get()) nav->doRestart();
}

void FullscreenPlayer::doContinue() {
  if (!canAct()) return;
  canClick = false;
  if (auto* nav = navigator.get()) nav->doContinue();
}

void FullscreenPlayer::movieVolumeChange(float value) {
  if (auto* player = mediaPlayer.get()) player->setAudioVolume(value);
  volumeSaver_.changed(value, volumeSlider.get(), settings);
}

float FullscreenPlayer::movieVolume() const {
  // A slider value not yet stored wins over the settings: with 0.3 pending and 0.8 stored, the
  // next movie starts at 0.3.
  if (const auto& unsaved = volumeSaver_.unsaved()) return *unsaved;
  return settings ? settings->MovieVolume() : 1.0f;
}

void FullscreenPlayer::videoDone() {
  // A movie can end, or be skipped, without the loading screen having been told that the scene is
  // ready.
  markReady();
  if (auto* nav = navigator.get(); nav && config) nav->videoDone();
}

void FullscreenPlayer::loadScene(const std::string& levelName) {
  if (auto* nav = navigator.get()) nav->loadScene(levelName);
}

void FullscreenPlayer::SceneInitTimeout() {
  VYRLogger::LogError("SceneInitMonitor timed out!", this);
  if (isCopying()) {
    // A slow copy is still a movie to show: the loading screen goes, the movie follows the copy.
    VYRLogger::LogError("The copy of " + (config ? config->targetMovie : std::string("the movie")) +
                            " is still being written; the movie plays once it is done",
                        this);
    return;
  }
  // With no copy to wait for, the movie is treated as finished so that the user is not left on a
  // loading screen.
  if (auto* nav = navigator.get(); nav && config) nav->videoDone();
}

void FullscreenPlayer::doNavComplete(std::shared_ptr<shell::NavigationEventParams>) { sceneLoadFinished = true; }

void FullscreenPlayer::SetNavigator(VideoPlayerNavigator* videoNavigator) {
  navigator = videoNavigator;
  if (videoNavigator) {
    videoNavigator->config = config;
    videoNavigator->player = this;
  }
}

void FullscreenPlayer::update() {
  // Placed before the video check, so a pending volume is handled even while no movie is loaded.
  volumeSaver_.update(volumeSlider.get(), settings);
  // The mediaPlayer dereference below relies on this check.
  if (!checkVideo()) return;
  if (auto* d = display.get()) d->setTexture(mediaPlayer->texture());
  keyboardSkip();
  followSeekBar();
}

void FullscreenPlayer::keyboardSkip() {
  // Keys count only after a navigation has completed. An outro with restart and continue ignores
  // them, so the choice there is made with its buttons.
  if (!config || !config->skipable || config->showRestartAndContinue || !sceneLoadFinished || !canClick) return;
  if (!platform::Input::getKeyDown(platform::KeyCode::ESCAPE) &&
      !platform::Input::getKeyDown(platform::KeyCode::RETURN))
    return;
  canClick = false;
  videoDone();
}

void FullscreenPlayer::followSeekBar() {
  auto* bar = seekBar.get();
  // Looked up again, because keyboardSkip has just run and may have ended the movie and unloaded
  // the player.
  auto* player = mediaPlayer.get();
  if (!bar || !player) return;
  const bool pressedOnBar = common::controls::SeekBarDrag::pressedOn(*bar);
  if (seeking) {
    if (player->isPlaying()) player->pause();
    // Kept within the movie: in one of 90 seconds, a bar value of 95 seeks to 90.
    player->setTime(std::clamp(static_cast<double>(bar->value()), 0.0, player->length()));
  } else if (!pressedOnBar) {
    bar->setValueWithoutNotify(static_cast<float>(player->time()));
  }
  if (common::controls::SeekBarDrag::track(pressedOnBar, seeking, this)) Play();
}

void FullscreenPlayer::onDestroy() {
  try {
    cancelInvoke();
    // Stopped before the files are cleaned, so a suspended load cannot wake and open a movie for a
    // scene that is closing.
    stopAllRoutines();
    volumeSaver_.save(settings);
    CleanTempFiles();
    releaseOwnCopies();
  } catch (...) {
    // The scene is going away; nothing is left to tell.
  }
}

void FullscreenPlayer::onApplicationQuit() {
  // The copies known by name go first; the call below passes true directly and so skips the wait
  // for a running copy that this class's own CleanTempFiles observes.
  releaseOwnCopies();
  // A copy still being written has no name here yet; after the run no copy is of any use.
  data::IOUtility::CleanTempFiles(true);
}

}  // namespace video
