#pragma once

#include <map>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/input/KeyCode.h"

namespace events {

enum class KeyboardEventType { UP = 0, DOWN = 1, PRESSED = 2 };

// Watches chosen keys every frame and reports their changes; physical keys can stand in for
// monitored ones.
class KeyboardEventSystem : public platform::Component {
 public:
  using KeyCode = platform::KeyCode;

  static KeyboardEventSystem& getInstance();
  static void reset();

  void addKey(KeyCode key);
  void addKey(std::span<const KeyCode> keys);
  void addAllKeys();
  void removeKey(KeyCode key);
  void addMap(KeyCode originalKey, KeyCode mappedKey);
  void removeMap(KeyCode mappedKey);
  bool isPressed(KeyCode key);

  void dispatchKeyUp(KeyCode key);
  void dispatchKeyDown(KeyCode key);
  void dispatchPressed(KeyCode key);

  platform::Event<KeyboardEventType, KeyCode> KeyBoardEvent;

  void update() override;
  void onDestroy() override;

 private:
  void scan(KeyCode reported, KeyCode physical);

  std::map<KeyCode, bool> _isPressed;
  std::vector<std::pair<KeyCode, KeyCode>> map;  // mapped key, physical key; in the order added
  std::vector<KeyCode> keysToCheck;
};

}  // namespace events
