// What the two crayon calculation scenes share, checked alike on both.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Templates.h"
#include "platform/physics/Collider2D.h"
#include "scenes/CrayonPieces.h"
#include "scenes/Game10Content.h"
#include "scenes/Game8Content.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/SimpleCalcGenerator.h"
#include "tests/scenes/ContentSceneTest.h"

using scenes::CrayonPieces;
using scenes::Game10Content;
using scenes::Game8Content;

namespace {

using Needs = std::vector<std::pair<const CrayonPieces::CrayonRow*, int>>;

// The generator a scene sets up: its one operation and its first, second and result ranges.
struct Generator {
  bool addition;
  bool subtraction;
  // Three pairs of smallest and largest, in the order that rangesOf writes them; changing one
  // order means changing the other.
  std::array<int, 6> ranges;
};

// Flattens the three ranges so that one comparison covers all six limits.
std::array<int, 6> rangesOf(const MathUtil::SimpleCalcGenerator& g) {
  return {g.firstTermRange.nrMin,  g.firstTermRange.nrMax, g.secondTermRange.nrMin,
          g.secondTermRange.nrMax, g.resultRange.nrMin,    g.resultRange.nrMax};
}

// What sets each scene apart: its game's number, its generator, its crayon rows with the largest
// number each must show, and the templates it copies.
template <class Content>
struct CrayonScene;

template <>
struct CrayonScene<Game8Content> {
  static constexpr int GAME = 8;
  // Sums of 1 to 5 and 1 to 4. The largest is 5 + 4 = 9, which is also the top of the result
  // range.
  static constexpr Generator GENERATOR{true, false, {1, 5, 1, 4, 1, 9}};
  // The pairs point into the content's own rows, so the content must outlive the returned list.
  static Needs rows(const Game8Content& c) {
    const auto& g = *c.simpleCalc;
    // The result row needs the smaller of the range's top and the largest possible sum, here
    // min(9, 5 + 4) = 9 crayons.
    return {{&c.firstCrayonsArray, g.firstTermRange.nrMax},
            {&c.secondCrayonsArray, g.secondTermRange.nrMax},
            {&c.resultCrayonsArray, std::min(g.resultRange.nrMax, g.firstTermRange.nrMax + g.secondTermRange.nrMax)}};
  }
  static std::vector<std::string> templates(const Game8Content&) { return {}; }
};

template <>
struct CrayonScene<Game10Content> {
  static constexpr int GAME = 10;
  // Differences of 3 to 9 less 1 to 3. The largest is 9 - 1 = 8, the top of the result range.
  static constexpr Generator GENERATOR{false, true, {3, 9, 1, 3, 1, 8}};
  static Needs rows(const Game10Content& c) {
    const auto& g = *c.simpleCalc;
    // The largest difference takes the smallest second term, so the result row needs min(8, 9 - 1)
    // = 8 crayons. There is no row for the second term.
    return {{&c.firstCrayonsArray, g.firstTermRange.nrMax},
            {&c.resultCrayonsArray, std::min(g.resultRange.nrMax, g.firstTermRange.nrMax - g.secondTermRange.nrMin)}};
  }
  // The line that crosses out a crayon.
  static std::vector<std::string> templates(const Game10Content& c) { return {c.line.name}; }
};

// Empty on purpose of typing alone: the typed suite needs a fixture template, and the work is in
// the base and in CrayonScene.
template <class Content>
class CrayonCalcScene : public ContentSceneTest<Content> {};

// GoogleTest asks this for each type's name, so results read Game8 and Game10 instead of bare type
// indexes.
struct SceneName {
  template <class Content>
  static std::string GetName(int) {
    return "Game" + std::to_string(CrayonScene<Content>::GAME);
  }
};

using CrayonScenes = testing::Types<Game8Content, Game10Content>;
TYPED_TEST_SUITE(CrayonCalcScene, CrayonScenes, SceneName);

}  // namespace

