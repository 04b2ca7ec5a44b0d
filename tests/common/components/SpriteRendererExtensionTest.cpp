#include "platform/testing/EngineTest.h"
#include "src/common/components/SpriteRendererExtension.h"

namespace {

using platform::Color;
using platform::SpriteRenderer;

class SpriteRendererExtensionTest : public platform::testing::EngineTest {};

TEST_F(SpriteRendererExtensionTest, ColoursTheWholeSubtreeIncludingInactiveParts) {
  auto& parent = object("Parent");
  auto& root = object("Root", &parent);
  auto& sibling = object("Sibling", &parent);
  auto& hidden = object("Hidden", &root);
  auto& deep = object("Deep", &hidden);
  hidden.setActive(false);

  auto& own = root.addComponent<SpriteRenderer>();
  auto& second = root.addComponent<SpriteRenderer>();
  auto& inHidden = hidden.addComponent<SpriteRenderer>();
  auto& inDeep = deep.addComponent<SpriteRenderer>();
  auto& above = parent.addComponent<SpriteRenderer>();
  auto& beside = sibling.addComponent<SpriteRenderer>();

  const Color tint{0.2f, 0.4f, 0.6f, 0.5f};
  common::SpriteRendererExtension::SetColorWithChildren(second, tint);

  for (SpriteRenderer* r : {&own, &second, &inHidden, &inDeep}) EXPECT_EQ(r->color(), tint);
  for (SpriteRenderer* r : {&above, &beside}) EXPECT_EQ(r->color(), Color::white());
}

}  // namespace
