/*
 * Checks the neighbour number game's six figures, their places and the usual clips, lives and
 * movies. A figure is a sequence of three looks with a second sequence for its number, and the
 * game finds that number through NumberDisplay. Figure 0 carries the question in the middle, while
 * the other five are possible answers that have to stand clear of it.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Renderer.h"
#include "platform/testing/EngineTest.h"
#include "scenes/Game16Content.h"
#include "scenes/Scenes.h"
#include "src/gamekit/ObjectResetter.h"
#include "tests/scenes/ContentSceneTest.h"

using Games::Game16::BeeGoferNeighborNumberGame;
using scenes::Game16Content;
using VyrUtils::Visual::ObjectSequence;

namespace {

class Game16Scene : public ContentSceneTest<Game16Content> {};

}  // namespace

TEST_F(Game16Scene, SixClickableResettableFiguresWhoseNumberIsTheSecondSequenceInEveryLook) {
  Game16Content content = load();
  ASSERT_EQ(content.gofers.size(), 6u);
  for (auto& figure : content.gofers) {
    SCOPED_TRACE(figure->sceneObject().name());
    ASSERT_EQ(figure->children.size(), 3u) << "plain, answer, found";
    // The number is found as the second sequence of the figure. A sequence inside a look could be
    // met first and be taken for the number.
    for (auto& look : figure->children)
      EXPECT_TRUE(look->getComponentsInChildren<ObjectSequence>(true).empty()) << "no sequence inside a look";
    EXPECT_TRUE(figure->getComponent<platform::Collider2D>());
    EXPECT_TRUE(figure->getComponent<VyrUtils::GameUtil::ObjectResetter>());
    for (uint32_t look = 0; look < 3; ++look) {
      // The look is really switched before each search, so the number must be found whichever of
      // the three is showing.
      figure->CurrentChildIndex(look);
      ObjectSequence* display = BeeGoferNeighborNumberGame::NumberDisplay(*figure);
      ASSERT_TRUE(display) << look;
      // The figure is itself a sequence, so the search could return it by mistake. The number has
      // to be another one.
      EXPECT_NE(display, figure.get());
      EXPECT_EQ(display->children.size(), 10u) << "child n shows n";
    }
  }
  // The loop above leaves each figure on its last look, so figure 0 is put back to the plain one
  // before positions are measured.
  content.gofers[0]->CurrentChildIndex(0u);
  const auto middle = content.gofers[0]->transform().position();
  EXPECT_NEAR(middle.x, 0, 1e-4f) << "figure 0 in the middle";
  ASSERT_EQ(content.neighborPositions.size(), 2u);
  // The order of the two places matters: index 0 lies to the right of the question and index 1 to
  // the left, each more than one unit away.
  EXPECT_GT(content.neighborPositions[0]->transform().position().x, middle.x + 1) << "place 0 right";
  EXPECT_LT(content.neighborPositions[1]->transform().position().x, middle.x - 1) << "place 1 left";
  // Counting starts at 1 because figure 0 is the question, whose distance to itself would be 0.
  for (size_t i = 1; i < 6; ++i)
    EXPECT_GT((content.gofers[i]->transform().position() - middle).length(), 2.5f) << "answers apart from n";
}

TEST_F(Game16Scene, ClipsLivesStarsAndMoviesAreThere) {
  Game16Content content = load();
  ASSERT_TRUE(content.goodFXClip && content.badFXClip);
  EXPECT_GT(content.goodFXClip->length(), 0.2);
  EXPECT_GT(content.badFXClip->length(), 0.2);
  ASSERT_TRUE(content.lifeHUD);
  EXPECT_EQ(content.lifeHUD->hearts.size(), 3u);
  ASSERT_TRUE(content.starsFX);
  EXPECT_TRUE(content.starsFX->sceneObject().isPrototype());
  EXPECT_EQ(content.toAsk, 3);
  expectMovies(16);
}

TEST_F(Game16Scene, EverythingTheGameDrawsLiesOnScreenUnderTheCurtain) {
  load();
  expectUnderTheCurtain(platform::findObjectsOfType<platform::Renderer>(), true);
}