TYPED_TEST(CrayonCalcScene, RowsAndKeysCoverEveryCalculationTheGeneratorCanGive) {
  using Scene = CrayonScene<TypeParam>;
  // The explicit "this" is needed because the base class depends on the type parameter, so its
  // members aren't found by plain name.
  TypeParam content = this->load();
  ASSERT_TRUE(content.simpleCalc);
  const auto& generator = *content.simpleCalc;
  EXPECT_EQ(generator.useAddition, Scene::GENERATOR.addition);
  EXPECT_EQ(generator.useSubstraction, Scene::GENERATOR.subtraction);
  EXPECT_FALSE(generator.useMultiplication || generator.useDivision);
  EXPECT_EQ(rangesOf(generator), Scene::GENERATOR.ranges);
  // Having more crayons than needed is fine; having fewer would leave some question that can't be
  // shown.
  for (const auto& [row, largest] : Scene::rows(content)) EXPECT_GE(static_cast<int>(row->size()), largest);
  for (const auto& name : Scene::templates(content)) EXPECT_TRUE(platform::Templates::isRegistered(name)) << name;

  // The keys stand for 1 to 9 in order, so every result has its key.
  ASSERT_TRUE(content.keyboard);
  // With one key per number from 1, the key count must reach the largest result: 9 for the sums
  // and 8 for the differences.
  ASSERT_GE(static_cast<int>(content.keyboard->numberKeys.size()), content.simpleCalc->resultRange.nrMax);
  for (size_t i = 0; i < content.keyboard->numberKeys.size(); ++i) {
    const auto& key = content.keyboard->numberKeys[i];
    // Index and number differ by one: numberKeys[0] must be Key1.
    EXPECT_EQ(key->name(), "Key" + std::to_string(i + 1));
    EXPECT_TRUE(key->template getComponent<platform::Collider2D>());
  }
  // Delete and check need colliders like the number keys, so that the mouse can hit them.
  ASSERT_TRUE(content.keyboard->DeleteKey);
  EXPECT_TRUE(content.keyboard->DeleteKey->template getComponent<platform::Collider2D>());
  ASSERT_TRUE(content.checkButton);
  EXPECT_TRUE(content.checkButton->template getComponent<platform::Collider2D>());
  EXPECT_FALSE(content.checkButton->template getComponent<events::MouseEventSystem>())
      << "the game gives it its events";
}

TYPED_TEST(CrayonCalcScene, EveryCrayonHasTheSameLooksAndThereAreEnoughForEveryQuestion) {
  TypeParam content = this->load();
  ASSERT_FALSE(content.firstCrayonsArray.empty());
  // The first crayon's child names, in order, are the pattern for the crayons of all rows. A
  // missing, renamed or reordered look in one of them fails the comparison.
  const auto looks = this->childNames(*content.firstCrayonsArray.front());
  // At least one look for each question asked, which means three or more.
  EXPECT_GE(static_cast<int>(looks.size()), content.toAsk);
  EXPECT_EQ(content.toAsk, 3);
  for (const auto& [row, largest] : CrayonScene<TypeParam>::rows(content))
    for (const auto& crayon : *row) {
      ASSERT_TRUE(crayon);
      EXPECT_EQ(this->childNames(*crayon), looks) << crayon->sceneObject().name();
      // Left of the keypad and on the screen.
      const auto at = crayon->transform().position();
      // The keypad's position is its reference point, so one unit is kept free to the left of it.
      EXPECT_LT(at.x, content.keyboard->transform().position().x - 1);
      EXPECT_GT(at.x, -8.5f);
      EXPECT_LT(at.y, 3.0f) << "under the sum";
    }
}

TYPED_TEST(CrayonCalcScene, NumberDisplaysShowEveryDigit) {
  TypeParam content = this->load();
  for (const auto* display : {&content.firstTerm, &content.secondTerm, &content.resultTerm}) {
    ASSERT_TRUE(*display);
    // One digit place is enough, because no term or result in either game goes above 9. Its ten
    // children are the digits.
    ASSERT_EQ((*display)->numbers.size(), 1u);
    EXPECT_EQ((*display)->numbers[0]->children.size(), 10u);
  }
  ASSERT_TRUE(content.blinker);
  // Both positions are compared whole, so moving the answer's display means moving the blinker
  // with it.
  EXPECT_EQ(content.blinker->transform().position(), content.resultTerm->transform().position())
      << "the blinker marks the answer's place";
}

TYPED_TEST(CrayonCalcScene, ClipsLivesStarsAndMoviesAreThere) {
  this->expectSoundsLivesStarsAndMovies(this->load(), CrayonPieces::LIVES, CrayonScene<TypeParam>::GAME);
}

TYPED_TEST(CrayonCalcScene, EverythingTheGameDrawsLiesUnderTheCurtain) {
  TypeParam content = this->load();
  // The content is loaded first because the template names come from it, and their prototypes are
  // looked up by those names.
  this->expectDrawnUnderTheCurtain(content, CrayonScene<TypeParam>::templates(content));
}
