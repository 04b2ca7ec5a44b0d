/*
 * Takes a scene change from request to completion, with _sceneToLoad as the state: while it holds
 * a name, a covered load is pending and further loads are refused. A START event or a direct call
 * puts up a loading screen, whose FadeDone then drives the rest: once shown, the load begins and
 * is handed to the fade-out; once gone, the navigation completes. Without a screen factory the
 * scene is loaded directly and _sceneToLoad stays empty.
 */
#include "src/shell/Navigator.h"

#include "platform/app/CrashReporter.h"
#include "platform/app/Cursor.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "src/common/components/StandaloneCoroutineHelper.h"
#include "src/common/logging/VYRLogger.h"
#include "src/data/ConnectivityChecker.h"

namespace shell {

using VyrUtils::Common::Logging::VYRLogger;
using EventType = NavigationEventParams::EventType;
using TargetType = NavigationEventParams::NavigationTargetType;

namespace {

std::unique_ptr<Navigator> instance;
platform::StaticReset resetInstance{[] { instance.reset(); }};

bool connectivityChecking() { return data::ConnectivityChecker::Status() == data::ConnectivityStatus::CHECKING; }

// ILoadingScreen is not itself a component, so this casts across to the component side of the same
// object. A null screen, or one that is no component, gives null.
platform::SceneObject* objectOf(ILoadingScreen* screen) {
  auto* component = dynamic_cast<platform::Component*>(screen);
  return component ? &component->sceneObject() : nullptr;
}

}  // namespace

Navigator::Navigator() { VYRLogger::Log("Created Navigator instance!"); }

Navigator& Navigator::getInstance() {
  if (!instance) instance.reset(new Navigator());
  // The navigator shares ownership of the system it listens on, so a replaced system cannot be
  // freed and its address reused while it is compared here. An unchanged system is not subscribed
  // to twice.
  auto system = NavigationEventSystem::getInstance();
  if (system != instance->navigationEventSystem) instance->registerEvents(std::move(system));
  return *instance;
}

void Navigator::registerEvents(std::shared_ptr<NavigationEventSystem> system) {
  navigationEventSystem = std::move(system);
  navigationEventSystem->NavigationStartEvent.subscribe(this, &Navigator::HandleNavigationEvent);
}

void Navigator::setLoadingScreenFactory(const platform::Template& loadingScreen, LoadingScreenFactory factory) {
  VYRLogger::Log("Set loading screen prefab!");
  loadingScreenTemplate = loadingScreen;
  componentType = std::move(factory);
}

std::string Navigator::currentScene() const { return platform::SceneManager::get().activeSceneName(); }

bool Navigator::canLoadInterface() const { return !connectivityChecking(); }

// Only startCovering fills _sceneToLoad, so the pending check concerns covered loads. It comes
// first: during a load even an unknown name is answered with the warning, not the error.
bool Navigator::canStartLoad(const std::string& levelName) const {
  if (!_sceneToLoad.empty()) {
    VYRLogger::LogWarning("Could not load level " + levelName + ", because level: " + _sceneToLoad +
                          " is already loading.");
    return false;
  }
  // Checked before anything is covered, so a bad name never leaves the screen up.
  if (!platform::SceneManager::isRegistered(levelName)) {
    VYRLogger::LogError("Could not load level " + levelName + ", because no scene has that name.");
    return false;
  }
  return true;
}

bool Navigator::LoadLevel(const std::string& levelName) {
  if (auto* forced = forcedLoadingScreen.get()) {
    if (auto* object = objectOf(forced)) platform::destroy(object);
    forcedLoadingScreen.reset();
  }
  // Must be read before the load, while the scene being left is still the active one. This and the
  // cursor reset also happen when the load is then refused.
  previouseScene_ = currentScene();
  platform::app::Cursor::current().setDefault();
  if (!canStartLoad(levelName)) return false;

  VYRLogger::Log("Loading:" + levelName);
  if (!componentType) {
    // A LoadLevel call made before any navigation event has no parameters to mark, so a MAIN
    // notice with an empty target stands in for them.
    if (currentNavParam)
      currentNavParam->type = EventType::COMPLETE;
    else
      currentNavParam = std::make_shared<NavigationEventParams>(EventType::COMPLETE, TargetType::MAIN, "");
    platform::SceneManager::get().loadScene(levelName);
    VYRLogger::LogWarning("Loading screen prefab not found, doing load wihtout!");
    return true;
  }
  startCovering(levelName);
  return true;
}

ILoadingScreen* Navigator::instantiateLoadingScreen() {
  auto& root = platform::Templates::get().instantiate(loadingScreenTemplate.name);
  return componentType(root);
}

ILoadingScreen* Navigator::startCovering(const std::string& levelName) {
  // The name is set first because HandleFadeDone reads it, and the subscription precedes
  // startFadeIn so that a fade ending at once is not missed.
  _sceneToLoad = levelName;
  ILoadingScreen* screen = instantiateLoadingScreen();
  loadingScreen = screen;
  screen->FadeDone().subscribe(this, &Navigator::HandleFadeDone);
  screen->startFadeIn();
  return screen;
}

void Navigator::HandleNavigationEvent(std::shared_ptr<NavigationEventParams> param) {
  if (!param || param->type != EventType::START) return;
  // The object is shared with the sender, not copied, so its type later changes from START to
  // COMPLETE for the sender too. A GAME request for "zavad4game3" loads the scene of that name,
  // while MAIN loads nothing.
  currentNavParam = param;
  switch (param->targetType) {
    case TargetType::CAPITOL: LoadLevel("Interface_Capitol"); break;
    case TargetType::GAME: LoadLevel(param->navigationTarget); break;
    case TargetType::GAME_DIFICULTY: LoadLevel("DifficultySelector"); break;
    case TargetType::MOVIE: LoadLevel("VideoPlayer"); break;
    case TargetType::MAIN: break;
  }
}

void Navigator::HandleFadeDone(ILoadingScreen& screen, int fState) {
  if (fState == ILoadingScreen::FADE_STATE_SHOWN) {
    // Only the scene "Interface" waits for the connectivity check; another scene loads even while
    // the check runs. The screen receives the running load, so it can hold its fade-out until the
    // scene is there.
    if (!connectivityChecking() || _sceneToLoad != "Interface") {
      screen.startFadeOut(platform::SceneManager::get().loadSceneAsync(_sceneToLoad));
    } else {
      // On a host kept across loads: a routine on a scene object would die with its scene and
      // leave the navigator stuck mid-load.
      common::StandaloneCoroutineHelper::StartCoroutine(WaitForConnectivityCheck(), "NAVIGATOR_CONNECTIVITY_WAIT",
                                                        common::StandaloneCoroutineHelper::DestroyMode::DELAYED, true);
    }
    return;
  }
  // Any state other than shown counts as the end. Each load has its own copy of the screen, so
  // this one's subscription is finished with.
  screen.FadeDone().unsubscribe(this, &Navigator::HandleFadeDone);
  completeNavigation();
}

void Navigator::completeNavigation() {
  if (currentNavParam)
    currentNavParam->type = EventType::COMPLETE;
  else
    currentNavParam = std::make_shared<NavigationEventParams>(EventType::COMPLETE, TargetType::MAIN, "");
  // The order matters: the scene name is recorded before it is cleared, and cleared before the
  // event is raised, so that a COMPLETE listener finds isLoading false and can start another load.
  platform::app::CrashReporter::current().setMetadata("LOADED_SCENE", _sceneToLoad);
  _sceneToLoad.clear();
  // Fetched anew instead of using the member, because the scene change may have replaced the event
  // system since the load began.
  NavigationEventSystem::getInstance()->dispatchNavivigationCompleteEvent(currentNavParam);
}

platform::Routine Navigator::WaitForConnectivityCheck() {
  while (connectivityChecking()) co_yield platform::waitForEndOfFrame();
  if (auto* screen = loadingScreen.get()) {
    // The check has ended by now, so the handler takes its loading branch and does not start a
    // second wait.
    HandleFadeDone(*screen, ILoadingScreen::FADE_STATE_SHOWN);
  } else {
    // Nothing is left to uncover, so the load goes ahead at once rather than never, and completes
    // as an uncovered one does.
    platform::SceneManager::get().loadScene(_sceneToLoad);
    completeNavigation();
  }
}

ILoadingScreen* Navigator::ShowLoadingScreenTillNextScene(bool showLoadingText, bool forceVisible) {
  if (forcedLoadingScreen) return nullptr;
  ILoadingScreen* screen = componentType ? instantiateLoadingScreen() : nullptr;
  if (!screen) {
    VYRLogger::LogWarning("Could not create loading screen!");
    return nullptr;
  }
  // Only the reference is kept and _sceneToLoad stays empty, so isLoading remains false and the
  // LoadLevel that removes this screen is not refused.
  forcedLoadingScreen = screen;
  // The object is not tested for null: setLoadingScreenTemplate accepts only types that are both a
  // component and an ILoadingScreen.
  objectOf(screen)->setName("FORCED_LOADING_SCREEN");
  if (showLoadingText) screen->ShowLoadingText();
  if (forceVisible)
    screen->forceVisible(true);
  else
    screen->startFadeIn();
  return screen;
}

// Differs from LoadLevel in three ways: a missing screen factory throws instead of loading
// uncovered, a forced screen is left standing, and previouseScene_ is not updated. A refused load
// returns null.
ILoadingScreen* Navigator::LoadScemeDelayed(const std::string& levelName) {
  if (!componentType) throw std::runtime_error("Cannot use this function if loadingScreenPrefab is not set!");
  if (!canStartLoad(levelName)) return nullptr;
  // Unlike a bare cover, this follows the screen's FadeDone, so the load completes as LoadLevel's does.
  return startCovering(levelName);
}

}  // namespace shell
