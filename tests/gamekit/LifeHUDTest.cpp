/*
 * Checks that LifeHUD hides its hearts from the last to the first as lives are lost, and what it
 * logs when no life or no heart is left. The fixture builds a row of heart renderers, and the
 * tests compare the returned life count with each heart's enabled state.
 */
#include <gmock/gmock.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "src/gamekit/LifeHUD.h"

using platform::LogType;
using platform::SpriteRenderer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VyrUtils::GameUtil::LifeHUD;

namespace {
class LifeHUDTest : public platform::testing::EngineTest {
 protected:
  LifeHUD& hud(int heartCount) {
    platform::Engine::BuildScope build(engine());
    auto& row = object("Lives");
    auto& h = row.addComponent<LifeHUD>();
    for (int i = 0; i < heartCount; ++i) h.hearts.emplace_back(object("Heart", &row).addComponent<SpriteRenderer>());
    return h;
  }
  static std::vector<bool> shown(const LifeHUD& h) {
    std::vector<bool> out;
    for (auto& heart : h.hearts) out.push_back(heart->enabled());
    return out;
  }
};
}  // namespace

TEST_F(LifeHUDTest, EachLostLifeHidesTheLastHeartStillShown) {
  LifeHUD& h = hud(3);
  EXPECT_EQ(h.decreaseLifes(), 2);
  EXPECT_THAT(shown(h), ElementsAre(true, true, false));
  EXPECT_EQ(h.decreaseLifes(), 1);
  EXPECT_THAT(shown(h), ElementsAre(true, false, false));
  EXPECT_EQ(h.decreaseLifes(), 0);
  EXPECT_THAT(shown(h), ElementsAre(false, false, false));
  EXPECT_THAT(console(), IsEmpty());

  // The count stops at 0 instead of going negative, and the extra call only logs.
  EXPECT_EQ(h.decreaseLifes(), 0);
  EXPECT_THAT(messages(LogType::ERROR), ElementsAre("Lives tryed to diip below 0. Bug?"));
  EXPECT_THAT(shown(h), ElementsAre(false, false, false));
}

TEST_F(LifeHUDTest, AMissingHeartIsReportedInsteadOfHidden) {
  LifeHUD& none = hud(0);
  EXPECT_EQ(none.decreaseLifes(), 0);
  EXPECT_THAT(messages(LogType::ERROR),
              ElementsAre("Lives tryed to diip below 0. Bug?", "LifeHUD on Lives has no heart 0 to hide"));

  clearConsole();
  LifeHUD& two = hud(2);
  // The destroyed heart keeps its slot in the list, so the count still starts at 2. The first loss
  // finds nothing at index 1 and reports it, and the second hides heart 0 as usual.
  platform::destroyImmediate(two.hearts[1].get());
  EXPECT_EQ(two.decreaseLifes(), 1);
  EXPECT_THAT(messages(LogType::ERROR), ElementsAre("LifeHUD on Lives has no heart 1 to hide"));
  EXPECT_EQ(two.decreaseLifes(), 0);
  EXPECT_FALSE(two.hearts[0]->enabled());
}
