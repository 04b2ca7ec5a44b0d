// The notebook turned and its detail view opened with the mouse through a real window's event pump.
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/render/Resources.h"
#include "scenes/NotebookContent.h"
#include "src/notebook/VirtualRevista.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using scenes::NotebookContent;
using VyrUtils::Interface::VirtualRevista::VirtualRevista;

class NotebookWindow : public WindowSceneTest {
 protected:
  void SetUp() override {
    WindowSceneTest::SetUp();
    // The scene's pictures come from the workbook's own assets, so the root is set before the test
    // body opens the scene.
    platform::Resources::setRoot(std::filesystem::path(WORKBOOK_ASSETS_DIR) / "Resources");
  }
};

TEST_F(NotebookWindow, PagesTurnAndDetailViewsOpenWithTheMouse) {
  open(NotebookContent::SCENE);
  engine->step();
  auto& viewer = *platform::findObjectsOfType<VirtualRevista>().front();
  ASSERT_TRUE(viewer.doublePageRenderer->sprite());
  EXPECT_EQ(viewer.doublePageRenderer->sprite()->name(), "0-1");
  // Each turn moves two pages, so two clicks go from 0-1 over 2-3 to 4-5.
  click("NextPage");
  click("NextPage");
  EXPECT_EQ(viewer.doublePageRenderer->sprite()->name(), "4-5");
  // Zones count from 0 and picture numbers from 1, so zone 1, the second on left page 4, opens
  // 4_2.
  clickAt(NotebookContent::zoneCentre(1));
  EXPECT_TRUE(viewer.detailViewHolder->activeSelf());
  EXPECT_EQ(viewer.detailView->sprite()->name(), "4_2");
  // 4-5 is still the page beneath the closed view, so one turn back gives 2-3.
  click("DetailBack");
  EXPECT_FALSE(viewer.detailViewHolder->activeSelf());
  click("PrevPage");
  EXPECT_EQ(viewer.doublePageRenderer->sprite()->name(), "2-3");
}

}  // namespace
