// The game played with the mouse through a real window's event pump.
#include <gmock/gmock.h>

#include <map>
#include <vector>

#include "platform/core/SceneObject.h"
#include "scenes/Game3Content.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using Games::Game3::ClickableShape;
using Game3Window = WindowSceneTest;

TEST_F(Game3Window, TwoCardsOfAKindClickedWithTheMouseAreFound) {
  open(scenes::Game3Content::SCENE);
  auto& game = *platform::SceneObject::find("MemoryShapeGame")->getComponent<Games::Game3::MemoryShapeGame>();
  // Cards are grouped by the child their shapeSet shows. The map is ordered, so its first entry
  // gives a pair and its last gives a card of another kind, as long as at least two kinds are
  // dealt.
  std::map<uint32_t, std::vector<ClickableShape*>> byKind;
  for (auto& card : game.shapes) byKind[card->shapeSet->CurrentChildIndex()].push_back(card.get());
  auto& pair = byKind.begin()->second;

  clickAt(pair[0]->transform().position());
  EXPECT_EQ(game.FirstSelected(), pair[0]) << "the click turns the card";
  clickAt(pair[1]->transform().position());
  EXPECT_FALSE(game.CanClick()) << "two cards turned are judged";
  // This click lands while CanClick is false, so the card's front has to keep its full alpha.
  clickAt(byKind.rbegin()->second[0]->transform().position());
  EXPECT_EQ(byKind.rbegin()->second[0]->shapeFront->color().a, 1.0f) << "a third card waits for the verdict";
}

}  // namespace
