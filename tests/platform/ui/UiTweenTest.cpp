/*
 * Runs position, alpha and colour tweens on one image through the frame loop, checks them half way
 * and at the end, then destroys the image under a running tween and expects no active tween to
 * remain.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/ValueTweens.h"

using namespace platform;

namespace {
using UiTween = platform::testing::UiTest;
}  // namespace

TEST_F(UiTween, AnImageFadesAndItsBoxSlidesThroughTheirOwnAccessors) {
  Canvas& canvas = overlay("Canvas");
  Image& image = imageBox(canvas.sceneObject(), "Panel", {100, 0, 50, 50}, {0.2f, 0.4f, 0.6f, 1});
  auto& box = *RectTransform::of(image.sceneObject());
  tweenAnchoredPosition(box, {0, 50}, 0.5).setEase(Ease::LINEAR);
  tweenAlpha(image, 0, 0.5).setEase(Ease::LINEAR);
  step(15);  // half way at 60 frames a second
  EXPECT_NEAR(box.anchoredPosition().x, 50, 1e-3f);
  EXPECT_NEAR(box.anchoredPosition().y, 25, 1e-3f);
  EXPECT_NEAR(image.color().a, 0.5f, 1e-3f);
  EXPECT_NEAR(image.color().b, 0.6f, 1e-6f) << "alpha alone changes";
  // At 60 frames a second 0.25 s is 15 frames, the same 15 the alpha tween still has to run, so
  // the checks below leave alpha out.
  tweenColor(image, {1, 0, 0, 1}, 0.25).setEase(Ease::LINEAR);
  step(15);
  EXPECT_EQ(box.anchoredPosition(), (Vec2{0, 50}));
  EXPECT_NEAR(image.color().r, 1, 1e-3f);
  EXPECT_NEAR(image.color().g, 0, 1e-3f);
  tweenAlpha(image, 1, 1);
  destroy(image.sceneObject());
  step(2);  // the tween of a destroyed image ends quietly
  EXPECT_EQ(TweenRunner::current().activeCount(), 0u);
}
