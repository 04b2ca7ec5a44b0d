/*
 * Swaps the active scene, either at once or from a queue of background requests. Both routes end
 * in loadNow, which tears down the old scene, runs the registered builder inside a build scope and
 * raises the events around it. The builder table is process-wide, while the active name, the ids
 * and the queue belong to one manager. Queued loads move only when runActivationPhase is called,
 * and a call finishes at most one of them.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Console.h"
#include "platform/core/Engine.h"

namespace platform {

std::map<std::string, SceneManager::Builder>& SceneManager::registry() {
  static std::map<std::string, Builder> r;
  return r;
}

SceneManager& SceneManager::get() { return Engine::current().scenes(); }

void SceneManager::registerScene(const std::string& name, Builder builder) { registry()[name] = std::move(builder); }

bool SceneManager::isRegistered(const std::string& name) { return registry().count(name) > 0; }

std::vector<std::string> SceneManager::registeredNames() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : registry()) names.push_back(name);
  return names;
}

void SceneManager::clearRegistry() { registry().clear(); }

static std::string notRegistered(const std::string& name) {
  return "Scene '" + name + "' couldn't be loaded because it has not been registered.";
}

bool SceneManager::loadScene(const std::string& name) {
  if (!isRegistered(name)) {
    Console::error(notRegistered(name));
    return false;
  }
  loadNow(name);
  return true;
}

void SceneManager::loadNow(const std::string& name) {
  std::string old = activeName_;
  SceneId oldId = activeId_;
  // Objects made during the teardown (an onDestroy, an unloaded handler) belong to the incoming scene.
  activeId_ = nextId_++;
  engine_.destroyScene(oldId);
  // The first load has no previous name, so it raises no unloaded event.
  if (!old.empty()) Engine::guarded(nullptr, [&] { sceneUnloaded.raise(old); });
  activeName_ = name;
  Builder builder = registry()[name];
  {
    // The inner block closes the build scope before sceneLoaded is raised, so handlers run outside
    // it.
    Engine::BuildScope scope(engine_);
    Engine::guarded(nullptr, builder);
  }
  Engine::guarded(nullptr, [&] { sceneLoaded.raise(name); });
}

std::shared_ptr<SceneLoadOperation> SceneManager::loadSceneAsync(const std::string& name) {
  auto op = std::make_shared<SceneLoadOperation>(name);
  if (!isRegistered(name)) {
    op->failed_ = true;
    op->done_ = true;
    op->error_ = notRegistered(name);
    Console::error(op->error_);
    return op;
  }
  op->requestFrame_ = engine_.timeState().frameCount;
  pending_.push_back(op);
  return op;
}

void SceneManager::runActivationPhase() {
  if (pending_.empty()) return;
  auto op = pending_.front();
  // A request made in frame 10 is still held back in frame 10 and can go ahead from frame 11.
  if (engine_.timeState().frameCount <= op->requestFrame_) return;
  if (gate_ && !gate_(op->scene_)) return;
  op->progress_ = 0.9f;
  // The operation stays at the front of the queue, so later requests wait behind it until
  // activation is allowed.
  if (!op->allowSceneActivation) return;
  // Taken off the queue before loading, so a request made by the builder or a handler is queued
  // cleanly and isLoading no longer counts this one.
  pending_.erase(pending_.begin());
  loadNow(op->scene_);
  op->progress_ = 1.0f;
  op->done_ = true;
}

}  // namespace platform
