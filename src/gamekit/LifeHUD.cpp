/*
 * Counts lives down and hides the matching heart, from the last to the first.
 */
#include "src/gamekit/LifeHUD.h"

#include <string>

#include "platform/core/Console.h"
#include "platform/core/SceneObject.h"

namespace VyrUtils::GameUtil {

// Replaces the initial 5 with the real number of hearts.
void LifeHUD::awake() { _currentLifes = static_cast<int>(hearts.size()); }

int LifeHUD::decreaseLifes() {
  _currentLifes -= 1;
  if (_currentLifes < 0) {
    _currentLifes = 0;
    platform::Console::error("Lives tryed to diip below 0. Bug?", this);
  }
  // The lowered count is the index of the heart to hide: going from 3 lives to 2 hides hearts[2].
  auto index = static_cast<size_t>(_currentLifes);
  if (index < hearts.size() && hearts[index])
    hearts[index]->setEnabled(false);
  else
    platform::Console::error(
        "LifeHUD on " + sceneObject().name() + " has no heart " + std::to_string(index) + " to hide", this);
  return _currentLifes;
}

}  // namespace VyrUtils::GameUtil
