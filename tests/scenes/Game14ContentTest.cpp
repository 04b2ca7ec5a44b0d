/*
 * Checks that the ice cream game's pictures, clips and scoops agree with each other. A picture's
 * name is the key: countOf reads the number of things from it and clipOf the name of its clip, so
 * renaming a picture changes what the game asks for. The ice cream itself is a sequence whose
 * index is the number of scoops, and it has to reach the highest count a picture can name.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/Renderer.h"
#include "platform/testing/EngineTest.h"
#include "scenes/Game14Content.h"
#include "scenes/Scenes.h"
#include "tests/scenes/ContentSceneTest.h"

using Games::Game14::MouseIcecreamGame;
using platform::SceneObject;
using scenes::Game14Content;
using VyrUtils::Visual::ObjectSequence;

namespace {

class Game14Scene : public ContentSceneTest<Game14Content> {};

}  // namespace

TEST_F(Game14Scene, EveryPictureHasACountTheIceCreamCanReachAndAClip) {
  Game14Content content = load();
  ASSERT_TRUE(content.objectsTemplate);
  std::set<std::string> clips;
  for (auto& clip : content.Clips) {
    ASSERT_TRUE(clip);
    clips.insert(clip->name());
  }
  ASSERT_EQ(content.objectsTemplate->children.size(), 6u);
  std::set<int> counts;
  for (auto& picture : content.objectsTemplate->children) {
    SCOPED_TRACE(picture->name());
    const auto count = MouseIcecreamGame::countOf(picture->name());
    // countOf can come back without a value for a name it cannot read, so this must hold before
    // the count is dereferenced.
    ASSERT_TRUE(count);
    EXPECT_GE(*count, 1);
    EXPECT_LE(*count, Game14Content::SCOOPS);
    counts.insert(*count);
    EXPECT_TRUE(clips.count(MouseIcecreamGame::clipOf(picture->name())));
    int things = 0;
    // Each direct child whose name starts with Thing adds 1 and any other child adds 0, so two
    // things and a background give 2.
    for (int i = 0; i < picture->transform().childCount(); ++i)
      things += picture->transform().child(i).sceneObject().name().starts_with("Thing");
    EXPECT_EQ(things, *count) << "the picture shows as many things as it names";
  }
  // Six pictures share four counts, so some repeat. The set drops the repeats and shows that each
  // number from 1 to 4 is asked for by at least one picture.
  EXPECT_EQ(counts, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(Game14Scene, TheIceCreamStacksUpToFourScoopsOfFiveColoursEachTakenAtItsOutline) {
  Game14Content content = load();
  ASSERT_TRUE(content.globe);
  // One state more than there are scoops is needed, because state 0 is the empty cone and state 4
  // the full stack.
  ASSERT_EQ(content.globe->children.size(), static_cast<size_t>(Game14Content::SCOOPS + 1));
  for (int s = 0; s <= Game14Content::SCOOPS; ++s) {
    auto& state = content.globe->children[static_cast<size_t>(s)]->transform();
    // State s must have exactly s children. The loop below indexes them, so a wrong number stops
    // the test here.
    ASSERT_EQ(state.childCount(), s);
    for (int k = 0; k < s; ++k) {
      auto& scoop = state.child(k).sceneObject();
      auto* colors = scoop.getComponent<ObjectSequence>();
      ASSERT_TRUE(colors);
      EXPECT_EQ(colors->children.size(), static_cast<size_t>(Game14Content::COLORS));
      EXPECT_TRUE(scoop.getComponent<platform::PolygonCollider2D>());
      // The bottom scoop has nothing to be compared with, so the check starts at the second. Child
      // order is stacking order, each scoop higher than the one before.
      if (k > 0) {
        EXPECT_GT(scoop.transform().position().y, state.child(k - 1).position().y) << "bottom first";
      }
    }
  }
  for (auto* piece : {content.cornet.get(), content.checkButton.get(), content.relistenButton.get()})
    EXPECT_TRUE(piece->getComponent<platform::Collider2D>()) << piece->name();
  EXPECT_EQ(content.mouseMouth->children.size(), 3u);
  EXPECT_EQ(content.lifeHUD->hearts.size(), 3u);
  EXPECT_EQ(content.toAsk, 3);
}

TEST_F(Game14Scene, EverythingTheGameDrawsLiesOnScreenUnderTheCurtain) {
  load();
  expectUnderTheCurtain(platform::findObjectsOfType<platform::Renderer>(), true);
}
