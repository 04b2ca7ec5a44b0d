/*
 * Checks asset lookup by extensionless path against a small tree of real files, which the fixture
 * builds in the test's temporary folder and sets as the root. The requested type counts as much as
 * the path, so one path is asked for as a texture, a sprite, a text or an atlas. Loaded assets are
 * kept and shared, so the tests compare pointers for identity, change files behind the cache and
 * then unload. The count of live texture bytes is checked at the end without the fixture.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/render/Font.h"
#include "platform/render/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/TextAsset.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {
class ResourcesTest : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The root sits one level below tempDir(), so that a file can be placed beside it to test
    // paths that climb out.
    root = tempDir() / "Resources";
    fs::create_directories(root / "Draw");
    fs::create_directories(root / "atlas");
    Texture::create(3, 2, {10, 20, 30, 255})->savePng(root / "Draw" / "rect.png");
    // The two pictures differ in size and are saved b before a, so order by name can be told from
    // order of creation.
    Texture::create(1, 1)->savePng(root / "atlas" / "b.png");
    Texture::create(2, 2)->savePng(root / "atlas" / "a.png");
    write(root / "atlas" / "notes.txt", "not a picture");
    write(root / "loadingScreenTextConfig.json", "{\"a\":1}");
    // Found by path but holding no picture, unlike a path that leads to no file at all.
    write(root / "broken.png", "not png");
    fs::copy_file(Font::DEFAULT_PATH, root / "Sans.ttf");
    write(root / "Fake.ttf", "nope");
    Resources::setRoot(root);
  }
  // The stream is a temporary, so the file is flushed and closed when the statement ends and can
  // be read at once. An existing file is truncated.
  static void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  fs::path root;
};
}  // namespace

TEST_F(ResourcesTest, HitsByPathWithoutExtension) {
  auto texture = Resources::load<Texture>("Draw/rect");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->pixel(2, 1), (Color32{10, 20, 30, 255}));

  auto sprite = Resources::load<Sprite>("Draw/rect");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name(), "rect");
  EXPECT_EQ(sprite->texture(), texture) << "the sprite shares the loaded texture";
  EXPECT_EQ(sprite->rect(), (Rect{0, 0, 3, 2}));
  EXPECT_EQ(Resources::load<Sprite>("Draw/rect"), sprite) << "loaded once";

  auto text = Resources::load<TextAsset>("loadingScreenTextConfig");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), "{\"a\":1}");
  EXPECT_EQ(text->name(), "loadingScreenTextConfig");

  auto font = Resources::load<Font>("Sans");
  ASSERT_TRUE(font);
  EXPECT_GT(font->lineHeight(20), 0);

  // A folder's path loads as an atlas: its two pictures become sprites in name order, and
  // notes.txt is passed over.
  auto atlas = Resources::load<SpriteAtlas>("atlas");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->spriteCount(), 2);
  EXPECT_EQ(atlas->sprites()[0]->name(), "a");
  EXPECT_EQ(atlas->getSprite("b")->texture()->width(), 1);
  EXPECT_EQ(atlas->getSprite("notes"), nullptr);
}

TEST_F(ResourcesTest, MissesGiveNoneWithoutThrowing) {
  EXPECT_EQ(Resources::load<Sprite>("Draw/circle"), nullptr);
  EXPECT_EQ(Resources::load<TextAsset>("Draw/rect"), nullptr) << "a picture is not a text";
  EXPECT_EQ(Resources::load<Font>("Missing"), nullptr);
  EXPECT_EQ(Resources::load<SpriteAtlas>("Draw/rect"), nullptr);
  EXPECT_TRUE(console().empty()) << "a plain miss is silent";

  // Here a file is found but can't be decoded. The result is null as for a miss, but each load
  // also logs an error.
  EXPECT_EQ(Resources::load<Texture>("broken"), nullptr);
  EXPECT_EQ(Resources::load<Font>("Fake"), nullptr);
  EXPECT_EQ(messages(LogType::ERROR).size(), 2u) << "unreadable files are reported";
}

TEST_F(ResourcesTest, PathsStayInsideTheResourcesFolder) {
  // The file has to exist, or a null result below could come from a plain miss.
  write(tempDir() / "outside.txt", "secret");
  // A climb, an absolute path, a climb hidden behind an existing folder and the empty path. Each
  // logs one error, which makes the 4 below.
  for (const char* path : {"../outside", "/etc/hostname", "Draw/../../outside", ""}) {
    EXPECT_EQ(Resources::load<TextAsset>(path), nullptr) << path;
  }
  EXPECT_EQ(messages(LogType::ERROR).size(), 4u);
}

TEST_F(ResourcesTest, UnloadForgetsAndUnusedAreDropped) {
  auto first = Resources::load<TextAsset>("loadingScreenTextConfig");
  write(root / "loadingScreenTextConfig.json", "changed");
  EXPECT_EQ(Resources::load<TextAsset>("loadingScreenTextConfig")->text(), "{\"a\":1}");
  Resources::unload("loadingScreenTextConfig");
  EXPECT_EQ(Resources::load<TextAsset>("loadingScreenTextConfig")->text(), "changed");

  // The test holds the texture weakly, so after reset() nothing here keeps it alive, and one
  // unloadUnusedAssets() call has to let go of both the sprite and its texture.
  std::weak_ptr<Texture> texture = Resources::load<Texture>("Draw/rect");
  auto sprite = Resources::load<Sprite>("Draw/rect");
  Resources::unloadUnusedAssets();
  EXPECT_FALSE(texture.expired()) << "a sprite in use keeps its texture";
  sprite.reset();
  Resources::unloadUnusedAssets();
  EXPECT_TRUE(texture.expired());
}

TEST_F(ResourcesTest, PicturesDecodedAheadAreKeptAsTheirPathsSprites) {
  EXPECT_EQ(Resources::picturePath("Draw/rect"), root / "Draw" / "rect.png");
  EXPECT_TRUE(Resources::picturePath("Draw/none").empty());
  // This would lead back to the same file, yet it is refused because it leaves the root on the
  // way.
  EXPECT_TRUE(Resources::picturePath("../Resources/Draw/rect").empty());
  Texture::initDecoders();
  auto decoded = Texture::decode(Resources::picturePath("Draw/rect"));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 3);
  EXPECT_EQ(decoded->height, 2);
  EXPECT_EQ(decoded->pixels.at(5).g, 20);
  EXPECT_FALSE(Texture::decode(root / "broken.png"));
  // Decoding registers nothing under the path; that takes addSprite(), which also makes the
  // sprite's texture the answer for a texture load.
  EXPECT_FALSE(Resources::hasSprite("Draw/rect"));
  auto sprite = Sprite::create(Texture::fromDecoded(*decoded, "rect"), "rect");
  Resources::addSprite("Draw/rect", sprite);
  EXPECT_TRUE(Resources::hasSprite("Draw/rect"));
  EXPECT_EQ(Resources::load<Sprite>("Draw/rect"), sprite);
  EXPECT_EQ(Resources::load<Texture>("Draw/rect"), sprite->texture());
  Resources::unload("Draw/rect");
  EXPECT_FALSE(Resources::hasSprite("Draw/rect"));
}

TEST_F(ResourcesTest, AnotherRootIsLookedUpAfresh) {
  // One hit and one miss are asked for first, so anything remembered about either would show after
  // the root changes.
  EXPECT_EQ(Resources::picturePath("Draw/rect"), root / "Draw" / "rect.png");
  EXPECT_TRUE(Resources::picturePath("Draw/circle").empty());
  auto other = tempDir() / "Other";
  fs::create_directories(other / "Draw");
  Texture::create(1, 1)->savePng(other / "Draw" / "circle.png");
  write(other / "Draw" / "rect.txt", "a text now");
  Resources::setRoot(other);
  EXPECT_EQ(Resources::picturePath("Draw/circle"), other / "Draw" / "circle.png") << "a miss is not kept";
  EXPECT_TRUE(Resources::picturePath("Draw/rect").empty()) << "nor a hit";
  ASSERT_TRUE(Resources::load<TextAsset>("Draw/rect"));
  EXPECT_EQ(Resources::load<TextAsset>("Draw/rect")->text(), "a text now");
}

TEST(TextureBytes, LiveTexturesAreCountedUntilTheyGo) {
  // Other textures may be alive already, so the counts below are relative to this one.
  const size_t before = Texture::liveBytes();
  {
    Texture a(10, 5);
    // 10 x 5 pixels at 4 bytes each make 200 bytes.
    EXPECT_EQ(Texture::liveBytes(), before + 200);
    Texture b(a);
    EXPECT_EQ(Texture::liveBytes(), before + 400);
    Texture c(2, 2, std::vector<Color32>(4));
    // c gives up its 2 x 2 x 4 = 16 bytes and takes on 200, so three textures make 600.
    c = b;
    EXPECT_EQ(Texture::liveBytes(), before + 600);
    EXPECT_THROW(Texture(2, 2, std::vector<Color32>(3)), std::invalid_argument);
  }
  EXPECT_EQ(Texture::liveBytes(), before);
}
