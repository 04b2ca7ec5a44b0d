#include <gtest/gtest.h>

#include "platform/core/Statics.h"
#include "platform/render/RenderService.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using DrawOrder = platform::testing::EngineTest;

namespace {
std::vector<std::string> names(const std::vector<Renderer*>& list) {
  std::vector<std::string> out;
  for (auto* r : list) out.push_back(r->sceneObject().name());
  return out;
}
}  // namespace

TEST_F(DrawOrder, LayerThenOrderThenCreation) {
  SortingLayer::setLayers({"Background", "Foreground"});
  struct Placed {
    const char* name;
    const char* layer;
    int order;
  } placed[] = {
      {"fg0", "Foreground", 0}, {"def5", "Default", 5},    {"bg9", "Background", 9},
      {"def-1", "Default", -1}, {"bg9b", "Background", 9}, {"fg-3", "Foreground", -3},
  };
  for (auto& s : placed) {
    auto& r = object(s.name).addComponent<SpriteRenderer>();
    r.setSortingLayerName(s.layer);
    r.setSortingOrder(s.order);
  }
  auto list = RenderService::current().drawList();
  EXPECT_EQ(names(list), (std::vector<std::string>{"def-1", "def5", "bg9", "bg9b", "fg-3", "fg0"}));
}

TEST_F(DrawOrder, SkipsInactiveDisabledAndDestroyed) {
  auto& a = object("a").addComponent<SpriteRenderer>();
  auto& b = object("b").addComponent<SpriteRenderer>();
  auto& c = object("c").addComponent<SpriteRenderer>();
  auto& d = object("d").addComponent<SpriteRenderer>();
  b.setEnabled(false);
  c.sceneObject().setActive(false);
  destroy(d.sceneObject());
  step();
  EXPECT_EQ(names(RenderService::current().drawList()), std::vector<std::string>{"a"});
  b.setEnabled(true);
  c.sceneObject().setActive(true);
  EXPECT_EQ(names(RenderService::current().drawList()), (std::vector<std::string>{"a", "b", "c"}));
  (void)a;
}

TEST_F(DrawOrder, UnknownLayerWarnsAndSortsAsDefault) {
  SortingLayer::add("Top");
  auto& top = object("top").addComponent<SpriteRenderer>();
  top.setSortingLayerName("Top");
  auto& lost = object("lost").addComponent<SpriteRenderer>();
  lost.setSortingLayerName("Nowhere");
  EXPECT_TRUE(logged(LogType::WARNING, "Nowhere"));
  EXPECT_EQ(lost.sortingLayerName(), "Nowhere");
  EXPECT_EQ(names(RenderService::current().drawList()), (std::vector<std::string>{"lost", "top"}));
}

TEST(SortingLayerList, DefaultFirstAndNoDuplicates) {
  platform::Statics::resetAll();
  SortingLayer::add("A");
  SortingLayer::add("B");
  SortingLayer::add("A");
  EXPECT_EQ(SortingLayer::layers(), (std::vector<std::string>{"Default", "A", "B"}));
  EXPECT_EQ(SortingLayer::indexOf("B"), 2);
  EXPECT_EQ(SortingLayer::indexOf("C"), -1);
  platform::Statics::resetAll();
  EXPECT_EQ(SortingLayer::layers(), std::vector<std::string>{"Default"});
}
