#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/gamekit/SimpleCalc.h"
#include "src/gamekit/SimpleCalcGenerator.h"
#include "src/visual/ObjectSequence.h"

namespace Games::Game13 {

// One calculation board: the digits of the calculation, its signs, and fruits standing for the
// terms. The digits and signs may be shared with other boards; only the fruits are a board's own.
class FruitCalc : public platform::Component {
 public:
  platform::Ref<VyrUtils::Visual::ObjectSequence> firstTerm;
  platform::Ref<VyrUtils::Visual::ObjectSequence> secondTerm;
  platform::Ref<VyrUtils::Visual::ObjectSequence> resultTerm;
  // 0 plus, 1 minus.
  std::vector<platform::Ref<platform::SceneObject>> operators;
  platform::Ref<MathUtil::SimpleCalcGenerator> calcGenerator;
  std::optional<MathUtil::SimpleCalc> calc;

  // Takes this board's next calculation into `calc`, showing nothing yet. False, with the reason
  // logged, when the generator has none left or refuses its settings.
  bool DrawCalc();
  // Shows `calc` (drawn before): digits, a look drawn afresh, fruits and sign; the result hidden.
  virtual void ShowCalc();
  // The result as fruits too.
  virtual void ShowResult() = 0;
  virtual void Hide() = 0;

  int FruitIndex() const { return fruitIndex; }

 protected:
  // The fruits that stand for `calc`, in the look `fruitIndex`.
  virtual void ShowFruits() = 0;
  // The board's first fruit, whose looks are the ones to draw from.
  virtual VyrUtils::Visual::ObjectSequence* FirstFruit() const = 0;
  // The first `count` fruits of `group` shown in the question's look; a group too short shows what
  // fits and says so.
  void ShowGroup(const std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>>& group, int count,
                 const std::string& groupName);
  static void HideGroup(const std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>>& group);
  static void SetActive(const platform::Ref<platform::SceneObject>& o, bool active);

  int fruitIndex = 0;
};

}  // namespace Games::Game13
