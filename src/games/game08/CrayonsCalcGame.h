#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/Blinker.h"
#include "src/gamekit/MathKeyType.h"
#include "src/gamekit/MathKeyboard.h"
#include "src/gamekit/Randomizer.h"
#include "src/gamekit/RoundGame.h"
#include "src/gamekit/SimpleCalc.h"
#include "src/gamekit/SimpleCalcGenerator.h"
#include "src/visual/FadeScreen.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ObjectSequenceNumberDisplay.h"

namespace Games::Game8 {

// A sum shown as numbers and as two rows of alike crayons; the child types the result on the
// keypad and checks it, and a good result fills the result row.
class CrayonsCalcGame : public gamekit::RoundGame<platform::SceneObject*> {
 public:
  using CrayonRow = std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>>;

  platform::Ref<Games::Blinker> _blinker;
  platform::Ref<VyrUtils::Visual::ObjectSequenceNumberDisplay> firstTerm;
  platform::Ref<VyrUtils::Visual::ObjectSequenceNumberDisplay> secondTerm;
  platform::Ref<VyrUtils::Visual::ObjectSequenceNumberDisplay> resultTerm;
  CrayonRow firstCrayonsArray;
  CrayonRow secondCrayonsArray;
  CrayonRow resultCrayonsArray;
  platform::Ref<platform::SceneObject> checkButton;
  platform::Ref<MathUtil::MathKeyboard> keyboard;
  platform::Ref<MathUtil::SimpleCalcGenerator> simpleCalc;

  CrayonsCalcGame();

  void update() override;

  void Keyboard_MathKeyPressed(MathUtil::MathKeyType keyType, int keyValue, platform::SceneObject* key);
  void DoCheck(platform::SceneObject* target, events::MouseEventType type);

  // With hideAll every crayon of the row goes; otherwise the first `count` show the question's look.
  void Show(const CrayonRow& array, int count, bool hideAll);

  const std::optional<MathUtil::SimpleCalc>& Calc() const { return _calc; }
  int32_t Asked() const { return asked; }
  bool CanClick() const { return canClick; }
  VyrUtils::Visual::FadeScreen::FadeScreen* Curtain() const { return FSCreen.get(); }
  // The look of the question's crayons, a child index of every crayon.
  int Look() const { return look; }
  bool AnswerShown() const;

 protected:
  void setUpPieces() override;
  void layOutQuestion() override { ShowLevel(); }
  void clearQuestion() override { hideRows(); }
  // A game that ended behind the curtain stays closed when it clears.
  void atCurtainCleared() override;

 private:
  void ShowLevel();
  void hideRows();
  void setAnswer(int number, bool shown);

  std::optional<MathUtil::SimpleCalc> _calc;
  std::optional<VyrUtils::GameUtil::Randomizer> objRandom;
  int look = 0;
  // Why the game cannot play, empty when it can.
  std::string piecesMissing;
};

}  // namespace Games::Game8
