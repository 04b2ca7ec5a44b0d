/*
 * Plays the repeating-pattern game by tapping answer shapes and checks the patterns, the answers
 * offered, the lives and the curtain timing. Shapes are read as a pair of kind and variant, and
 * the game's asked chains are parsed into the same pairs, so the two can be compared. The right
 * answer is the one showing the same pair as the hidden slot. A good tap starts stars that report
 * when they end; the curtain is timed from that moment, and the next chain is laid out once it is
 * black.
 */
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "scenes/Game6Content.h"
#include "src/visual/ObjectSequence.h"
#include "tests/games/GamePlayTest.h"

using Games::Game6::LogicShapeGame;
using scenes::Game6Content;
using VyrUtils::Visual::ObjectSequence;

namespace {

struct Element {
  uint32_t kind;
  uint32_t variant;
  friend bool operator==(const Element&, const Element&) = default;
};

// What a shape shows: its kind and that kind's variant.
Element shown(ObjectSequence& shape) {
  // The variants form a sequence of their own inside each kind, so the kind must be read first to
  // know which one to ask.
  const uint32_t kind = shape.CurrentChildIndex();
  return {kind, LogicShapeGame::variantsOf(shape, kind)->CurrentChildIndex()};
}

// "12,30" as its elements.
std::vector<Element> parse(const std::string& chain) {
  std::vector<Element> elements;
  // Each element is two digits and a comma, so the step is 3: 12,30 gives kind 1 variant 2 at
  // position 0, and kind 3 variant 0 at position 3. Kinds and variants must stay single digits.
  for (size_t at = 0; at < chain.size(); at += 3)
    elements.push_back({static_cast<uint32_t>(chain[at] - '0'), static_cast<uint32_t>(chain[at + 1] - '0')});
  return elements;
}

class Game6 : public GamePlayTest<LogicShapeGame, Game6Content> {
 protected:
  static ObjectSequence& answer(int i) {
    return *SceneObject::find("Answer" + std::to_string(i + 1))->getComponent<ObjectSequence>();
  }
  static ObjectSequence& right(LogicShapeGame& game) {
    // The hidden slot keeps its kind and variant while inactive, so the answers can be compared
    // with it.
    for (int i = 0; i < Game6Content::ANSWERS; ++i)
      if (shown(answer(i)) == shown(*game.AskedShape())) return answer(i);
    throw std::logic_error("no answer completes the pattern");
  }
  static std::vector<ObjectSequence*> wrong(LogicShapeGame& game) {
    std::vector<ObjectSequence*> out;
    for (int i = 0; i < Game6Content::ANSWERS; ++i)
      if (!(shown(answer(i)) == shown(*game.AskedShape()))) out.push_back(&answer(i));
    return out;
  }
  void tap(ObjectSequence& shape) { click(shape.sceneObject()); }
  static uint32_t face() { return SceneObject::find("Robo")->getComponent<ObjectSequence>()->CurrentChildIndex(); }

  // The stars of the good answer just given, with the time they are done filed in `starsDone`.
  ParticleSystemCleaner* watchStars() {
    // Must run after the good tap and before the stars end, since the subscription only hears what
    // comes later. Null means no stars were found.
    auto copies = platform::findObjectsOfType<ParticleSystemCleaner>();
    if (copies.empty()) return nullptr;
    // Without the reset, the time left from the previous question would be taken for this one.
    starsDone.reset();
    copies.front()->ParticleSystemDone.subscribe(
        [this](events::ParticleSystemEvent&) { starsDone = platform::Time::time(); });
    return copies.front();
  }

  // Plays the current question's answer and the curtain after it, until clicks are back.
  void answerWell(LogicShapeGame& game) {
    tap(right(game));
    // The loop also ends when an outro starts, because after the last question clicks do not come
    // back.
    for (int frame = 0; frame < 600 && !game.CanClick() && starts.empty(); ++frame) step();
  }

  std::optional<double> starsDone;
};

}  // namespace

