#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/Randomizer.h"
#include "src/gamekit/RoundGame.h"
#include "src/games/game12/Balance.h"
#include "src/games/game12/QuestionType.h"

namespace Games::Game12 {

// Balance game: the beam leans right, left or stays level, and the child moves glasses from the
// supply onto the right pan (and back) until the pans fit, then checks. The answer is the count
// moved onto the right pan.
class BalanceGlassCountGame : public gamekit::RoundGame<int32_t> {
 public:
  static constexpr int MIN_LEFT = 4;
  static constexpr int MAX_LEFT = 6;
  static constexpr int MAX_LEFT_LEANING_RIGHT = 5;

  platform::Ref<platform::SceneObject> checkButton;
  platform::Ref<Balance> balance;
  std::vector<platform::Ref<platform::SceneObject>> glasses;

  BalanceGlassCountGame() { goodLog = "GOOD"; }

  // How many glasses the left pan gets for a question of `type`, drawn uniformly.
  static int drawLeftCount(QuestionType type);

  void update() override;

  QuestionType CurrentQuestion() const { return questionType; }
  int32_t Asked() const { return asked; }
  bool CanClick() const { return canClick; }
  VyrUtils::Visual::FadeScreen::FadeScreen* Curtain() const { return FSCreen.get(); }

 protected:
  void setUpPieces() override;
  void layOutQuestion() override;
  void clearQuestion() override;
  void atCurtainCleared() override;

 private:
  void OnGlassClick(platform::SceneObject* target, events::MouseEventType type);
  void Balance_OnGlassReturn();
  void DoCheck(platform::SceneObject* target, events::MouseEventType type);
  platform::SceneObject* findInactiveGlass() const;

  QuestionType questionType = QuestionType::ANGLE_LEFT;
  std::optional<VyrUtils::GameUtil::Randomizer> questionRandom;
};

}  // namespace Games::Game12
