#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureEffects.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using MaterialTest = platform::testing::EngineTest;

TEST_F(MaterialTest, ShadersFoundByNameAndContentCanNameItsOwn) {
  EXPECT_EQ(Shader::find(Shader::GRAYSCALE)->effect(), ShaderEffect::GRAYSCALE);
  EXPECT_EQ(Shader::find("Sprites/Unknown"), nullptr);
  Shader::add("Custom/Gray", ShaderEffect::GRAYSCALE, "_Amount");
  auto m = Material::create(Shader::find("Custom/Gray"));
  EXPECT_EQ(m->effectAmount(), 0);
  m->setFloat("_Amount", 3);
  EXPECT_EQ(m->effectAmount(), 1) << "clamped";
  EXPECT_EQ(m->getFloat("_Other"), 0);
  EXPECT_FALSE(m->hasProperty("_Other"));
  EXPECT_THROW(Material(nullptr), std::invalid_argument);
}

TEST_F(MaterialTest, OwnCopyLeavesTheSharedMaterialAlone) {
  auto gray = Material::create(Shader::find(Shader::GRAYSCALE));
  auto& a = object("a").addComponent<SpriteRenderer>();
  auto& b = object("b").addComponent<SpriteRenderer>();
  EXPECT_EQ(a.sharedMaterial(), Material::defaultMaterial());
  a.setMaterial(gray);
  b.setSharedMaterial(gray);
  a.material().setFloat(Shader::EFFECT_AMOUNT, 1);
  EXPECT_EQ(a.activeMaterial().effectAmount(), 1);
  EXPECT_EQ(b.activeMaterial().effectAmount(), 0) << "b still draws with the shared one";
  EXPECT_EQ(gray->getFloat(Shader::EFFECT_AMOUNT), 0);
  EXPECT_EQ(&a.material(), &a.material()) << "the copy is made once";
  a.setSharedMaterial(gray);
  EXPECT_EQ(a.activeMaterial().effectAmount(), 0) << "setting a material drops the own copy";
}

TEST(TextureEffects, GrayscaleBlendsTintedPixelsTowardsLuminance) {
  Texture src(2, 1);
  std::vector<Color32> px{{255, 0, 0, 255}, {255, 255, 255, 128}};
  src.setPixels(px);
  Texture out(2, 1);
  TextureEffects::grayscale(src, Color::white(), 1, out);
  EXPECT_EQ(out.pixel(0, 0), (Color32{76, 76, 76, 255}));
  EXPECT_EQ(out.pixel(1, 0), (Color32{255, 255, 255, 128}));
  TextureEffects::grayscale(src, {0, 1, 0, 0.5f}, 0.5f, out);
  EXPECT_EQ(out.pixel(1, 0), (Color32{75, 202, 75, 64})) << "the tint applies before the gray";

  TextureEffects cache;
  auto shared = std::make_shared<Texture>(src.width(), src.height());
  shared->setPixels(px);
  auto& first = cache.grayscaleOf(shared, Color::white(), 1);
  EXPECT_EQ(&cache.grayscaleOf(shared, Color::white(), 1), &first);
  cache.endFrame();
  cache.endFrame();
  EXPECT_EQ(cache.size(), 0u) << "variants not drawn for a frame are dropped";
}
