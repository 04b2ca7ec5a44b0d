/*
 * Checks how the loading-screen caption is configured from a JSON resource and what replaces it
 * when the resource is missing, partial or malformed. Each test has its own Resources folder under
 * the temporary directory, and a test that writes no file there gets the built-in caption. The
 * console tells the outcomes apart: a log line for the built-in caption, a warning for a bad
 * alignment and an error for broken JSON.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/render/Resources.h"
#include "platform/testing/EngineTest.h"
#include "src/shell/LoadingScreenTextConfig.h"

namespace shell {
namespace {

using platform::LogType;
using platform::RichTextAlignment;

class LoadingScreenTextConfigTest : public platform::testing::EngineTest {
 protected:
  // The base set-up comes first, since the paths below are built from its temporary directory.
  void SetUp() override {
    EngineTest::SetUp();
    std::filesystem::create_directories(tempDir() / "Resources");
    platform::Resources::setRoot(tempDir() / "Resources");
  }
  // The stream is a temporary and closes at the end of its statement, so the file is complete
  // before unload runs. Unloading drops what an earlier read kept, without which a test that
  // writes the resource several times could get its first text again.
  void resource(const std::string& json) {
    std::ofstream(tempDir() / "Resources" / "loadingScreenTextConfig.json") << json;
    platform::Resources::unload(LoadingScreenTextConfig::RESOURCE_NAME);
  }
};

TEST_F(LoadingScreenTextConfigTest, WithoutTheResourceTheBuiltInCaptionIsUsedAndLogged) {
  LoadingScreenTextConfig config = LoadingScreenTextConfig::GetConfig();
  EXPECT_EQ(config.Text, "V\u0103 rug\u0103m s\u0103 a\u0219tepta\u021bi!\nSe verific\u0103 fi\u0219ierele...");
  EXPECT_EQ(config.Position, (platform::Vec3{0, -3.5f, 0}));
  EXPECT_EQ(config.FontSize, 11);
  EXPECT_EQ(config.Width, 16);
  EXPECT_EQ(config.Height, 2.5f);
  EXPECT_EQ(config.TextColor, platform::Color(1, 1, 1, 1));
  EXPECT_EQ(config.SortingOrder, 5);
  EXPECT_EQ(config.TextAlignment, "Center");
  EXPECT_EQ(config.GetAlignment(), RichTextAlignment::CENTER);
  ASSERT_EQ(messages(LogType::LOG).size(), 1u);
  const std::string logged = messages(LogType::LOG)[0];
  // Looks for fragments, so the order of the keys in the logged JSON does not matter.
  EXPECT_NE(logged.find("\"FontSize\":11"), std::string::npos) << logged;
  EXPECT_NE(logged.find("\"TextAlignment\":\"Center\""), std::string::npos) << logged;
}

TEST_F(LoadingScreenTextConfigTest, TheResourceIsReadKeyByKeyAndMissingKeysStayZero) {
  resource(R"({"Text":"Un moment","Position":{"x":1,"y":-2.5},"FontSize":9,"Width":12.5,
               "TextColor":{"r":0.5,"g":0.25,"b":1,"a":0.75},"SortingOrder":7,"TextAlignment":"BottomRight"})");
  LoadingScreenTextConfig config = LoadingScreenTextConfig::GetConfig();
  EXPECT_EQ(config.Text, "Un moment");
  EXPECT_EQ(config.Position, (platform::Vec3{1, -2.5f, 0}));
  EXPECT_EQ(config.FontSize, 9);
  EXPECT_EQ(config.Width, 12.5f);
  // The built-in height is 2.5, so a 0 here shows that a resource replaces the built-in caption as
  // a whole and gaps are not filled from it. The z left out of Position is 0 in the same way.
  EXPECT_EQ(config.Height, 0) << "missing";
  EXPECT_EQ(config.TextColor, platform::Color(0.5f, 0.25f, 1, 0.75f));
  EXPECT_EQ(config.SortingOrder, 7);
  EXPECT_EQ(config.TextAlignment, "BottomRight");
  EXPECT_EQ(config.GetAlignment(), RichTextAlignment::BOTTOM_RIGHT);
  EXPECT_TRUE(messages(LogType::WARNING).empty());
}

TEST_F(LoadingScreenTextConfigTest, AnAlignmentThatIsNotANameFallsBackToCenter) {
  // Three ways to miss: a known name in the wrong case, a name that does not exist, and no key at
  // all.
  for (const char* json : {R"({"Text":"a","TextAlignment":"bottomRight"})", R"({"Text":"a","TextAlignment":"Middle"})",
                           R"({"Text":"a"})"}) {
    SCOPED_TRACE(json);
    clearConsole();
    resource(json);
    LoadingScreenTextConfig config = LoadingScreenTextConfig::GetConfig();
    EXPECT_EQ(config.GetAlignment(), RichTextAlignment::CENTER);
    // The rejected text does not stay in the configuration; the field reads as the value in use.
    EXPECT_EQ(config.TextAlignment, "Center");
    EXPECT_EQ(config.Text, "a");
    EXPECT_TRUE(logged(LogType::WARNING, "Invalid TextAlignment value, defaulting to Center"));
  }
}

TEST_F(LoadingScreenTextConfigTest, AResourceThatIsNotAJsonObjectIsReportedAndTheBuiltInCaptionUsed) {
  // Cut off before the value, so it does not parse. The font size of 11 below identifies the
  // built-in caption.
  resource("{\"Text\": ");
  LoadingScreenTextConfig config = LoadingScreenTextConfig::GetConfig();
  EXPECT_EQ(config.FontSize, 11);
  EXPECT_EQ(messages(LogType::ERROR).size(), 1u);
}

}  // namespace
}  // namespace shell
