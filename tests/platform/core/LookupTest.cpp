/*
 * Checks how components and objects are found by type, by type name, through the hierarchy and
 * across the loaded scenes. Small component types with a shared base and an interface stand in for
 * real ones, and their ids or addresses show which one a search returned.
 */
#include <gmock/gmock.h>

#include "platform/core/Engine.h"
#include "platform/core/TypeName.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using LookupRules = platform::testing::EngineTest;

namespace {
// Not a Component itself, so finding one through it takes a cast across to another base of the
// object's real type.
struct Clickable {
  virtual ~Clickable() = default;
  virtual int id() const = 0;
};
class Base : public Component {};
class Derived : public Base, public Clickable {
 public:
  explicit Derived(int n = 0) : n_(n) {}
  int id() const override { return n_; }

 private:
  int n_;
};
class Other : public Component {};
}  // namespace

TEST_F(LookupRules, GetComponentMatchesSubclassesAndInterfacesInHoldingOrder) {
  SceneObject& o = object();
  // Held first but of another type, so the searches below have to pass over it.
  o.addComponent<Other>();
  auto& first = o.addComponent<Derived>(1);
  auto& second = o.addComponent<Derived>(2);
  EXPECT_EQ(o.getComponent<Base>(), &first);
  EXPECT_EQ(o.getComponent<Clickable>()->id(), 1);
  EXPECT_THAT(o.getComponents<Derived>(), ::testing::ElementsAre(&first, &second));

  // Starts with three entries. A search that appended would leave five, and one that wrote over
  // the front would leave three instead of 2.
  std::vector<Clickable*> buffer{nullptr, nullptr, nullptr};
  EXPECT_EQ(o.getComponents(buffer), 2u) << "the buffer is cleared first";
  EXPECT_THAT(buffer, ::testing::ElementsAre(&first, &second));
}

TEST_F(LookupRules, LookupBySimpleTypeNameIgnoresNamespaces) {
  SceneObject& o = object();
  auto& d = o.addComponent<Derived>();
  EXPECT_EQ(o.getComponent("Derived"), &d);
  EXPECT_EQ(o.getComponent("Base"), nullptr) << "the name is the exact type";
  EXPECT_EQ(simpleTypeName(typeid(platform::SceneObject)), "SceneObject");
  // Qualifiers are dropped inside template arguments as well, not just in front.
  EXPECT_EQ(stripNamespaces("a::B<c::D, e::F>"), "B<D, F>");
}

TEST_F(LookupRules, ChildrenAreSearchedDepthFirstSelfFirstAndInactiveOnlyWhenAsked) {
  SceneObject& root = object("root");
  SceneObject& a = object("a", &root);
  SceneObject& a1 = object("a1", &a);
  SceneObject& b = object("b", &root);
  auto& onRoot = root.addComponent<Derived>(0);
  // Added before the one on its parent a, so the expected order can only come from the hierarchy
  // and not from the order of creation.
  auto& onA1 = a1.addComponent<Derived>(11);
  auto& onB = b.addComponent<Derived>(2);
  auto& onA = a.addComponent<Derived>(1);
  EXPECT_EQ(root.getComponentInChildren<Derived>(), &onRoot);
  EXPECT_THAT(root.getComponentsInChildren<Derived>(), ::testing::ElementsAre(&onRoot, &onA, &onA1, &onB));

  // Hides a1 along with a, although a1 itself was not switched off.
  a.setActive(false);
  EXPECT_THAT(root.getComponentsInChildren<Derived>(), ::testing::ElementsAre(&onRoot, &onB));
  EXPECT_THAT(root.getComponentsInChildren<Derived>(true), ::testing::ElementsAre(&onRoot, &onA, &onA1, &onB));
  // The upward search begins at a1 itself and finds its component even while the parent is
  // inactive.
  EXPECT_EQ(a1.getComponentInParent<Base>(), &onA1);
}

TEST_F(LookupRules, FindObjectsOfTypeSeesOnlyActiveObjectsOfLoadedScenes) {
  SceneObject& visible = object("visible");
  SceneObject& hiddenParent = object("inactive");
  SceneObject& underInactive = object("child", &hiddenParent);
  auto& v = visible.addComponent<Derived>(1);
  underInactive.addComponent<Derived>(2);
  // The child's own flag stays on. It drops out of both searches through its parent alone.
  hiddenParent.setActive(false);
  EXPECT_THAT(findObjectsOfType<Derived>(), ::testing::ElementsAre(&v));
  EXPECT_EQ(findObjectOfType<Clickable>()->id(), 1);
  EXPECT_EQ(SceneObject::find("visible"), &visible);
  EXPECT_EQ(SceneObject::find("child"), nullptr);
}

TEST_F(LookupRules, DestroyedComponentsAreNotFound) {
  SceneObject& o = object();
  auto& d = o.addComponent<Derived>();
  // Lookups must miss the component at once. The list of held components is checked only after a
  // frame.
  destroyImmediate(&d);
  EXPECT_EQ(o.getComponent<Derived>(), nullptr);
  step();
  EXPECT_TRUE(o.components().empty());
}
