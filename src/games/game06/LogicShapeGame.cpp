/*
 * Builds a pattern of two or three elements, repeats it over the row of slots and hides one slot
 * behind the question mark. AskChain makes its draws first and changes shapes and answers only
 * once a new pattern is found. The hidden slot keeps its kind and variant while it is inactive,
 * and a tapped answer is compared with it. askedChains keeps patterns from coming twice in a game.
 */
#include "src/games/game06/LogicShapeGame.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "src/common/collections/ArrayUtils.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/SequenceMouseEvent.h"
#include "src/gamekit/RoundPattern.h"

namespace Games::Game6 {

using common::ArrayUtils;
using gamekit::RoundPattern;
using VyrUtils::Common::Logging::VYRLogger;
using VyrUtils::GameUtil::Randomizer;
using VyrUtils::Visual::ObjectSequence;

ObjectSequence* LogicShapeGame::variantsOf(ObjectSequence& shape, uint32_t kind) {
  return shape.GetSavedComponentAt<ObjectSequence>(static_cast<int>(kind));
}

void LogicShapeGame::setUpPieces() {
  for (auto& shape : answerShapes)
    if (shape)
      shape->sceneObject().addComponent<events::SequenceMouseEvent>().MouseEvent.subscribe(
          this, &LogicShapeGame::OnAnswerShapeClick);
}

// Draws whole patterns until one has a text that is not in askedChains, and records it before
// returning it. The first slot stands for the row here, so the other slots and the answer shapes
// must hold the same kinds and variants.
std::optional<std::vector<std::string>> LogicShapeGame::GenerateChain() {
  ObjectSequence& first = *logicShapes.front();
  for (int attempt = 0; attempt < MAX_CHAIN_ATTEMPTS; ++attempt) {
    // The randomizers are rebuilt for each attempt, so draws spent on a rejected pattern do not
    // narrow the next one.
    shapeRandom.emplace(first.children, true);
    shapeSubtypeRandom.clear();
    for (uint32_t kind = 0; kind < first.children.size(); ++kind) {
      ObjectSequence* variants = variantsOf(first, kind);
      // The upper bound is the last index: four variants give 0 to 3. A kind without a variant
      // sequence gets -1, an empty range, yet keeps its entry so that this vector can be indexed
      // by kind.
      shapeSubtypeRandom.emplace_back(0, variants ? static_cast<int>(variants->children.size()) - 1 : -1, false);
    }
    const int32_t length = asked > 1 ? maxChainLength : minChainLength;
    std::vector<std::string> chain;
    for (int32_t i = 0; i < length; ++i) {
      const int kind = shapeRandom->getRandom(*shapeRandom->randomRule);
      Randomizer& variants = shapeSubtypeRandom[static_cast<size_t>(kind)];
      const int variant = variants.getRandom(*variants.randomRule);
      // Kind 1 with variant 3 becomes "13". elementOf reads one character for each, so both
      // numbers must stay below ten.
      chain.push_back(std::to_string(kind) + std::to_string(variant));
    }
    const std::string text = ArrayUtils::ArrayToString(chain);
    if (!text.empty() && std::ranges::find(askedChains, text) == askedChains.end()) {
      askedChains.push_back(text);
      return chain;
    }
  }
  return std::nullopt;
}

LogicShapeGame::Element LogicShapeGame::elementOf(const std::string& text) {
  return {static_cast<uint32_t>(text.at(0) - '0'), static_cast<uint32_t>(text.at(1) - '0')};
}

void LogicShapeGame::show(ObjectSequence& shape, Element element) {
  shape.CurrentChildIndex(element.kind);
  if (ObjectSequence* variants = variantsOf(shape, element.kind)) variants->CurrentChildIndex(element.variant);
}

void LogicShapeGame::DrawChain(const std::vector<std::string>& chain) {
  // The remainder repeats the pattern: with two elements, slots 0, 2 and 4 show the first and
  // slots 1, 3 and 5 the second.
  for (size_t i = 0; i < logicShapes.size(); ++i) show(*logicShapes[i], elementOf(chain[i % chain.size()]));
}

void LogicShapeGame::AskChain() {
  // The slot hidden by an earlier question may still be off.
  for (auto& slot : logicShapes) slot->sceneObject().setActive(true);

  std::optional<std::vector<std::string>> chain;
  size_t gap = 0;
  std::vector<int> answers;
  // Two outcomes leave no question: drawOrWin returns false, or it returns true with chain still
  // empty because GenerateChain gave up. The second case is handled separately below.
  if (!drawOrWin([&] {
        chain = GenerateChain();
        if (!chain) return;
        // The first full repetition always stays in sight.
        gap = static_cast<size_t>(chain->size() == 2 ? platform::Random::range(3, 6) : platform::Random::range(4, 6));
        // A gap at slot 4 of a three-element pattern hides element 4 % 3 = 1, the same element
        // DrawChain puts there.
        const Element hidden = elementOf((*chain)[gap % chain->size()]);
        ObjectSequence* variants = variantsOf(*logicShapes.front(), hidden.kind);
        Randomizer wrong(0, variants ? static_cast<int>(variants->children.size()) - 1 : -1, false);
        // Blocking the right variant keeps it from being offered twice. If the hidden element is
        // "13" and kind 1 has four variants, the wrong answers come from 0, 1 and 2, and 3 is
        // added last before the shuffle.
        wrong.randomRule->addBlock(static_cast<int>(hidden.variant));
        while (answers.size() + 1 < answerShapes.size()) answers.push_back(wrong.getRandom(*wrong.randomRule));
        answers.push_back(static_cast<int>(hidden.variant));
        ArrayUtils::randomize(answers);
      }))
    return;
  if (!chain) {
    VYRLogger::LogError("No pattern left that was not asked in this game after " + std::to_string(MAX_CHAIN_ATTEMPTS) +
                            " draws; the content holds fewer patterns than toAsk (" + std::to_string(toAsk) +
                            "), ending the game",
                        this);
    canClick = false;
    die(1);
    return;
  }

  VYRLogger::Log(ArrayUtils::ArrayToString(*chain), this);
  DrawChain(*chain);

  // The gap can be as high as 5, so the row needs six slots; at() throws on a shorter one.
  askedShape = logicShapes.at(gap);
  askedShape->sceneObject().setActive(false);
  qMark->transform().setPosition(askedShape->transform().position());
  qMark->setActive(true);

  // All answers share the hidden kind, so only the variant tells them apart.
  const uint32_t kind = elementOf((*chain)[gap % chain->size()]).kind;
  for (size_t i = 0; i < answerShapes.size(); ++i) show(*answerShapes[i], {kind, static_cast<uint32_t>(answers[i])});
}

// Compares what both shapes currently show, kind first and then variant. A kind without variants
// never matches.
bool LogicShapeGame::completesChain(ObjectSequence& shape) const {
  if (shape.CurrentChildIndex() != askedShape->CurrentChildIndex()) return false;
  ObjectSequence* mine = variantsOf(shape, shape.CurrentChildIndex());
  ObjectSequence* wanted = variantsOf(*askedShape, askedShape->CurrentChildIndex());
  return mine && wanted && mine->CurrentChildIndex() == wanted->CurrentChildIndex();
}

void LogicShapeGame::OnAnswerShapeClick(ObjectSequence* target, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick) || !target || !askedShape) return;
  if (!completesChain(*target)) {
    wrongAnswer(target);
    return;
  }
  goodAnswer(target);
  askedShape->sceneObject().setActive(true);
  qMark->setActive(false);
}

}  // namespace Games::Game6
