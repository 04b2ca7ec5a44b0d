#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"

namespace VyrUtils::GameUtil {

// A game's row of hearts: each wrong answer hides the last heart still shown.
class LifeHUD : public platform::Component {
 public:
  std::vector<platform::Ref<platform::SpriteRenderer>> hearts;

  // Lives left after hiding one heart; never below 0.
  int decreaseLifes();

  void awake() override;

 private:
  int _currentLifes = 5;
};

}  // namespace VyrUtils::GameUtil
