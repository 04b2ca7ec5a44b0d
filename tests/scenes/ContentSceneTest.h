#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayer.h"
#include "platform/testing/EngineTest.h"
#include "scenes/Scenes.h"
#include "src/visual/ObjectSequence.h"

// A game's scene as the app builds it, loaded for a look at what its builder made.
template <class Content>
class ContentSceneTest : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::AudioClip::setResourcesPath(std::filesystem::path(WORKBOOK_ASSETS_DIR) / "Resources");
    scenes::registerAll();
  }
  // The builder's result of a real load of the scene, one frame on.
  Content load() {
    Content content;
    platform::SceneManager::registerScene(Content::SCENE, [&] { content = Content::build(); });
    EXPECT_TRUE(engine().scenes().loadScene(Content::SCENE));
    step();
    return content;
  }
  static std::vector<std::string> childNames(const VyrUtils::Visual::ObjectSequence& sequence) {
    std::vector<std::string> names;
    for (auto& child : sequence.children) names.push_back(child->name());
    return names;
  }

  // Each of `drawn` on a known layer under the curtain, and where `onScreen` also inside the view.
  static void expectUnderTheCurtain(const std::vector<platform::Renderer*>& drawn, bool onScreen) {
    ASSERT_FALSE(drawn.empty());
    const int curtain = platform::SortingLayer::indexOf("foreground9");
    ASSERT_GE(curtain, 0);
    for (auto* r : drawn) {
      const int layer = platform::SortingLayer::indexOf(r->sortingLayerName());
      EXPECT_GE(layer, 0) << r->sceneObject().name() << " draws on the unknown layer " << r->sortingLayerName();
      EXPECT_LT(layer, curtain) << r->sceneObject().name() << " on " << r->sortingLayerName();
      if (!onScreen) continue;
      const auto at = r->transform().position();
      EXPECT_LT(std::abs(at.x), 8.8f) << r->sceneObject().name();
      EXPECT_LT(std::abs(at.y), 5.0f) << r->sceneObject().name();
    }
  }
  // The game's intro and its won and lost outros, made at build time.
  static void expectMovies(int game) {
    const auto movies = std::filesystem::path(WORKBOOK_ASSETS_DIR) / "StreamingAssets";
    const std::string n = std::to_string(game);
    for (const std::string& movie : {"c4i" + n + ".mp4", "c4o" + n + "g.mp4", "c4o" + n + "b.mp4"})
      EXPECT_GT(std::filesystem::file_size(movies / movie), 1000u) << movie;
  }

  // The two answer sounds, `lives` hearts, the stars prototype and game `game`'s intro and outro
  // movies.
  static void expectSoundsLivesStarsAndMovies(const Content& content, size_t lives, int game) {
    ASSERT_TRUE(content.goodFXClip);
    ASSERT_TRUE(content.badFXClip);
    EXPECT_GT(content.goodFXClip->length(), 0.2);
    EXPECT_GT(content.badFXClip->length(), 0.2);
    ASSERT_TRUE(content.lifeHUD);
    EXPECT_EQ(content.lifeHUD->hearts.size(), lives);
    ASSERT_TRUE(content.starsFX);
    EXPECT_TRUE(content.starsFX->sceneObject().isPrototype());
    expectMovies(game);
  }

  // Everything the loaded scene draws, its stars and the copies of `templates` lie on known layers
  // under the curtain.
  static void expectDrawnUnderTheCurtain(const Content& content, const std::vector<std::string>& templates = {}) {
    ASSERT_TRUE(content.starsFX);
    auto drawn = platform::findObjectsOfType<platform::Renderer>();
    for (auto* r : content.starsFX->sceneObject().template getComponentsInChildren<platform::Renderer>(true))
      drawn.push_back(r);
    for (const auto& name : templates)
      for (auto* r : platform::Templates::get().prototype(name).getComponentsInChildren<platform::Renderer>(true))
        drawn.push_back(r);
    expectUnderTheCurtain(drawn, false);
  }
};
