/*
 * Loads the subtraction game's scene and checks that it holds enough pieces for whatever its
 * number ranges allow. Each test calls load() for its own Game10Content and inspects the fields
 * without playing a round. Limits are mostly taken from the generator, the keyboard and the game's
 * constants, so a change of range or lives that the scene does not follow makes a test fail.
 * Pointers are asserted before they are used, while independent facts use EXPECT so that one run
 * reports several of them.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayer.h"
#include "platform/testing/EngineTest.h"
#include "scenes/Game10Content.h"
#include "scenes/Game8Content.h"
#include "scenes/Scenes.h"
#include "src/events/MouseEventSystem.h"
#include "tests/scenes/ContentSceneTest.h"

using platform::SceneObject;
using scenes::CrayonPieces;
using scenes::Game10Content;

namespace {

// The asset folder is fixed at build time through a macro, so the movie files are looked up on
// disk wherever the tests are run from.
const std::filesystem::path ASSETS{WORKBOOK_ASSETS_DIR};

class Game10Scene : public ContentSceneTest<Game10Content> {};

}  // namespace

TEST_F(Game10Scene, RowsAndKeysCoverEverySubtractionTheGeneratorCanGive) {
  Game10Content content = load();
  ASSERT_TRUE(content.simpleCalc);
  const auto& generator = *content.simpleCalc;
  EXPECT_TRUE(generator.useSubstraction);
  EXPECT_FALSE(generator.useAddition || generator.useMultiplication || generator.useDivision);
  EXPECT_EQ(generator.firstTermRange.nrMin, 3);
  EXPECT_EQ(generator.firstTermRange.nrMax, 9);
  EXPECT_EQ(generator.secondTermRange.nrMin, 1);
  EXPECT_EQ(generator.secondTermRange.nrMax, 3);
  EXPECT_EQ(generator.resultRange.nrMin, 1);
  EXPECT_EQ(generator.resultRange.nrMax, 8);
  // Each row needs one crayon per unit of its largest number, so a first term of 9 needs at least
  // nine crayons.
  EXPECT_GE(static_cast<int>(content.firstCrayonsArray.size()), generator.firstTermRange.nrMax);
  // Two limits hold for the result, and the smaller one counts: the range allows 8, and the
  // largest first term less the smallest second term is 9 - 1 = 8, so eight crayons are enough.
  EXPECT_GE(static_cast<int>(content.resultCrayonsArray.size()),
            std::min(generator.resultRange.nrMax, generator.firstTermRange.nrMax - generator.secondTermRange.nrMin));
  EXPECT_TRUE(platform::Templates::isRegistered(content.line.name)) << "the line that crosses out a crayon";

  // The keys stand for 1 to 9 in order, so every result has its key.
  ASSERT_TRUE(content.keyboard);
  // A largest result of 8 needs at least eight keys. Extra keys are allowed, but the loop holds
  // them to the same naming, where index 0 is Key1.
  ASSERT_GE(static_cast<int>(content.keyboard->numberKeys.size()), generator.resultRange.nrMax);
  for (size_t i = 0; i < content.keyboard->numberKeys.size(); ++i) {
    const auto& key = content.keyboard->numberKeys[i];
    EXPECT_EQ(key->name(), "Key" + std::to_string(i + 1));
    EXPECT_TRUE(key->getComponent<platform::Collider2D>());
  }
  ASSERT_TRUE(content.keyboard->DeleteKey);
  EXPECT_TRUE(content.keyboard->DeleteKey->getComponent<platform::Collider2D>());
  ASSERT_TRUE(content.checkButton);
  EXPECT_TRUE(content.checkButton->getComponent<platform::Collider2D>());
  EXPECT_FALSE(content.checkButton->getComponent<events::MouseEventSystem>()) << "the game gives it its events";
}

TEST_F(Game10Scene, EveryCrayonHasTheSameLooksAndThereAreEnoughForEveryQuestion) {
  Game10Content content = load();
  ASSERT_FALSE(content.firstCrayonsArray.empty());
  // The first crayon serves as the reference for all the others in both rows, so the rows must not
  // be empty before front() is called.
  const auto looks = childNames(*content.firstCrayonsArray.front());
  // With three questions there must be at least three looks, so that no look has to be used twice.
  EXPECT_GE(static_cast<int>(looks.size()), content.toAsk);
  EXPECT_EQ(content.toAsk, 3);
  for (const auto* row : {&content.firstCrayonsArray, &content.resultCrayonsArray})
    for (const auto& crayon : *row) {
      ASSERT_TRUE(crayon);
      EXPECT_EQ(childNames(*crayon), looks) << crayon->sceneObject().name();
      // Left of the keypad and on the screen.
      const auto at = crayon->transform().position();
      // The crayon must keep more than one unit of distance from the keypad's centre, and its own
      // centre must stay right of x = -8.5.
      EXPECT_LT(at.x, content.keyboard->transform().position().x - 1);
      EXPECT_GT(at.x, -8.5f);
      EXPECT_LT(at.y, 3.0f) << "under the sum";
    }
}

TEST_F(Game10Scene, NumberDisplaysShowEveryDigit) {
  Game10Content content = load();
  for (const auto* display : {&content.firstTerm, &content.secondTerm, &content.resultTerm}) {
    ASSERT_TRUE(*display);
    // One digit place is enough because the terms go up to 9 and the result up to 8. Its ten
    // children cover the digits 0 to 9.
    ASSERT_EQ((*display)->numbers.size(), 1u);
    EXPECT_EQ((*display)->numbers[0]->children.size(), 10u);
  }
  ASSERT_TRUE(content.blinker);
  EXPECT_EQ(content.blinker->transform().position(), content.resultTerm->transform().position())
      << "the blinker marks the answer's place";
}

TEST_F(Game10Scene, ClipsLivesStarsAndMoviesAreThere) {
  Game10Content content = load();
  ASSERT_TRUE(content.goodFXClip);
  ASSERT_TRUE(content.badFXClip);
  EXPECT_GT(content.goodFXClip->length(), 0.2);
  EXPECT_GT(content.badFXClip->length(), 0.2);
  ASSERT_TRUE(content.lifeHUD);
  // Comparing with the constant ties the hearts to the game's lives, so changing one without the
  // other fails here.
  EXPECT_EQ(content.lifeHUD->hearts.size(), static_cast<size_t>(CrayonPieces::LIVES));
  ASSERT_TRUE(content.starsFX);
  EXPECT_TRUE(content.starsFX->sceneObject().isPrototype());
  // The size limit catches an empty or cut-off movie file, which a mere check for existence would
  // let through.
  for (const char* movie : {"c4i10.mp4", "c4o10g.mp4", "c4o10b.mp4"})
    EXPECT_GT(std::filesystem::file_size(ASSETS / "StreamingAssets" / movie), 1000u) << movie;
}

TEST_F(Game10Scene, EverythingTheGameDrawsLiesUnderTheCurtain) {
  Game10Content content = load();
  auto drawn = platform::findObjectsOfType<platform::Renderer>();
  // The crossing-out line and the stars are kept as templates, so their renderers are added to
  // those found in the scene and the layer check covers them too.
  for (auto* r :
       platform::Templates::get().prototype(content.line.name).getComponentsInChildren<platform::Renderer>(true))
    drawn.push_back(r);
  for (auto* r : content.starsFX->sceneObject().getComponentsInChildren<platform::Renderer>(true)) drawn.push_back(r);
  ASSERT_FALSE(drawn.empty());
  const int curtain = platform::SortingLayer::indexOf("foreground9");
  // A missing curtain layer has to stop the test here. A negative index would otherwise make each
  // renderer below fail and hide the real cause.
  ASSERT_GE(curtain, 0);
  for (auto* r : drawn) {
    const int layer = platform::SortingLayer::indexOf(r->sortingLayerName());
    EXPECT_GE(layer, 0) << r->sceneObject().name() << " draws on the unknown layer " << r->sortingLayerName();
    // The comparison is strict: a renderer on the curtain's own layer fails as well, since the
    // layer alone would not put it underneath.
    EXPECT_LT(layer, curtain) << r->sceneObject().name() << " on " << r->sortingLayerName();
  }
}
