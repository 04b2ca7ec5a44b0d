/*
 * Loads the content of the seventh game's scene and checks that pictures, letters, circles and
 * sound clips match by name and by index. A picture's name and index go through answerOf() to give
 * the letters it asks for, and lettersOf() must hold that answer on each circle. The second test
 * checks how a circle is put together, the third the objects around the game. Several checks index
 * one list with a position from another, so the sizes are asserted first.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "platform/text/Unicode.h"
#include "platform/text/Utf8.h"
#include "scenes/Game7Content.h"
#include "scenes/Scenes.h"
#include "src/gamekit/ObjectResetter.h"
#include "tests/scenes/ContentSceneTest.h"

using Games::Game7::MipoImageLetterGame;
using platform::SceneObject;
using scenes::Game7Content;
using VyrUtils::Visual::ObjectSequence;

namespace {

class Game7Scene : public ContentSceneTest<Game7Content> {};

std::vector<std::string> names(const ObjectSequence& sequence) {
  std::vector<std::string> out;
  for (auto& child : sequence.children) out.push_back(child->name());
  return out;
}

}  // namespace

TEST_F(Game7Scene, EveryPictureHasItsAnswerOnEveryCircleAndItsSpokenName) {
  Game7Content content = load();
  ASSERT_TRUE(content.imageTemplate);
  EXPECT_TRUE(content.imageTemplate->sceneObject().isPrototype());
  const std::vector<std::string> pictures = names(*content.imageTemplate);
  // Stops the test on any other count, as the loop below reads indexes 0 to 34 and picks out four
  // of them by number.
  ASSERT_EQ(pictures.size(), 35u);
  ASSERT_EQ(content.answerCircle.size(), static_cast<size_t>(Game7Content::CIRCLES));
  int commaBelowS = 0;
  for (int i = 0; i < 35; ++i) {
    const std::string& word = pictures[static_cast<size_t>(i)];
    SCOPED_TRACE(word);
    const std::string answer = MipoImageLetterGame::answerOf(word, i);
    // These four pictures ask for two letters and the rest for one, so reordering the pictures
    // means changing these indexes as well.
    const bool twoLetters = i == 15 || i == 31 || i == 32 || i == 34;
    // Counts code points, not bytes: Ș takes two bytes in UTF-8 but decodes to one character, so
    // it passes as a single letter.
    EXPECT_EQ(platform::text::decodeUtf8(answer).size(), twoLetters ? 2u : 1u);
    if (!twoLetters) {
      const char32_t initial = platform::text::decodeUtf8(word).front();
      EXPECT_EQ(platform::text::toUpper(initial), initial) << "written with its capital";
    }
    // Adds 1 for a match and 0 otherwise. The S with a cedilla looks alike but is another
    // character, so a word spelt with it would leave the count at 0.
    commaBelowS += answer == "Ș";
    for (auto& circle : content.answerCircle)
      EXPECT_THAT(names(*MipoImageLetterGame::lettersOf(*circle)), testing::Contains(answer)) << circle->name();
  }
  EXPECT_EQ(commaBelowS, 1) << "one word begins with Ș";
  // An equal size makes Clips[i] valid for each picture index below; the clip's name then proves
  // that the order agrees as well.
  ASSERT_EQ(content.Clips.size(), pictures.size());
  for (size_t i = 0; i < pictures.size(); ++i) {
    ASSERT_TRUE(content.Clips[i]) << pictures[i];
    EXPECT_EQ(content.Clips[i]->name(), pictures[i]) << "each clip named as its picture";
  }
  const std::vector<std::string> letters = names(*MipoImageLetterGame::lettersOf(*content.answerCircle.front()));
  // The loop above looks for this answer among the letters; here it must not be the last of them,
  // so its index plus one is still a letter.
  EXPECT_NE(letters.back(), MipoImageLetterGame::answerOf(pictures[31], 31)) << "a letter follows picture 31's answer";
}

TEST_F(Game7Scene, CirclesCarryTheSameColoursAndLettersAColliderAndAResetter) {
  Game7Content content = load();
  const auto& first = *content.answerCircle.front();
  ASSERT_TRUE(MipoImageLetterGame::colourOf(first));
  // A pointer comparison: the colour list has to be the sequence that getComponent finds on the
  // circle itself. The letters are a second sequence and sit on another object, which keeps the
  // two apart.
  EXPECT_EQ(MipoImageLetterGame::colourOf(first), first.getComponent<ObjectSequence>()) << "colour on the circle";
  EXPECT_EQ(MipoImageLetterGame::colourOf(first)->children.size(), 5u);
  for (auto& circle : content.answerCircle) {
    SCOPED_TRACE(circle->name());
    EXPECT_EQ(names(*MipoImageLetterGame::colourOf(*circle)), names(*MipoImageLetterGame::colourOf(first)));
    EXPECT_EQ(names(*MipoImageLetterGame::lettersOf(*circle)), names(*MipoImageLetterGame::lettersOf(first)));
    EXPECT_NE(&MipoImageLetterGame::lettersOf(*circle)->sceneObject(), circle.get()) << "letters on a child";
    EXPECT_TRUE(circle->getComponent<platform::Collider2D>());
    EXPECT_TRUE(circle->getComponent<VyrUtils::GameUtil::ObjectResetter>());
    // The circle has to start strictly above DROP_Y, otherwise moving to that height would not be
    // a fall.
    EXPECT_GT(circle->transform().position().y, MipoImageLetterGame::DROP_Y) << "room to drop";
  }
}

TEST_F(Game7Scene, TheMascotButtonLivesStarsAndMoviesAreThere) {
  Game7Content content = load();
  ASSERT_TRUE(content.mipo);
  EXPECT_THAT(names(*content.mipo), testing::ElementsAre("Neutral", "Happy", "Sad"));
  ASSERT_TRUE(content.spawnPosition);
  ASSERT_TRUE(content.relistenButton);
  EXPECT_TRUE(content.relistenButton->getComponent<platform::Collider2D>());
  ASSERT_TRUE(content.lifeHUD);
  EXPECT_EQ(content.lifeHUD->hearts.size(), static_cast<size_t>(Game7Content::LIVES));
  ASSERT_TRUE(content.starsFX);
  EXPECT_TRUE(content.starsFX->sceneObject().isPrototype());
  ASSERT_TRUE(content.goodFXClip);
  ASSERT_TRUE(content.badFXClip);
  EXPECT_EQ(content.toAsk, 5);
  expectMovies(7);
  auto drawn = platform::findObjectsOfType<platform::Renderer>();
  // Adds the template's own renderers to those found in the scene, inactive ones included, so that
  // the pictures are held to the same curtain check.
  for (auto* r : content.imageTemplate->sceneObject().getComponentsInChildren<platform::Renderer>(true))
    drawn.push_back(r);
  expectUnderTheCurtain(drawn, false);
}