TEST_F(Game6, GoodAnswersQuestionAfterQuestionWinWithTheCurtainBetween) {
  LogicShapeGame& game = play();
  ASSERT_EQ(game.toAsk, 4);
  SceneObject* qMark = game.qMark.get();
  for (int question = 1; question <= 4; ++question) {
    SCOPED_TRACE(question);
    ASSERT_TRUE(game.CanClick()) << "playable at once, no curtain before it";
    ASSERT_EQ(game.AskedChains().size(), static_cast<size_t>(question));
    const std::vector<Element> chain = parse(game.AskedChains().back());
    EXPECT_TRUE(logged(LogType::LOG, game.AskedChains().back())) << "the pattern is logged";
    EXPECT_EQ(chain.size(), question <= 2 ? 2u : 3u);
    ASSERT_TRUE(qMark->activeSelf());
    EXPECT_FALSE(game.AskedShape()->sceneObject().activeSelf()) << "the hidden slot makes way for the question mark";
    EXPECT_EQ(qMark->transform().position(), game.AskedShape()->transform().position());

    fades.clear();
    const double tapped = platform::Time::time();
    tap(right(game));
    EXPECT_EQ(playing("goodFX"), 1);
    EXPECT_TRUE(logged(LogType::LOG, "GOOD!"));
    EXPECT_FALSE(game.CanClick());
    EXPECT_FALSE(qMark->activeSelf()) << "the answer takes the question mark's place";
    EXPECT_TRUE(game.AskedShape()->sceneObject().activeSelf());
    EXPECT_EQ(face(), 1u);
    ParticleSystemCleaner* stars = watchStars();
    ASSERT_TRUE(stars);
    EXPECT_EQ(stars->transform().position(), platform::Vec3(0, 0, 0)) << "stars at the origin";
    tap(*wrong(game).front());
    EXPECT_EQ(lives(), 3) << "taps during the celebration are ignored";

    if (question == 4) break;
    while (!starsDone) step();
    const double d = *starsDone - tapped;
    EXPECT_GT(d, 0.5) << "the stars play first";
    const std::string before = game.AskedChains().back();
    // The steps from here straddle each moment by two frames: 0.7 s after the stars for black,
    // then 0.7 + 1.2 = 1.9 s for the return of clicks. Both sides are checked, so a change that
    // comes too early or too late fails.
    advance(0.7 - 2 * FRAME_STEP);
    EXPECT_EQ(face(), 1u) << "happy until the curtain is black";
    EXPECT_EQ(game.AskedChains().back(), before);
    advance(4 * FRAME_STEP);
    EXPECT_EQ(face(), 0u);
    EXPECT_NE(game.AskedChains().back(), before) << "the next pattern, laid out behind the curtain";
    advance(1.2 - 4 * FRAME_STEP);
    EXPECT_FALSE(game.CanClick());
    advance(4 * FRAME_STEP);
    EXPECT_TRUE(game.CanClick());
    // Cleared before the tap, the list holds this one curtain: entry 1 is black, entry 3 is clear
    // again.
    ASSERT_EQ(fades.size(), 4u);
    EXPECT_EQ(fades[1].first, FadeState::VISIBLE);
    EXPECT_NEAR(fades[1].second - tapped, d + 0.7, 2 * FRAME_STEP);
    EXPECT_EQ(fades[3].first, FadeState::INVISIBLE);
    EXPECT_NEAR(fades[3].second - tapped, d + 1.9, 2 * FRAME_STEP);
    EXPECT_EQ(game.Asked(), question);
  }
  EXPECT_TRUE(starts.empty());
  while (!starsDone) step();
  EXPECT_TRUE(logged(LogType::LOG, "END GAME!"));
  ASSERT_TRUE(outroStarted("c4o6g.mp4"));
  EXPECT_TRUE(fades.empty()) << "no curtain after the last question";
  advance(3);
  EXPECT_EQ(starts.size(), 1u);
}

TEST_F(Game6, EveryPatternRepeatsAlongTheRowWithItsGapAfterTheFirstRepetition) {
  // Many games, so the gap and the answers come out every way they can.
  std::set<size_t> gaps2, gaps3;
  for (int game_ = 0; game_ < 6; ++game_) {
    SCOPED_TRACE(game_);
    LogicShapeGame& game = play([](LogicShapeGame& g) { g.toAsk = 4; });
    const auto& slots = game.logicShapes;
    for (int question = 1; question <= 4; ++question) {
      const std::vector<Element> chain = parse(game.AskedChains().back());
      // The remainder wraps the slot onto the chain: with three elements slot 4 shows element 1.
      for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(shown(*slots[i]), chain[i % chain.size()]) << "slot " << i;
      size_t gap = 0;
      while (slots[gap].get() != game.AskedShape()) ++gap;
      (chain.size() == 2 ? gaps2 : gaps3).insert(gap);

      std::set<uint32_t> variants;
      int completing = 0;
      for (int i = 0; i < Game6Content::ANSWERS; ++i) {
        const Element e = shown(answer(i));
        EXPECT_EQ(e.kind, chain[gap % chain.size()].kind) << "every answer is of the hidden kind";
        variants.insert(e.variant);
        completing += e == chain[gap % chain.size()];
      }
      EXPECT_EQ(variants.size(), 3u) << "in three variants";
      EXPECT_EQ(completing, 1);
      answerWell(game);
    }
    const auto& asked = game.AskedChains();
    EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), asked.size()) << "no pattern twice a game";
    EXPECT_EQ(filedMovie(), "c4o6g.mp4");
    // An outro left in starts would make answerWell stop at once in the next game.
    starts.clear();
    fades.clear();
  }
  // With two elements slots 0 to 2 stay visible, with three slots 0 to 3, so the whole chain is
  // seen before the gap.
  for (size_t gap : gaps2) EXPECT_TRUE(gap >= 3 && gap <= 5) << gap;
  for (size_t gap : gaps3) EXPECT_TRUE(gap >= 4 && gap <= 5) << gap;
  EXPECT_EQ(gaps2.size(), 3u) << "over twelve patterns of two every gap came up";
  EXPECT_EQ(gaps3.size(), 2u);
}

