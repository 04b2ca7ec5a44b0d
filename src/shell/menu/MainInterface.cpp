/*
 * Wires the main menu to the settings, the navigator and the dialogs. awake finds or sets up the
 * settings and follows their changes; start then either sends the player to the intro or connects
 * the buttons. A click passes through open, which keeps activeCanvas on the dialog in front, and a
 * dialog's ElementClosed leads to a routine that gives mouse events back to the scene. A
 * resolution change is applied first and confirmed afterwards through the message box, whose
 * answer keeps or reverts it.
 */
#include "src/shell/menu/MainInterface.h"

#include <memory>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "src/chapters/ActionList.h"
#include "src/chapters/CapButton.h"
#include "src/common/camera/VYRCam.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/common/logging/VYRLogger.h"
#include "src/common/text/StringUtils.h"
#include "src/data/SaveDataManager.h"
#include "src/events/MouseEventProccessor.h"
#include "src/events/MouseEventSystem.h"
#include "src/shell/LanguageProvider.h"
#include "src/shell/NavigationEventParams.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/Navigator.h"
#include "src/shell/config/ProductConfig.h"
#include "src/shell/startup/VersionDisplayUtility.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"
#include "src/video/MovieConfig.h"
#include "src/video/VideoDownloader.h"

namespace shell {

using VyrUtils::Common::Logging::VYRLogger;
using MessageBoxType = MainInterface::MessageBox::MessageBoxType;
using MessageBoxButton = MainInterface::MessageBox::MessageBoxButton;

void MainInterface::awake() {
  chapters::CapButton::isIntroOffline = introIsOffline;
  settings = data::SettingsFactory::Settings();
  auto* config = ProductConfig::getInstance();
  // Opened on its own the menu has no start-up before it; it sets the settings up as that would,
  // which takes the product configuration.
  if (!settings && config) {
    settings = &data::SaveDataManager::getInstance();
    // Registers the manager with the factory, so that later callers of
    // SettingsFactory::Settings(), such as the settings dialog, get the same object.
    data::SettingsFactory::SetSettingsReference(settings);
  }
  chapters::ActionList::currentChapterIndex = -1;
  if (!config)
    VYRLogger::LogWarning("No product configuration: the menu shows no version caption and keeps no settings.", this);
  else if (config->showVersionText)
    VyrUtils::Interface::UI::VersionDisplayUtility::ShowAppVersion(config->versionDisplayAlignment);
  // The settings outlive the menu: the subscription goes with this component.
  if (settings) settings->SettingsChanged.subscribe(this, &MainInterface::settingsChange);
}

void MainInterface::start() {
  Navigator::getInstance();
  if (versionIndicator) {
    VYRLogger::LogWarning("Version indicator is deprecated, please remove it from the scene.", this);
    versionIndicator->setActive(false);
  }
  // The intro needs the settings, since openIntro records there that it was played. The early
  // return leaves the buttons unconnected while the menu is being left.
  if (settings && !settings->playedIntro() && hasIntro) {
    openIntro();
    return;
  }
  // The settings dialog shows and stores the settings; without them it stays closed.
  if (settingsButton && settingsCanvas && settings) {
    // The component is added to the button's object if it has none, so the scene need not provide
    // it.
    common::GetOrAddComponent<events::MouseEventSystem>(*settingsButton)
        .MouseEvent.subscribe(this, &MainInterface::settingsButtonClick);
    settingsCanvas->ElementClosed.subscribe(this, &MainInterface::uiElementClosed);
  }
  if (cuprinsCanvas) cuprinsCanvas->ElementClosed.subscribe(this, &MainInterface::uiElementClosed);
  if (cuprinsButton)
    common::GetOrAddComponent<events::MouseEventSystem>(*cuprinsButton)
        .MouseEvent.subscribe(this, &MainInterface::cuprinsClicked);
}

void MainInterface::openIntro() {
  // Navigation is not started on top of a running load; the routine calls back here once loading
  // has ended.
  if (Navigator::getInstance().isLoading()) {
    startRoutine(checkLoadedForIntro());
    return;
  }
  // The bundled movie is used only when both hold: a mobile platform and introIsOffline. A desktop
  // takes the NORMAL type even with the flag set.
  const bool offline = platform::app::Application::current().isMobilePlatform() && introIsOffline;
  video::MovieConfig::Create(
      "intro.mp4", "Interface", "Interface", true, true, false, false, false,
      offline ? video::MovieConfig::MovieType::STREAMING_ASSETS : video::MovieConfig::MovieType::NORMAL, false);
  // Marked before the navigation starts, so the next start() of the menu connects its buttons
  // instead of opening the intro again.
  settings->playedIntro(true);
  NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(std::make_shared<NavigationEventParams>(
      NavigationEventParams::EventType::START, NavigationEventParams::NavigationTargetType::MOVIE, "intro"));
}

platform::Routine MainInterface::checkLoadedForIntro() {
  // Waits for at least one frame end before looking at the navigator again.
  do {
    co_yield platform::waitForEndOfFrame();
  } while (Navigator::getInstance().isLoading());
  openIntro();
}

// Passes a changed volume to the sound layer of the same kind. It runs only through the
// subscription made in awake, so settings is set here.
void MainInterface::settingsChange(data::SettingsType type) {
  const char* layer = nullptr;
  float volume = 0;
  switch (type) {
    case data::SettingsType::BACKGROUND_VOLUME: layer = "BACKGROUND", volume = settings->backgroundVolume(); break;
    case data::SettingsType::SFX_VOLUME: layer = "SFX", volume = settings->sfxVolume(); break;
    case data::SettingsType::VOICE_VOLUME: layer = "VOICE", volume = settings->voiceVolume(); break;
    // Other settings have no sound layer.
    default: return;
  }
  if (auto found = VyrUtils::Sound::SoundManager::getInstance()->getLayerByName(layer)) found->Volume(volume);
}

void MainInterface::open(Dialog& dialog) {
  // Hides the previous dialog directly instead of calling closeMe: a MessageBox refuses that, and
  // the others would raise ElementClosed, whose routine would clear activeCanvas and restore
  // capture under the new dialog.
  if (activeCanvas) activeCanvas->sceneObject().setActive(false);
  activeCanvas = &dialog;
  dialog.Activate();
}

void MainInterface::settingsButtonClick(platform::SceneObject*, events::MouseEventType type) {
  if (type == events::MouseEventType::CLICK && settingsCanvas) open(*settingsCanvas);
}

void MainInterface::cuprinsClicked(platform::SceneObject*, events::MouseEventType type) {
  if (type == events::MouseEventType::CLICK && cuprinsCanvas) open(*cuprinsCanvas);
}

void MainInterface::doAutoPlay(platform::SceneObject*, events::MouseEventType type) {
  // Clicks during a load are ignored, so an action cannot start a second navigation.
  if (type != events::MouseEventType::CLICK || Navigator::getInstance().isLoading()) return;
  if (auto* chapter = chapters::ActionList::currentChapter()) chapter->ProccessAction(false);
}

void MainInterface::uiElementClosed(Dialog*) { startRoutine(doUIElementClosed()); }

platform::Routine MainInterface::doUIElementClosed() {
  co_yield platform::waitForEndOfFrame();
  // The settings dialog reports its closing from within the button click, so the scene gets mouse
  // events again only after two frame ends.
  co_yield platform::waitForEndOfFrame();
  events::MouseEventProccessor::Instance().captureEvents(true);
  activeCanvas = nullptr;
  // After a dialog closes, a player who stores videos offline is told that the video check has not
  // run yet. The notice has only OK, so its 0 seconds start no countdown.
  if (video::VideoDownloader::VideoState == video::VideoDownloader::State::CEHCK_NOT_RUN && settings &&
      settings->OfflineVideoStorage() && messageBox) {
    activeCanvas = messageBox.get();
    messageBox->Activate(MessageBoxType::OK, LanguageProvider::currentLanguage().getText("VIDEO_CEHCK_NOT_RUN"), 0);
  }
}

void MainInterface::resolutionChangeRequested(const std::string& resolution) {
  if (settingsCanvas) settingsCanvas->closeMe();
  const platform::app::Resolution wanted = common::StringUtils::stringToResolution(resolution);
  // Read before the screen changes, because a NO goes back to this value.
  oldResolution = settings->getActualCurrentResolution();
  platform::app::Screen::current().setResolution(wanted.width, wanted.height, settings->isFullScreen());
  if (auto* cam = common::VYRCam::Instance.get()) cam->updateAspect(wanted.width, wanted.height);
  if (!messageBox) return;
  activeCanvas = messageBox.get();
  // The question first shows 15 in place of %T%; without a tap, fifteen one-second ticks bring it
  // to 0 and answer NO.
  messageBox->Activate(MessageBoxType::YES_NO_TIMEOUT, RESOLUTION_QUESTION, 15);
  // Has to follow Activate, which clears the event; subscribed earlier, the answer would go
  // unheard and the old resolution would not come back.
  messageBox->MessageBoxButtonPressed.subscribe(this, &MainInterface::resolutionAnswer);
}

void MainInterface::resolutionAnswer(MessageBoxButton button) {
  activeCanvas = nullptr;
  if (button == MessageBoxButton::YES) {
    // The new resolution is stored only here, so until YES the change exists on the screen alone.
    settings->resolution(platform::app::Screen::current().currentResolution());
    return;
  }
  // NO, whether tapped or given by the countdown, restores both the screen and the camera's aspect
  // and stores nothing.
  platform::app::Screen::current().setResolution(oldResolution.width, oldResolution.height, settings->isFullScreen());
  if (auto* cam = common::VYRCam::Instance.get()) cam->updateAspect(oldResolution.width, oldResolution.height);
}

}  // namespace shell
