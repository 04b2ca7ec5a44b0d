/*
 * Polls the monitored keys on each update and turns their changes into UP, DOWN and PRESSED events
 * on one shared component. _isPressed holds the state by reported key, keysToCheck lists the keys
 * to poll, and map pairs a reported key with another physical key that triggers it. A key must be
 * added with addKey before addMap can use it as the mapped key, and isPressed answers from the
 * stored state, not from the input device.
 */
#include "src/events/KeyboardEventSystem.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/Statics.h"
#include "platform/input/Input.h"

namespace events {

namespace {
platform::Ref<KeyboardEventSystem> instance;
platform::StaticReset resetInstance{[] { instance = nullptr; }};

std::string duplicateKey(platform::KeyCode key) {
  return "An item with the same key has already been added. Key: " + std::string(platform::keyName(key));
}
}  // namespace

KeyboardEventSystem& KeyboardEventSystem::getInstance() {
  if (!instance) instance = &platform::SceneObject::create("KEYBOARD_EVENT_SYSTEM").addComponent<KeyboardEventSystem>();
  return *instance;
}

void KeyboardEventSystem::reset() {
  if (instance) platform::destroyImmediate(&instance->sceneObject());
}

void KeyboardEventSystem::addKey(KeyCode key) {
  if (_isPressed.count(key)) throw std::invalid_argument(duplicateKey(key));
  _isPressed[key] = false;
  keysToCheck.push_back(key);
}

void KeyboardEventSystem::addKey(std::span<const KeyCode> keys) {
  // A duplicate throws partway, and the keys before it stay added.
  for (KeyCode k : keys) addKey(k);
}

void KeyboardEventSystem::addAllKeys() {
  // Keys already monitored are skipped, as addKey would throw on them.
  for (KeyCode k : platform::allKeyCodes())
    if (!_isPressed.count(k)) addKey(k);
}

void KeyboardEventSystem::removeKey(KeyCode key) {
  _isPressed.erase(key);
  std::erase(keysToCheck, key);
}

void KeyboardEventSystem::addMap(KeyCode originalKey, KeyCode mappedKey) {
  if (_isPressed.count(originalKey))
    platform::Console::warning("Mapping unsuccessfull, original key is akready monitored.", this);
  if (!_isPressed.count(mappedKey)) {
    platform::Console::warning("Mapping unsuccessfull, mapped key is not monitored", this);
    return;
  }
  if (std::any_of(map.begin(), map.end(), [&](auto& m) { return m.first == mappedKey; }))
    throw std::invalid_argument(duplicateKey(mappedKey));
  // The reported key comes first: addMap(A, B) stores (B, A), so pressing A is reported as B.
  map.emplace_back(mappedKey, originalKey);
}

void KeyboardEventSystem::removeMap(KeyCode mappedKey) {
  std::erase_if(map, [&](auto& m) { return m.first == mappedKey; });
}

bool KeyboardEventSystem::isPressed(KeyCode key) {
  // A mapped physical key answers with the state of the key it stands in for: after addMap(A, B),
  // isPressed(A) gives B's state.
  for (auto& [mapped, physical] : map)
    if (physical == key) return _isPressed[mapped];
  if (auto it = _isPressed.find(key); it != _isPressed.end()) return it->second;
  platform::Console::warning("You are trying to check that status of:" + std::string(platform::keyName(key)) +
                                 " but this key is not being monitored!",
                             this);
  return false;
}

void KeyboardEventSystem::scan(KeyCode reported, KeyCode physical) {
  if (platform::Input::getKeyDown(physical)) {
    // State is set before the event, so a handler calling isPressed gets the new value.
    _isPressed[reported] = true;
    dispatchKeyDown(reported);
  }
  if (platform::Input::getKeyUp(physical)) {
    _isPressed[reported] = false;
    dispatchKeyUp(reported);
  }
  // Raised on every update while held, so the update of a press gives DOWN and then PRESSED.
  if (platform::Input::getKey(physical)) dispatchPressed(reported);
}

void KeyboardEventSystem::update() {
  // Copies: a handler may add or remove keys.
  auto keys = keysToCheck;
  for (KeyCode key : keys) scan(key, key);
  // Copied after the key pass, so a mapping that a handler added there is scanned in this update.
  auto mappings = map;
  for (auto& [mapped, physical] : mappings) scan(mapped, physical);
}

void KeyboardEventSystem::dispatchKeyUp(KeyCode key) {
  if (KeyBoardEvent.hasSubscribers()) KeyBoardEvent.raise(KeyboardEventType::UP, key);
}
void KeyboardEventSystem::dispatchKeyDown(KeyCode key) {
  if (KeyBoardEvent.hasSubscribers()) KeyBoardEvent.raise(KeyboardEventType::DOWN, key);
}
void KeyboardEventSystem::dispatchPressed(KeyCode key) {
  if (KeyBoardEvent.hasSubscribers()) KeyBoardEvent.raise(KeyboardEventType::PRESSED, key);
}

void KeyboardEventSystem::onDestroy() {
  KeyBoardEvent.clear();
  // A newer monitor of the next scene stays.
  if (instance.get() == this) instance = nullptr;
}

}  // namespace events
