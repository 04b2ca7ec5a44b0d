#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/Randomizer.h"
#include "src/gamekit/RoundGame.h"
#include "src/visual/FadeScreen.h"
#include "src/visual/ObjectSequence.h"

namespace Games::Game6 {

// Repeating patterns: a row of shapes repeats two or three elements, one slot hides behind a
// question mark, and the child taps the answer shape that completes the row. An element is a
// kind (a child of every shape) and a variant of that kind (a child of the kind's saved
// sequence), written as their two digits.
class LogicShapeGame : public gamekit::RoundGame<VyrUtils::Visual::ObjectSequence*> {
 public:
  static constexpr int32_t minChainLength = 2;
  static constexpr int32_t maxChainLength = 3;
  // A content that holds no pattern left to ask must not keep the draw going for ever.
  static constexpr int MAX_CHAIN_ATTEMPTS = 1000;

  // The row of slots, at least six.
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> logicShapes;
  platform::Ref<VyrUtils::Visual::ObjectSequence> robo;
  platform::Ref<platform::SceneObject> qMark;
  // Three: two wrong variants of the hidden kind and the right one.
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> answerShapes;

  LogicShapeGame() { mascotResetName = "ResetRobo"; }

  void ResetRobo() { ResetMascot(); }

  int32_t Asked() const { return asked; }
  bool CanClick() const { return canClick; }
  // Every pattern asked so far, the current one last.
  const std::vector<std::string>& AskedChains() const { return askedChains; }
  VyrUtils::Visual::ObjectSequence* AskedShape() const { return askedShape.get(); }
  VyrUtils::Visual::FadeScreen::FadeScreen* Curtain() const { return FSCreen.get(); }

  // The variants of `kind` on `shape`: the saved sequence of its kind child.
  static VyrUtils::Visual::ObjectSequence* variantsOf(VyrUtils::Visual::ObjectSequence& shape, uint32_t kind);

 protected:
  void setUpPieces() override;
  void layOutQuestion() override { AskChain(); }
  VyrUtils::Visual::ObjectSequence* mascot() const override { return robo.get(); }

 private:
  struct Element {
    uint32_t kind;
    uint32_t variant;
  };

  void AskChain();
  // A pattern not asked yet in this game, or none when every try came up with an old one.
  std::optional<std::vector<std::string>> GenerateChain();
  void DrawChain(const std::vector<std::string>& chain);
  void OnAnswerShapeClick(VyrUtils::Visual::ObjectSequence* target, events::MouseEventType type);
  bool completesChain(VyrUtils::Visual::ObjectSequence& shape) const;
  static Element elementOf(const std::string& text);
  static void show(VyrUtils::Visual::ObjectSequence& shape, Element element);

  std::optional<VyrUtils::GameUtil::Randomizer> shapeRandom;
  std::vector<std::string> askedChains;
  std::vector<VyrUtils::GameUtil::Randomizer> shapeSubtypeRandom;
  platform::Ref<VyrUtils::Visual::ObjectSequence> askedShape;
};

}  // namespace Games::Game6
