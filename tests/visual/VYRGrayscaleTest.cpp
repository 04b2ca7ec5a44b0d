/*
 * Turns sprites gray through a shader amount and checks what the renderer ends up using. The
 * shader must be registered before the component is added; otherwise the sprite is faded instead.
 * All instances share one material while each keeps its own amount, so changing one sprite leaves
 * the others alone. Intensity is stored as given, and only the applied amount is clamped.
 */
#include <gmock/gmock.h>

#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "src/visual/VYRGrayscale.h"

using platform::LogType;
using platform::SpriteRenderer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VyrUtils::Visual::VYRGrayscale;

namespace {
class GrayscaleTest : public platform::testing::EngineTest {
 protected:
  void registerShader() {
    platform::Shader::add(VYRGrayscale::SHADER_NAME, platform::ShaderEffect::GRAYSCALE, "_EffectAmount");
  }
  VYRGrayscale& grayscale(platform::Color color = platform::Color::white()) {
    auto& o = object("Sprite");
    o.addComponent<SpriteRenderer>().setColor(color);
    return o.addComponent<VYRGrayscale>();
  }
  static SpriteRenderer& renderer(VYRGrayscale& g) { return *g.sceneObject().getComponent<SpriteRenderer>(); }
  static float amount(VYRGrayscale& g) { return renderer(g).activeMaterial().getFloat("_EffectAmount"); }
};
}  // namespace

TEST_F(GrayscaleTest, SpritesShareTheShaderAndEachCarriesItsOwnAmount) {
  registerShader();
  VYRGrayscale& a = grayscale();
  VYRGrayscale& b = grayscale();
  EXPECT_EQ(renderer(a).sharedMaterial(), renderer(b).sharedMaterial()) << "one material for every instance";
  EXPECT_EQ(renderer(a).activeMaterial().shader()->name(), "Sprites/VYRGrayScale");
  EXPECT_EQ(amount(a), 1) << "gray from the start";

  a.Intensity(0.25f);
  EXPECT_EQ(amount(a), 0.25f);
  EXPECT_EQ(amount(b), 1);
  EXPECT_EQ(renderer(a).activeMaterial().effectAmount(), 0.25f) << "what the renderer draws with";

  // The getter returns 3 while the shader receives 1, so the stored value cannot be taken as the
  // drawn one.
  b.Intensity(3);
  EXPECT_EQ(b.Intensity(), 3) << "stored as given";
  EXPECT_EQ(amount(b), 1) << "applied clamped";
  EXPECT_THAT(console(), IsEmpty());
}

TEST_F(GrayscaleTest, SwitchingToGrayOrColourDoesNotStoreTheIntensity) {
  registerShader();
  VYRGrayscale& g = grayscale();
  g.Intensity(0);
  // Writes an amount of 1 without touching the stored intensity of 0; the frames below must not
  // bring that 0 back.
  g.SetGrayScale();
  step(2);
  EXPECT_EQ(amount(g), 1) << "frames only reapply a changed intensity";
  EXPECT_EQ(g.Intensity(), 0);
  g.SetColored();
  EXPECT_EQ(amount(g), 0);
  g.Intensity(0.5f);
  EXPECT_EQ(amount(g), 0.5f);
}

TEST_F(GrayscaleTest, WithoutTheShaderTheSpriteIsFaded) {
  // No shader is registered here, so the fallback lowers alpha from 1 to 0.75 and keeps the other
  // colour channels.
  VYRGrayscale& g = grayscale({0.2f, 0.4f, 0.6f, 1});
  EXPECT_EQ(renderer(g).color(), (platform::Color{0.2f, 0.4f, 0.6f, 0.75f}));
  EXPECT_THAT(messages(LogType::WARNING), ElementsAre("Could not load VYRGrayScale shader!!!!"));
  EXPECT_EQ(renderer(g).activeMaterial().effectAmount(), 0) << "the default shader draws no effect";
}

TEST_F(GrayscaleTest, WithoutASpriteRendererEveryOperationIsSkippedWithOneWarning) {
  registerShader();
  // Without a sprite renderer, each later call and the frame step meet the same problem, yet the
  // warning appears once.
  VYRGrayscale& g = object("Empty").addComponent<VYRGrayscale>();
  g.SetGrayScale();
  g.SetColored();
  g.Intensity(0.5f);
  step();
  EXPECT_THAT(messages(LogType::WARNING), ElementsAre("VYRGrayscale: Empty has no sprite renderer"));
  // The intensity is stored even though there is nothing to apply it to.
  EXPECT_EQ(g.Intensity(), 0.5f);
}
