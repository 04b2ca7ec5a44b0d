/*
 * Checks a component that publishes the font size a text is really drawn at, against the size the
 * text itself reports. Each test builds its small scene first and then lets step() run the frame,
 * because the component's public field is compared only after a frame has passed.
 */
#include <gtest/gtest.h>

#include "platform/core/Console.h"
#include "platform/render/RenderService.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/visual/ActualFontSize.h"

using platform::LogType;
using VyrUtils::Visual::ActualFontSize;

namespace {

class ActualFontSizeTest : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::RenderService::current().setScreenSize(800, 600);
  }
};

TEST_F(ActualFontSizeTest, FollowsABestFitTextThroughTwoBoxSizes) {
  auto& canvas = object("Canvas").addComponent<platform::Canvas>();
  auto& label = object("Label", &canvas.sceneObject());
  auto& box = platform::RectTransform::require(label);
  box.setAnchorMin({0.5f, 0.5f});
  box.setAnchorMax({0.5f, 0.5f});
  box.setSizeDelta({260, 60});
  auto& text = label.addComponent<platform::Text>();
  text.setText("Vă rugăm să așteptați! Se verifică fișierele...");
  text.setResizeTextForBestFit(true);
  text.setResizeTextMinSize(10);
  text.setResizeTextMaxSize(40);
  auto& reader = label.addComponent<ActualFontSize>();

  step();
  float small = reader.FontSize;
  EXPECT_EQ(small, text.fontSizeUsed());
  // Strictly between the limits of 10 and 40, so the size comes from fitting the box and not from
  // a limit. The growth expected from the doubled box needs that room.
  EXPECT_GT(small, 10);
  EXPECT_LT(small, 40);

  box.setSizeDelta({520, 120});
  step();
  EXPECT_EQ(reader.FontSize, text.fontSizeUsed());
  EXPECT_GT(reader.FontSize, small);
}

TEST_F(ActualFontSizeTest, WithoutATextItReportsOnceAndKeepsItsValue) {
  auto& reader = object("Label").addComponent<ActualFontSize>();
  // With no text to supply a size, any write by the component would replace this 12.
  reader.FontSize = 12;
  step(5);
  EXPECT_EQ(reader.FontSize, 12);
  EXPECT_EQ(messages(LogType::ERROR).size(), 1u);
}

}  // namespace
