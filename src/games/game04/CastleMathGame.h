#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/Randomizer.h"
#include "src/gamekit/RoundGame.h"
#include "src/games/game04/CastleCalc.h"
#include "src/visual/ObjectSequence.h"

namespace Games::Game4 {

// Pairs that make ten: the upper number stands on a crown or a shield, the child builds the other
// one below with plus and minus and confirms it with the check button.
class CastleMathGame : public gamekit::RoundGame<platform::SceneObject*> {
 public:
  static constexpr int PAIRS = 9;
  // Pieces on a design: enough for the largest number.
  static constexpr int PIECES = 9;

  platform::Vec3 elementPosition1;
  platform::Vec3 elementPosition2;
  // Each holds at least PIECES pieces, every piece a sequence of the symbol variants; the root
  // itself is no piece.
  platform::Template crown;
  platform::Template shield;
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> simbols;
  platform::Ref<VyrUtils::Visual::ObjectSequence> character;
  // Child index = number - 1.
  platform::Ref<VyrUtils::Visual::ObjectSequence> topNumber;
  platform::Ref<VyrUtils::Visual::ObjectSequence> bottomNumber;
  platform::Ref<platform::SceneObject> checkButton;
  // Plus first, minus second.
  std::vector<platform::Ref<platform::SceneObject>> buttons;

  CastleMathGame();

  void update() override;

  int32_t Asked() const { return asked; }
  bool CanClick() const { return canClick; }
  int32_t CurrentElementIndex() const { return currentElementIndex; }
  int32_t CurrentSimbol() const { return currentSimbol; }
  VyrUtils::Visual::FadeScreen::FadeScreen* Curtain() const { return FSCreen.get(); }
  platform::SceneObject* Element1() const { return element1.get(); }
  platform::SceneObject* Element2() const { return element2.get(); }
  const std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>>& UpElementsShapes() const {
    return upElementsShapes;
  }
  const std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>>& BottomElementsShapes() const {
    return bottomElementsShapes;
  }

 protected:
  void setUpPieces() override;
  void layOutQuestion() override;
  void clearQuestion() override;

 private:
  void OnButtonClick(platform::SceneObject* target, events::MouseEventType type);
  void DoCheck(platform::SceneObject* target, events::MouseEventType type);
  void Add(int side);
  // Nothing entered below: the digit hidden on 1, no pieces, no check until the next press.
  void clearInput();
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> piecesOf(platform::SceneObject& element,
                                                                        const platform::Template& design) const;

  std::vector<CastleCalc> allCalcs;
  std::optional<VyrUtils::GameUtil::Randomizer> calcRandom;
  platform::Ref<platform::SceneObject> element1;
  platform::Ref<platform::SceneObject> element2;
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> bottomElementsShapes;
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> upElementsShapes;
  int32_t currentElementIndex = -1;
  int32_t currentSimbol = 0;
};

}  // namespace Games::Game4