TEST_F(Game6, WrongAnswersCostALifeOnceEachAndTheLastLoses) {
  LogicShapeGame& game = play();
  const std::vector<ObjectSequence*> bad = wrong(game);
  ASSERT_EQ(bad.size(), 2u);
  tap(*bad[0]);
  EXPECT_EQ(lives(), 2);
  EXPECT_EQ(playing("badFX"), 1);
  EXPECT_TRUE(logged(LogType::LOG, "BAD!"));
  EXPECT_EQ(face(), 2u);
  EXPECT_TRUE(game.CanClick());
  advance(0.5);
  tap(*bad[0]);
  EXPECT_EQ(lives(), 2) << "the same wrong answer again costs nothing";
  EXPECT_EQ(playing("badFX"), 0) << "and is silent";
  // At 0.9 s after the wrong tap the face is still sad, and 0.2 s later it is not; had the repeat
  // counted, it would last until 1.5 s.
  advance(0.4);
  EXPECT_EQ(face(), 2u);
  advance(0.2);
  EXPECT_EQ(face(), 0u) << "the sad face lasts 1 s after the wrong answer, not after the repeat";

  tap(*bad[1]);
  EXPECT_EQ(lives(), 1);
  EXPECT_EQ(face(), 2u);
  // This also moves on to the next question, where wrong answers cost again.
  answerWell(game);
  EXPECT_EQ(lives(), 1);
  // The next question: two wrong answers left in it, and the first takes the last life.
  tap(*wrong(game).front());
  EXPECT_EQ(lives(), 0);
  EXPECT_EQ(playing("badFX"), 0) << "the last life goes without a wrong sound";
  EXPECT_EQ(face(), 0u) << "and without the sad face";
  EXPECT_FALSE(game.CanClick());
  ASSERT_TRUE(outroStarted("c4o6b.mp4"));
  tap(right(game));
  advance(3);
  EXPECT_EQ(starts.size(), 1u) << "nothing after the end";
}

TEST_F(Game6, ContentWithFewerPatternsThanQuestionsEndsWonWithAnErrorInsteadOfHanging) {
  // One kind in three variants: six patterns of two and six of three.
  LogicShapeGame& game = play([](LogicShapeGame& g) {
    g.toAsk = 20;
    g.logicShapes.front()->children.resize(1);
    // Three variants give 3 times 2, so 6 ordered pairs, and 3 times 2 times 1, so 6 triples
    // without a repeat. Cutting down the first slot is enough to limit what the game can ask.
    LogicShapeGame::variantsOf(*g.logicShapes.front(), 0)->children.resize(3);
  });
  int answered = 0;
  while (starts.empty() && answered < 20) {
    answerWell(game);
    ++answered;
  }
  // Only the first two questions use pairs, so four of the six pairs stay unused and the triples
  // run out after question 8.
  EXPECT_EQ(answered, 8) << "two patterns of two, then all six of three, each once";
  const auto& asked = game.AskedChains();
  EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), 8u);
  const auto errors = messages(LogType::ERROR);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], testing::HasSubstr("No pattern left"));
  EXPECT_EQ(filedMovie(), "c4o6g.mp4");
  EXPECT_FALSE(game.CanClick());
}

TEST_F(Game6, AKindWithTooFewVariantsForTheAnswersEndsTheGameWithAWarning) {
  LogicShapeGame& game = play([](LogicShapeGame& g) {
    g.logicShapes.front()->children.resize(1);
    // The answers need three different variants and two cannot supply them, so the game ends
    // before the first question opens, with the same movie as a win.
    LogicShapeGame::variantsOf(*g.logicShapes.front(), 0)->children.resize(2);
  });
  EXPECT_FALSE(game.CanClick());
  EXPECT_THAT(messages(LogType::WARNING), testing::Contains(testing::HasSubstr("No more numbers left")));
  EXPECT_EQ(filedMovie(), "c4o6g.mp4");
}
