#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Event.h"

namespace platform {

class Engine;
using SceneId = uint32_t;

constexpr SceneId KEPT_SCENE = 1;       // objects kept across loads
constexpr SceneId PROTOTYPE_SCENE = 2;  // template prototypes, never active

// A background scene load. isDone once the scene is built and awake.
class SceneLoadOperation : public AsyncOperation {
 public:
  explicit SceneLoadOperation(std::string scene) : scene_(std::move(scene)) {}
  bool isDone() const override { return done_; }
  float progress() const override { return progress_; }
  bool failed() const { return failed_; }
  const std::string& error() const { return error_; }
  const std::string& sceneName() const { return scene_; }
  // While false, a finished load waits at 0.9 and the old scene stays.
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  std::string scene_;
  bool done_ = false;
  bool failed_ = false;
  float progress_ = 0;
  std::string error_;
  uint64_t requestFrame_ = 0;
};

// Scenes registered by name with a builder; one scene active at a time.
class SceneManager {
 public:
  using Builder = std::function<void()>;

  explicit SceneManager(Engine& engine) : engine_(engine) {}
  static SceneManager& get();

  // Builders are shared by every engine of the process; content registers them once.
  static void registerScene(const std::string& name, Builder builder);
  static bool isRegistered(const std::string& name);
  // Every registered name, in name order.
  static std::vector<std::string> registeredNames();
  static void clearRegistry();

  // Destroys the current scene's objects (those not kept), builds the new scene, wakes it, then
  // raises sceneLoaded. False and an error on the console for an unregistered name.
  bool loadScene(const std::string& name);
  // Completes in the scene-activation phase of a later frame.
  std::shared_ptr<SceneLoadOperation> loadSceneAsync(const std::string& name);

  const std::string& activeSceneName() const { return activeName_; }
  SceneId activeSceneId() const { return activeId_; }
  bool isLoading() const { return !pending_.empty(); }

  // Tests decide when a background load may finish; by default one frame after the request.
  void setBackgroundLoadGate(std::function<bool(const std::string& scene)> gate) { gate_ = std::move(gate); }

  Event<const std::string&> sceneLoaded;
  Event<const std::string&> sceneUnloaded;

  // Engine's scene-activation phase.
  void runActivationPhase();

 private:
  static std::map<std::string, Builder>& registry();
  void loadNow(const std::string& name);

  Engine& engine_;
  std::string activeName_;
  SceneId activeId_ = 3;
  SceneId nextId_ = 4;
  std::vector<std::shared_ptr<SceneLoadOperation>> pending_;
  std::function<bool(const std::string&)> gate_;
};

}  // namespace platform
