#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/SceneManager.h"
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
};
