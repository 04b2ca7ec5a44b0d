/*
 * Loads the content of the sixth game's scene and checks that the objects its rules depend on
 * agree with one another. The first test gathers slots and answers into one list and compares each
 * entry with the first slot by child names, so a child index means the same thing on any of them.
 * The second test checks the supporting objects, namely mascot, question mark, lives, stars and
 * sounds. Each test calls load() for its own content and uses ASSERT before it follows a pointer.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "scenes/Game6Content.h"
#include "scenes/Scenes.h"
#include "tests/scenes/ContentSceneTest.h"

using Games::Game6::LogicShapeGame;
using platform::SceneObject;
using scenes::Game6Content;
using VyrUtils::Visual::ObjectSequence;

namespace {

class Game6Scene : public ContentSceneTest<Game6Content> {};

// Keeps the order of the children, because the tests compare whole lists and a swapped pair must
// fail.
std::vector<std::string> names(const ObjectSequence& sequence) {
  std::vector<std::string> out;
  for (auto& child : sequence.children) out.push_back(child->name());
  return out;
}

}  // namespace

TEST_F(Game6Scene, SlotsAndAnswersHaveTheSameKindsAndVariantsInTheSameOrder) {
  Game6Content content = load();
  ASSERT_EQ(content.logicShapes.size(), static_cast<size_t>(Game6Content::SLOTS));
  ASSERT_EQ(content.answerShapes.size(), static_cast<size_t>(Game6Content::ANSWERS));
  std::vector<ObjectSequence*> shapes;
  for (auto& s : content.logicShapes) shapes.push_back(s.get());
  for (auto& s : content.answerShapes) shapes.push_back(s.get());
  const ObjectSequence& first = *shapes.front();
  // Fixes the names on the first slot; the loop then compares the other shapes with that slot, so
  // together they cover both lists.
  EXPECT_THAT(names(first), testing::ElementsAre("Circle", "Square", "Triangle", "Star", "Heart"));
  for (ObjectSequence* shape : shapes) {
    SCOPED_TRACE(shape->sceneObject().name());
    EXPECT_EQ(names(*shape), names(first));
    for (uint32_t kind = 0; kind < shape->children.size(); ++kind) {
      ObjectSequence* variants = LogicShapeGame::variantsOf(*shape, kind);
      ASSERT_TRUE(variants);
      // Compares addresses: a variant list found on another kind's child would have the right size
      // and still be wrong.
      EXPECT_EQ(&variants->sceneObject(), shape->children[kind].get()) << "saved on its own kind's child";
      EXPECT_EQ(variants->children.size(), static_cast<size_t>(Game6Content::VARIANTS));
      EXPECT_GE(variants->children.size(), static_cast<size_t>(Game6Content::ANSWERS)) << "two wrong and the right";
      EXPECT_EQ(names(*variants), names(*LogicShapeGame::variantsOf(const_cast<ObjectSequence&>(first), kind)));
    }
  }
  for (auto& answer : content.answerShapes)
    EXPECT_TRUE(answer->getComponent<platform::Collider2D>()) << answer->sceneObject().name();
  // Starts at 1 so that i - 1 exists; two slots at the same x fail too.
  for (size_t i = 1; i < content.logicShapes.size(); ++i)
    EXPECT_GT(content.logicShapes[i]->transform().position().x, content.logicShapes[i - 1]->transform().position().x)
        << "a row, left to right";
}

TEST_F(Game6Scene, TheMascotLivesQuestionMarkStarsAndMoviesAreThere) {
  Game6Content content = load();
  ASSERT_TRUE(content.robo);
  EXPECT_THAT(names(*content.robo), testing::ElementsAre("Neutral", "Happy", "Sad"));
  ASSERT_TRUE(content.qMark);
  EXPECT_FALSE(content.qMark->activeSelf()) << "hidden until a slot is asked";
  ASSERT_TRUE(content.lifeHUD);
  EXPECT_EQ(content.lifeHUD->hearts.size(), static_cast<size_t>(Game6Content::LIVES));
  ASSERT_TRUE(content.starsFX);
  EXPECT_TRUE(content.starsFX->sceneObject().isPrototype());
  ASSERT_TRUE(content.goodFXClip);
  ASSERT_TRUE(content.badFXClip);
  EXPECT_EQ(content.toAsk, 4);
  expectMovies(6);
  expectUnderTheCurtain(platform::findObjectsOfType<platform::Renderer>(), false);
}
