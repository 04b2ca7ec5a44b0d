/*
 * Checks the dinosaur game's scene: marks of distinct colours in the same kinds as the dinosaur,
 * room for ten of them, and a button for each count. Kinds are matched by position, so the mark
 * template and the dinosaur must list their children alike. The buttons' numbers come from their
 * names, which makes those names part of the game's data. The remaining tests cover clips, lives,
 * movies and the drawing layers.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "scenes/Game1Content.h"
#include "scenes/Scenes.h"
#include "tests/scenes/ContentSceneTest.h"

using platform::SceneObject;
using scenes::Game1Content;

namespace {

class Game1Scene : public ContentSceneTest<Game1Content> {};

}  // namespace

TEST_F(Game1Scene, MarksComeInTheSameKindsAndOrderAsTheDinosaur) {
  Game1Content content = load();
  ASSERT_TRUE(content.dino);
  ASSERT_TRUE(content.markTemplate);
  EXPECT_EQ(content.dino->children.size(), static_cast<size_t>(Game1Content::KINDS));
  // Equal names in the two sequences let one index pick the same kind in both.
  EXPECT_EQ(childNames(*content.markTemplate), childNames(*content.dino));
  EXPECT_GE(content.toAsk, 1);
  EXPECT_LE(content.toAsk, Game1Content::KINDS) << "one dinosaur kind per question";
  // The kind a mark shows is the colour its sprite shares with nothing of another kind.
  std::set<std::tuple<int, int, int>> colours;
  for (auto& child : content.markTemplate->children) {
    auto* r = child->getComponent<platform::SpriteRenderer>();
    ASSERT_TRUE(r && r->sprite()) << child->name();
    const auto& texture = *r->sprite()->texture();
    const platform::Rect rect = r->sprite()->rect();
    // Aims at the centre of the sprite's own rectangle, which may be just a part of a larger
    // texture. A 32 by 32 sprite at (64, 0) gives x = 80 and y = 16.
    const int x = static_cast<int>(rect.x + rect.width / 2), y = static_cast<int>(rect.y + rect.height / 2);
    // Pixels are stored row after row, so with a texture 256 wide that point is at 16 * 256 + 80 =
    // 4176.
    auto c = texture.pixels()[static_cast<size_t>(y * texture.width() + x)];
    colours.insert({c.r, c.g, c.b});
  }
  // The set drops repeated colours, so two kinds sharing one would make it smaller than the number
  // of marks.
  EXPECT_EQ(colours.size(), content.markTemplate->children.size());
}

TEST_F(Game1Scene, TenMarksFitWithoutTouchingAndClearOfTheButtons) {
  Game1Content content = load();
  ASSERT_GE(content.markPositions.size(), 10u);
  for (size_t i = 0; i < content.markPositions.size(); ++i) {
    EXPECT_GT(content.markPositions[i].y, -3.0f) << "above the button row";
    // Starting at i + 1 compares each pair once and keeps a position from being measured against
    // itself.
    for (size_t j = i + 1; j < content.markPositions.size(); ++j)
      EXPECT_GT((content.markPositions[i] - content.markPositions[j]).length(), 1.0f) << i << " " << j;
  }
}

TEST_F(Game1Scene, EveryCountHasAClickableButtonNamedByItsNumber) {
  Game1Content content = load();
  std::set<int> numbers;
  for (auto& button : content.buttons) {
    ASSERT_TRUE(button);
    const std::string& name = button->name();
    // The number starts at the first digit of the name, so a button called Button10 gives 10. The
    // assertion below is needed because substr throws when no digit was found.
    size_t digits = name.find_first_of("0123456789");
    ASSERT_NE(digits, std::string::npos) << name;
    numbers.insert(std::stoi(name.substr(digits)));
    EXPECT_TRUE(button->getComponent<platform::Collider2D>()) << name;
  }
  // Only 8, 9 and 10 are required. Buttons with other numbers may exist as well.
  for (int count : {8, 9, 10}) EXPECT_TRUE(numbers.count(count)) << count;
}

TEST_F(Game1Scene, ClipsLivesStarsAndMoviesAreThere) {
  Game1Content content = load();
  ASSERT_TRUE(content.goodFXClip);
  ASSERT_TRUE(content.badFXClip);
  EXPECT_GT(content.goodFXClip->length(), 0.2);
  EXPECT_GT(content.badFXClip->length(), 0.2);
  ASSERT_TRUE(content.lifeHUD);
  EXPECT_EQ(content.lifeHUD->hearts.size(), static_cast<size_t>(Game1Content::LIVES));
  ASSERT_TRUE(content.starsFX);
  EXPECT_TRUE(content.starsFX->sceneObject().isPrototype());
  expectMovies(1);
}

TEST_F(Game1Scene, EverythingTheGameDrawsLiesUnderTheCurtainAndTheLoadingScreen) {
  Game1Content content = load();
  ASSERT_TRUE(content.starsFX);
  auto drawn = platform::findObjectsOfType<platform::Renderer>();
  // The stars are a prototype, so their renderers are added by hand to those found in the scene
  // before the layers are checked.
  for (auto* r : content.starsFX->sceneObject().getComponentsInChildren<platform::Renderer>(true)) drawn.push_back(r);
  expectUnderTheCurtain(drawn, false);
}
