/*
 * Changes a renderer's sorting layer from outside and checks that a companion component puts it
 * back on the next frame. One shared routine drives both enforcers: RendererLayer with a sprite
 * and a text, LineRendererLayer with a line. An empty layer name switches the enforcement off, and
 * a missing renderer is reported once.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Console.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/testing/EngineTest.h"
#include "src/visual/LineRendererLayer.h"
#include "src/visual/RendererLayer.h"

using platform::LogType;
using platform::Renderer;
using VyrUtils::Visual::LineRendererLayer;
using VyrUtils::Visual::RendererLayer;

namespace {

class RendererLayerTest : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::SortingLayer::setLayers({"Back", "Front"});
  }

  // The enforcer keeps `r` on "Front" against a change made between frames.
  template <class Enforcer>
  void expectKept(Renderer& r) {
    auto& keeper = r.sceneObject().addComponent<Enforcer>();
    keeper.sortingLayer = "Front";
    step();
    EXPECT_EQ(r.sortingLayerName(), "Front");
    // Simulates other code moving the renderer; the enforcer must check on each frame and not just
    // at its start.
    r.setSortingLayerName("Back");
    step();
    EXPECT_EQ(r.sortingLayerName(), "Front") << "put back in the next frame";

    // The keeper stays attached, so only its empty name can explain why the renderer remains on
    // Back.
    keeper.sortingLayer = "";
    r.setSortingLayerName("Back");
    step(3);
    EXPECT_EQ(r.sortingLayerName(), "Back") << "an empty layer name leaves the renderer alone";
  }
};

TEST_F(RendererLayerTest, RendererLayerKeepsAnyRendererOnItsLayer) {
  expectKept<RendererLayer>(object("Sprite").addComponent<platform::SpriteRenderer>());
  expectKept<RendererLayer>(object("Label").addComponent<platform::TextMesh>());
}

TEST_F(RendererLayerTest, LineRendererLayerKeepsTheLineOnItsLayer) {
  expectKept<LineRendererLayer>(object("Line").addComponent<platform::LineRenderer>());
}

TEST_F(RendererLayerTest, WithoutTheirRendererTheyReportOnceAndDoNothing) {
  object("Empty").addComponent<RendererLayer>().sortingLayer = "Front";
  // A sprite is no line.
  auto& sprite = object("Sprite").addComponent<platform::SpriteRenderer>();
  sprite.sceneObject().addComponent<LineRendererLayer>().sortingLayer = "Front";
  // Five frames but two errors, one per enforcer, so the report is not repeated on each frame.
  step(5);
  EXPECT_EQ(messages(LogType::ERROR).size(), 2u);
  EXPECT_EQ(sprite.sortingLayerName(), "Default");
}

}  // namespace
