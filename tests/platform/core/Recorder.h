/*
 * Gives the tests a component that journals its hooks, and a filter that picks the entries of one
 * hook out of that journal.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

// Writes every lifecycle hook it receives as "label:hook" into a shared journal.
class Recorder : public platform::Component {
 public:
  explicit Recorder(std::vector<std::string>& journal, std::string label = "R")
      : journal_(journal), label_(std::move(label)) {}
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void update() override {
    note("update");
    // Calling an empty std::function throws, and most recorders have none set. The entry is
    // written first, so it stands even if the callback destroys the component.
    if (onUpdate) onUpdate();
  }
  void fixedUpdate() override { note("fixedUpdate"); }
  void lateUpdate() override { note("lateUpdate"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }
  void onApplicationQuit() override { note("onApplicationQuit"); }
  std::function<void()> onUpdate;
  // Public, so a callback can add lines of its own under the same label.
  void note(const std::string& what) { journal_.push_back(label_ + ":" + what); }

 private:
  // Held by reference, so the journal must outlive the component, which still writes when it is
  // disabled and destroyed.
  std::vector<std::string>& journal_;
  std::string label_;
};

// Only the hooks named by a test are recorded, to keep expectations short.
inline std::vector<std::string> only(const std::vector<std::string>& journal, const std::string& hook) {
  std::vector<std::string> out;
  // An entry matches only if a colon stands right before the hook name: in R:update with hook
  // update that is index 1. The size check comes first because an entry no longer than the hook
  // name would make that index wrap around.
  for (auto& j : journal)
    if (j.size() > hook.size() && j.compare(j.size() - hook.size(), hook.size(), hook) == 0 &&
        j[j.size() - hook.size() - 1] == ':')
      out.push_back(j);
  return out;
}
