#pragma once

#include "platform/core/SceneObject.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/CrayonRowCalcGame.h"

namespace Games::Game8 {

// A sum shown as numbers and as two rows of alike crayons; the child types the result on the
// keypad and checks it, and a good result fills the result row.
class CrayonsCalcGame : public gamekit::CrayonRowCalcGame<platform::SceneObject*> {
 public:
  CrayonRow secondCrayonsArray;

  // A hidden answer is no answer: checking it does nothing.
  void DoCheck(platform::SceneObject* target, events::MouseEventType type) override;

  // With hideAll every crayon of the row goes; otherwise the first `count` show the question's look.
  void Show(const CrayonRow& array, int count, bool hideAll);

 protected:
  void setUpPieces() override;
  void layOutQuestion() override { ShowLevel(); }
  void clearQuestion() override { hideRows(); }

 private:
  void ShowLevel();
  void hideRows();
};

}  // namespace Games::Game8
