#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/CrayonRowCalcGame.h"

namespace Games::Game10 {

// A subtraction shown as numbers and as a row of alike crayons, the subtracted ones crossed out;
// the child types the result on the keypad and checks it, and a good result fills the result row.
// The check judges the number the answer place holds even when it is hidden.
class ObjectSubstractionCalcGame : public gamekit::CrayonRowCalcGame<int> {
 public:
  // Crosses out one crayon.
  platform::Template line;

  ObjectSubstractionCalcGame();

  void DoCheck(platform::SceneObject* target, events::MouseEventType type) override;
  // The last question's lines go and every crayon of both rows is hidden.
  void DoReset();

  const std::vector<platform::Ref<platform::SceneObject>>& SpawnedLines() const { return spawnedLines; }

 protected:
  void setUpPieces() override;
  void layOutQuestion() override { ShowLevel(); }
  void clearQuestion() override { DoReset(); }

 private:
  void ShowLevel();

  std::vector<platform::Ref<platform::SceneObject>> spawnedLines;
};

}  // namespace Games::Game10
