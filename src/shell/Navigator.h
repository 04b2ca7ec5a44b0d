#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/core/TypeName.h"
#include "src/shell/ILoadingScreen.h"
#include "src/shell/NavigationEventParams.h"
#include "src/shell/NavigationEventSystem.h"

namespace shell {

// Every scene change goes through here: cover with the loading screen, load in the background,
// wait for the new scene to be ready, uncover, then raise COMPLETE on the new scene's event system.
class Navigator {
 public:
  // Made on first use; each call moves the START subscription to the current event system.
  static Navigator& getInstance();

  Navigator(const Navigator&) = delete;
  Navigator& operator=(const Navigator&) = delete;

  // T is the component of the template's root that implements ILoadingScreen.
  template <class T>
  requires std::is_base_of_v<platform::Component, T> && std::is_base_of_v<ILoadingScreen, T>
  void setLoadingScreenTemplate(const platform::Template& loadingScreen) {
    if (loadingScreen.isNone())
      throw std::invalid_argument("Value cannot be null. (Parameter 'loadingScreenTemplate')");
    if (!platform::Templates::get().prototypeComponent<T>(loadingScreen.name))
      throw std::invalid_argument("The loading screen template " + loadingScreen.name + " has no " +
                                  platform::simpleTypeName(typeid(T)) + ". (Parameter 'loadingScreenTemplate')");
    setLoadingScreenFactory(loadingScreen,
                            [](platform::SceneObject& root) -> ILoadingScreen* { return root.getComponent<T>(); });
  }

  // False, with a warning, while another load is pending; false, with an error, for a scene
  // that is not known.
  bool LoadLevel(const std::string& levelName);
  void HandleNavigationEvent(std::shared_ptr<NavigationEventParams> param);
  // The loading screen's FadeDone: FADE_STATE_SHOWN starts the load, FADE_STATE_GONE ends it.
  void HandleFadeDone(ILoadingScreen& loadingScreen, int fState);

  bool isLoading() const { return !_sceneToLoad.empty(); }
  // Empty while idle.
  const std::string& sceneToLoad() const { return _sceneToLoad; }
  std::string currentScene() const;
  // The scene that was active at the last LoadLevel.
  const std::string& previouseScene() const { return previouseScene_; }

  // A screen that stays up until the next LoadLevel; none when one is already up.
  ILoadingScreen* ShowLoadingScreenTillNextScene(bool showLoadingText, bool forceVisible);
  // Covers and then loads `levelName` like LoadLevel; throws without a loading-screen template.
  ILoadingScreen* LoadScemeDelayed(const std::string& levelName);
  bool canLoadInterface() const;

  // The navigation under way or last finished; none until the first navigation.
  std::shared_ptr<NavigationEventParams> currentNavParam;

 private:
  using LoadingScreenFactory = std::function<ILoadingScreen*(platform::SceneObject& root)>;

  Navigator();
  void registerEvents(std::shared_ptr<NavigationEventSystem> system);
  void setLoadingScreenFactory(const platform::Template& loadingScreen, LoadingScreenFactory factory);
  // A fresh copy of the template and its screen.
  ILoadingScreen* instantiateLoadingScreen();
  ILoadingScreen* startCovering(const std::string& levelName);
  platform::Routine WaitForConnectivityCheck();
  // Marks the load done and tells the listeners.
  void completeNavigation();

  // False, with the log line saying why, when a load to `levelName` cannot start now.
  bool canStartLoad(const std::string& levelName) const;

  std::string _sceneToLoad;
  std::shared_ptr<NavigationEventSystem> navigationEventSystem;
  platform::Template loadingScreenTemplate;
  platform::Ref<ILoadingScreen> loadingScreen;
  platform::Ref<ILoadingScreen> forcedLoadingScreen;
  LoadingScreenFactory componentType;
  std::string previouseScene_;
};

}  // namespace shell
