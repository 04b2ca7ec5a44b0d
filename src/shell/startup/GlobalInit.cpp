/*
 * Takes the app through start-up in stages, each handing over to the next. awake sets up logging
 * and adds ServicesInit, whose one report, good or bad, reaches ServicesInitComplete and starts
 * the DoGlobalInit routine. That applies the saved settings and ends in versionCheckDone and
 * openLogo, where the next scene is loaded. A file-level scene name, set through
 * OpenInsteadOfLogo, affects both the connectivity check and the scene opened, so it has to be set
 * before DoGlobalInit reads it.
 */
#include "src/shell/startup/GlobalInit.h"

#include "platform/app/Application.h"
#include "platform/app/QualitySettings.h"
#include "platform/app/Screen.h"
#include "platform/core/Console.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Statics.h"
#include "src/common/logging/MainThreadTracker.h"
#include "src/common/logging/OnlineLogger.h"
#include "src/common/logging/VYRLogger.h"
#include "src/data/ConnectivityChecker.h"
#include "src/data/IOUtility.h"
#include "src/data/SaveDataManager.h"
#include "src/shell/LoadingScreen.h"
#include "src/shell/Navigator.h"
#include "src/shell/config/SavedVolumes.h"
#include "src/shell/startup/ServicesInit.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"
#include "src/video/FullscreenPlayer.h"
#include "src/video/MovieConfig.h"

namespace shell {

using namespace VyrUtils::Common::Logging;

namespace {
std::string sceneInsteadOfLogo;
platform::StaticReset resetSceneInsteadOfLogo{[] { sceneInsteadOfLogo.clear(); }};
}  // namespace

void GlobalInit::OpenInsteadOfLogo(std::string scene) { sceneInsteadOfLogo = std::move(scene); }

void GlobalInit::awake() {
  platform::app::Application::current().setRunInBackground(true);
  sceneObject().addComponent<MainThreadTracker>();
  auto& services = sceneObject().addComponent<ServicesInit>();
  // ServicesInit drops its report when nobody is subscribed and does not repeat it, so the handler
  // is attached as soon as the component exists; without it start-up would stop here.
  services.InitComplete.subscribe(this, &GlobalInit::ServicesInitComplete);
  VYRLogger::Init();
  // A run that ended without quitting leaves its temporary movie copy behind.
  if (!data::IOUtility::CleanTempFiles(true))
    platform::Console::warning("Could not delete a temporary movie left by an earlier run");
  OnlineLogger::InitializeInternalLogger();
  VYRLogger::RegisterLogger(std::make_shared<OnlineLogger>());
}

// A false result is logged and otherwise ignored: start-up goes on without the online services.
void GlobalInit::ServicesInitComplete(bool result) {
  platform::Console::log(result ? "True" : "False", this);
  video::FullscreenPlayer::isDebug = false;
  platform::app::Screen::current().setSleepTimeout(platform::app::Screen::NEVER_SLEEP);
  startRoutine(DoGlobalInit());
}

platform::Routine GlobalInit::DoGlobalInit() {
  co_yield platform::waitForEndOfFrame();
  auto& settings = data::SaveDataManager::getInstance();
  data::SettingsFactory::SetSettingsReference(&settings);
  if (!settings.OfflineVideoStorage() && sceneInsteadOfLogo.empty()) data::ConnectivityChecker::CheckInternet();
  Navigator::getInstance().setLoadingScreenTemplate<LoadingScreen>(loadingScreenTemplate);
  // The getter hands back only a level that exists.
  auto& quality = platform::app::QualitySettings::current();
  if (quality.level() != settings.QualityLevel()) quality.setLevel(settings.QualityLevel());
  ApplySavedVolumes(*VyrUtils::Sound::SoundManager::getInstance(), settings);
  versionCheckDone(data::VersionCheckState::OK);
}

// The state picks the log line and nothing else; each outcome goes on to openLogo, so a failed
// check does not hold up the start.
void GlobalInit::versionCheckDone(data::VersionCheckState state) {
  if (state == data::VersionCheckState::OK)
    platform::Console::log("Client has right version.");
  else if (state == data::VersionCheckState::NEWER_ON_SERVER)
    platform::Console::log("Server has newer version!");
  else
    platform::Console::log("Version check failed, move on!");
  openLogo();
}

void GlobalInit::openLogo() {
  // With the name set to "Menu", say, that scene loads and no movie is requested; with
  // "VideoPlayer" the logo request is filed first; an empty name falls through to the logo below.
  if (!sceneInsteadOfLogo.empty()) {
    // The movie scene cannot start without a movie: it gets the logo's request, as at launch.
    if (sceneInsteadOfLogo == "VideoPlayer") fileLogoRequest();
    Navigator::getInstance().LoadLevel(sceneInsteadOfLogo);
    return;
  }
  fileLogoRequest();
  Navigator::getInstance().LoadLevel("VideoPlayer");
}

void GlobalInit::fileLogoRequest() {
  video::MovieConfig::Create("logo.mp4", "Interface", "Interface", false, false, false, false, false,
                             video::MovieConfig::MovieType::FORCED_TEMP_FILE, true);
}

void GlobalInit::loadPrivacyPolicy() {
  bool accepted = data::SaveDataManager::getInstance().AcceptedPrivacyPolicy();
  Navigator::getInstance().LoadLevel(accepted ? "VideoPlayer" : "PrivacyPolicy");
}

}  // namespace shell
