/*
 * Checks the letter game's ten papers, the letters lying on them and the clip that speaks each
 * letter. Papers, letter sequences and found pictures are parallel lists, so index i must mean the
 * same paper in all three. Clips are found by name instead, through the lower case of the letter's
 * own name.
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
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "platform/text/Unicode.h"
#include "scenes/Game15Content.h"
#include "scenes/Scenes.h"
#include "tests/scenes/ContentSceneTest.h"

using platform::SceneObject;
using scenes::Game15Content;

namespace {

class Game15Scene : public ContentSceneTest<Game15Content> {};

}  // namespace

TEST_F(Game15Scene, TenClickablePapersEachWithTheSameTenLettersAndAFoundPicture) {
  Game15Content content = load();
  ASSERT_EQ(content.papers.size(), 10u);
  ASSERT_EQ(content.letters.size(), 10u);
  ASSERT_EQ(content.paperSprites.size(), 10u);
  const std::vector<std::string> capitals{"A", "Ă", "B", "C", "E", "Î", "M", "O", "Ș", "T"};
  for (size_t i = 0; i < content.papers.size(); ++i) {
    SCOPED_TRACE(i);
    auto& paper = *content.papers[i];
    EXPECT_TRUE(paper.getComponent<platform::Collider2D>());
    ASSERT_TRUE(paper.getComponent<platform::SpriteRenderer>());
    // The picture for a found paper must differ from the one it starts with, or finding it would
    // change nothing on screen.
    EXPECT_NE(paper.getComponent<platform::SpriteRenderer>()->sprite(), content.paperSprites[i]);
    EXPECT_EQ(&content.letters[i]->transform().parent()->sceneObject(), &paper) << "the letters lie on their paper";
    std::vector<std::string> names;
    for (auto& letter : content.letters[i]->children) names.push_back(letter->name());
    // The whole lists are compared, so order counts as well as content: a given index must mean
    // the same letter on every paper.
    EXPECT_EQ(names, capitals);
  }
}

TEST_F(Game15Scene, EveryLetterHasAClipNamedByItsLowerCase) {
  Game15Content content = load();
  std::set<std::string> clips;
  for (auto& clip : content.LetterClips) {
    ASSERT_TRUE(clip);
    clips.insert(clip->name());
  }
  // The first paper is enough, since the test above holds all ten to the same letters. The lower
  // case has to cope with letters outside ASCII, such as Ă becoming ă, which a byte-wise
  // conversion would miss.
  for (auto& letter : content.letters[0]->children)
    EXPECT_TRUE(clips.count(platform::text::toLower(letter->name()))) << letter->name();
  EXPECT_TRUE(clips.count("ș")) << "with comma below";
  EXPECT_TRUE(content.badFXClip);
  EXPECT_TRUE(content.starsFX);
  EXPECT_TRUE(content.relistenButton->getComponent<platform::Collider2D>());
  EXPECT_EQ(content.mouseMouth->children.size(), 3u);
  EXPECT_EQ(content.lifeHUD->hearts.size(), 3u);
  // Ten questions match the ten papers and the ten letters.
  EXPECT_EQ(content.toAsk, 10);
}

TEST_F(Game15Scene, EverythingTheGameDrawsLiesOnScreenUnderTheCurtain) {
  load();
  expectUnderTheCurtain(platform::findObjectsOfType<platform::Renderer>(), true);
}
