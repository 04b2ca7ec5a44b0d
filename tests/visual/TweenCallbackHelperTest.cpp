/*
 * Calls the helper's dispatch methods and records what each event delivers. All three subscribers
 * write to one list, so the comparison covers the order and shows that no call raises a second
 * event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/EngineTest.h"
#include "src/visual/TweenCallbackHelper.h"

using platform::SceneObject;
using VyrUtils::Visual::TweenCallbackHelper;

using TweenCallbackHelperTest = platform::testing::EngineTest;

TEST_F(TweenCallbackHelperTest, RelaysEachCallbackToItsEvent) {
  auto& host = object("Host");
  auto& other = object("Other");
  auto& helper = host.addComponent<TweenCallbackHelper>();
  std::vector<std::string> seen;
  helper.TweenEventSceneObject.subscribe([&](SceneObject& o) { seen.push_back("object " + o.name()); });
  helper.TweenEventString.subscribe([&](const std::string& s) { seen.push_back("text " + s); });
  helper.TweenEventTarget.subscribe([&](TweenCallbackHelper& h) { seen.push_back(h.sceneObject().name()); });

  helper.dispatchWithSceneObject(&other);
  // Null stands for the helper's own object, so the listener still gets a valid reference, here to
  // Host.
  helper.dispatchWithSceneObject(nullptr);
  helper.dispatchWithString("landed");
  helper.dispatchWithCurrent();
  EXPECT_EQ(seen, (std::vector<std::string>{"object Other", "object Host", "text landed", "Host"}));
}
