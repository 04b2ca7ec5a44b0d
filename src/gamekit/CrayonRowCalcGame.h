#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventSystem.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/Blinker.h"
#include "src/gamekit/CalcQuestionDraw.h"
#include "src/gamekit/MathKeyType.h"
#include "src/gamekit/MathKeyboard.h"
#include "src/gamekit/Randomizer.h"
#include "src/gamekit/RoundGame.h"
#include "src/gamekit/SimpleCalc.h"
#include "src/gamekit/SimpleCalcGenerator.h"
#include "src/visual/FadeScreen.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ObjectSequenceNumberDisplay.h"

namespace gamekit {

// A calculation game played on number displays and rows of alike crayons: the child types the
// result on the keypad, one key a number from 1 up, and checks it; a good result fills the result
// row. The game says how a question is drawn in crayons and how a check is judged.
template <class AnswerType>
class CrayonRowCalcGame : public RoundGame<AnswerType> {
 public:
  using CrayonRow = std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>>;

  platform::Ref<Games::Blinker> _blinker;
  platform::Ref<VyrUtils::Visual::ObjectSequenceNumberDisplay> firstTerm;
  platform::Ref<VyrUtils::Visual::ObjectSequenceNumberDisplay> secondTerm;
  platform::Ref<VyrUtils::Visual::ObjectSequenceNumberDisplay> resultTerm;
  CrayonRow firstCrayonsArray;
  CrayonRow resultCrayonsArray;
  platform::Ref<platform::SceneObject> checkButton;
  platform::Ref<MathUtil::MathKeyboard> keyboard;
  platform::Ref<MathUtil::SimpleCalcGenerator> simpleCalc;

  CrayonRowCalcGame() { this->tracksWrongAnswers = false; }

  void update() override {
    if (this->canClick && _blinker) _blinker->sceneObject().setActive(!AnswerShown());
  }

  void Keyboard_MathKeyPressed(MathUtil::MathKeyType keyType, int keyValue, platform::SceneObject*) {
    if (!this->canClick || !resultTerm) return;
    if (keyType == MathUtil::MathKeyType::DELETE) setAnswer(0, false);
    // The number keys stand for 1, 2, 3 and on, and each replaces the whole answer.
    if (keyType == MathUtil::MathKeyType::NUMBER) setAnswer(keyValue + 1, true);
  }

  // The check button's handler.
  virtual void DoCheck(platform::SceneObject* target, events::MouseEventType type) = 0;

  const std::optional<MathUtil::SimpleCalc>& Calc() const { return _calc; }
  int32_t Asked() const { return this->asked; }
  bool CanClick() const { return this->canClick; }
  VyrUtils::Visual::FadeScreen::FadeScreen* Curtain() const { return this->FSCreen.get(); }
  // The look of the question's crayons, a child index of every crayon.
  int Look() const { return look; }
  bool AnswerShown() const { return resultTerm && resultTerm->sceneObject().activeSelf(); }

 protected:
  using Piece = std::pair<const char*, bool>;

  // The pieces every such game needs checked, and `ownPieces` besides; what lacks is logged under
  // `gameName` and ends the game at its first question. Then the keypad, the check button and the
  // crayon looks are set up.
  void setUpCalcPieces(const std::string& gameName, std::initializer_list<Piece> ownPieces) {
    std::vector<Piece> pieces{
        {"simpleCalc", static_cast<bool>(simpleCalc)},
        {"keyboard", static_cast<bool>(keyboard)},
        {"checkButton", static_cast<bool>(checkButton)},
        {"firstTerm", static_cast<bool>(firstTerm)},
        {"secondTerm", static_cast<bool>(secondTerm)},
        {"resultTerm", static_cast<bool>(resultTerm)},
        {"firstCrayonsArray", !firstCrayonsArray.empty() && firstCrayonsArray.front()},
    };
    pieces.insert(pieces.end(), ownPieces);
    std::string missing;
    for (const auto& [name, present] : pieces)
      if (!present) missing += std::string(missing.empty() ? "" : ", ") + name;
    if (!missing.empty()) {
      piecesMissing = gameName + " cannot play without its " + missing;
      VyrUtils::Common::Logging::VYRLogger::LogError(piecesMissing, this);
    }

    if (simpleCalc) simpleCalc->Configure();
    if (keyboard) keyboard->MathKeyPressed.subscribe(this, &CrayonRowCalcGame::Keyboard_MathKeyPressed);
    if (checkButton)
      checkButton->template addComponent<events::MouseEventSystem>().MouseEvent.subscribe(this,
                                                                                          &CrayonRowCalcGame::DoCheck);
    // Every crayon has the same looks; the first one's say how many there are.
    if (!firstCrayonsArray.empty() && firstCrayonsArray.front()) {
      objRandom.emplace(firstCrayonsArray.front()->children, false);
      this->clampToAsk(static_cast<int32_t>(firstCrayonsArray.front()->children.size()));
    } else {
      this->clampToAsk(0);
    }
    if (_blinker) _blinker->blink = true;
  }

  // Draws the calculation and the look of the next question and shows its two terms; false when
  // there is none, and then the game has ended. Everything is drawn before the screen changes.
  bool drawQuestion() {
    std::optional<MathUtil::SimpleCalc> calc;
    int drawnLook = 0;
    if (!this->drawOrWin([&] { MathUtil::drawCalcQuestion(piecesMissing, simpleCalc, objRandom, calc, drawnLook); }))
      return false;
    _calc = calc;
    look = drawnLook;
    firstTerm->setNumber(_calc->FirstTerm());
    secondTerm->setNumber(_calc->SecondTerm());
    return true;
  }

  // The first `count` crayons of the row in the question's look; a row too short shows what fits,
  // with an error. How many show.
  int showRow(const CrayonRow& row, int count) {
    const int fits = std::min(count, static_cast<int>(row.size()));
    if (fits < count)
      VyrUtils::Common::Logging::VYRLogger::LogError("A row of " + std::to_string(row.size()) +
                                                         " crayons cannot show " + std::to_string(count) +
                                                         "; showing " + std::to_string(fits),
                                                     this);
    for (int i = 0; i < fits; ++i) {
      auto* crayon = row[static_cast<size_t>(i)].get();
      if (!crayon) continue;
      crayon->sceneObject().setActive(true);
      crayon->setCurrentChildIndex(look);
    }
    return std::max(fits, 0);
  }

  static void hideRow(const CrayonRow& row) {
    for (const auto& crayon : row)
      if (crayon) crayon->sceneObject().setActive(false);
  }

  void setAnswer(int number, bool shown) {
    resultTerm->setNumber(number);
    resultTerm->sceneObject().setActive(shown);
  }

  std::optional<MathUtil::SimpleCalc> _calc;
  std::optional<VyrUtils::GameUtil::Randomizer> objRandom;
  int look = 0;
  // Why the game cannot play, empty when it can.
  std::string piecesMissing;
};

}  // namespace gamekit
