/*
 * Checks the flower game's scene: six flowers with clickable looks, six shapes matched by clips,
 * and the bee that flies between them. The looks and shapes are fetched through the game's own
 * LookSequence and ShapeSequence, so the tests see a flower's hierarchy the way these functions
 * do. Shapes and clips are held to one list of names in one order.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Renderer.h"
#include "platform/testing/EngineTest.h"
#include "scenes/Game17Content.h"
#include "scenes/Scenes.h"
#include "tests/scenes/ContentSceneTest.h"

using Games::Game17::FlowerBeeShapeGame;
using scenes::Game17Content;

namespace {

class Game17Scene : public ContentSceneTest<Game17Content> {};

}  // namespace

TEST_F(Game17Scene, SixFlowersWithClickableLooksAndTheSixShapesEachNamedByAClip) {
  Game17Content content = load();
  ASSERT_EQ(content.Flowers.size(), 6u);
  const std::vector<std::string> names{"cerc", "pătrat", "triunghi", "stea", "inimă", "dreptunghi"};
  for (auto& flower : content.Flowers) {
    SCOPED_TRACE(flower->name());
    auto* looks = FlowerBeeShapeGame::LookSequence(*flower);
    auto* shapes = FlowerBeeShapeGame::ShapeSequence(*flower);
    ASSERT_TRUE(looks && shapes);
    EXPECT_EQ(looks->sceneObject().parent(), flower.get()) << "the looks' sequence is a direct child";
    // Position matters as well as parentage: the looks' sequence has to be child 0 of the flower,
    // so adding an object in front of it breaks this.
    EXPECT_EQ(&flower->transform().child(0).sceneObject(), &looks->sceneObject()) << "and the first";
    ASSERT_EQ(looks->children.size(), static_cast<size_t>(Game17Content::LOOKS));
    for (auto& look : looks->children) {
      EXPECT_EQ(look->parent(), &looks->sceneObject());
      // Each look has its own collider, so the flower can be clicked whichever look is showing.
      EXPECT_TRUE(look->getComponent<platform::Collider2D>()) << look->name();
    }
    std::vector<std::string> shapeNames;
    for (auto& s : shapes->children) shapeNames.push_back(s->name());
    EXPECT_EQ(shapeNames, names);
  }
  std::vector<std::string> clips;
  for (auto& c : content.Clips) clips.push_back(c->name());
  // Order counts here too. Because shapes and clips equal the same list, a shape and its clip
  // share an index, for example triunghi at 2 in both.
  EXPECT_EQ(clips, names);
}

TEST_F(Game17Scene, ABeeFacingLeftItsPaceARelistenButtonLivesAndMovies) {
  Game17Content content = load();
  ASSERT_TRUE(content.Bee);
  auto* head = content.Bee->transform().find("Head");
  auto* sting = content.Bee->transform().find("Sting");
  ASSERT_TRUE(head && sting);
  // Both positions are local to the bee, so a smaller x means further left only while the bee is
  // not mirrored. The scale of 1 checked next makes sure of that.
  EXPECT_LT(head->localPosition().x, sting->localPosition().x) << "the head leads when flying left";
  EXPECT_EQ(content.Bee->transform().localScale().x, 1);
  EXPECT_EQ(content.distance, 1);
  // 0.3 has no exact binary form, so the comparison allows for float rounding.
  EXPECT_FLOAT_EQ(content.time, 0.3f);
  ASSERT_TRUE(content.relisteButton);
  EXPECT_TRUE(content.relisteButton->getComponent<platform::Collider2D>());
  ASSERT_TRUE(content.goodFXClip && content.badFXClip);
  EXPECT_GT(content.goodFXClip->length(), 0.2);
  ASSERT_TRUE(content.lifeHUD);
  EXPECT_EQ(content.lifeHUD->hearts.size(), 3u);
  EXPECT_EQ(content.toAsk, 5);
  expectMovies(17);
}

TEST_F(Game17Scene, EverythingTheGameDrawsLiesOnScreenUnderTheCurtain) {
  load();
  expectUnderTheCurtain(platform::findObjectsOfType<platform::Renderer>(), true);
}
