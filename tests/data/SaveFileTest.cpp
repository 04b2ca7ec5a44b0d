#include <gmock/gmock.h>

#include <stdexcept>

#include "SaveFileFixture.h"
#include "platform/config/Config.h"
#include "src/common/logging/VYRLogger.h"
#include "src/data/FallbackSaveFileIO.h"
#include "src/data/SaveFile.h"

using data::SaveFile;
using nlohmann::ordered_json;
using platform::LogType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

const std::string CORRUPT = "this is not a save file";

// A layer whose every operation throws, as a broken store would.
class ThrowingLayer : public data::ISaveFileIO {
 public:
  data::FileWriteHandler& FileWriteCompelte() override { return event_; }
  std::string ReadFile(const std::string&, const std::string&, bool) override { throw std::runtime_error("read"); }
  void WriteFile(const std::string&, const std::string&, const std::string&, bool) override {
    ++writes;
    throw std::runtime_error("write");
  }
  bool SaveFileExists(const std::string&, const std::string&) override { return true; }
  int writes = 0;

 private:
  data::FileWriteHandler event_;
};

ordered_json defaults() { return ordered_json{{"A", "1"}, {"B", "2"}}; }

}  // namespace

class SaveFileTest : public SaveFileFixture {
 protected:
  std::unique_ptr<SaveFile> open(bool forceNew = false) {
    return std::make_unique<SaveFile>("folder", NAME, true, forceNew, defaults());
  }
};

TEST_F(SaveFileTest, WithNoCopiesTheDefaultsAreWrittenOnce) {
  auto saveFile = open();
  EXPECT_TRUE(saveFile->IsNewSaveFile());
  EXPECT_TRUE(saveFile->Encrypted());
  EXPECT_TRUE(saveFile->FileWriteDone());
  EXPECT_EQ(saveFile->CurSaveFile(), defaults());
  EXPECT_EQ(plainFile(), R"({"A":"1", "B":"2"})");
  EXPECT_EQ(plainPreference(), R"({"A":"1", "B":"2"})");
  EXPECT_EQ(slurp(file()), platform::storage::Preferences::getString(NAME));
  EXPECT_EQ(preferences->saveCount(), 1);
  ASSERT_EQ(console().size(), 1u);
  EXPECT_EQ(console()[0].type, LogType::LOG);
  EXPECT_EQ(console()[0].message, "Flushing save file points");
}

TEST_F(SaveFileTest, ACorruptFileFallsBackToThePreference) {
  storeFile(CORRUPT);
  storePreference(encrypt(R"({"A":"7"})"));
  auto saveFile = open();
  EXPECT_FALSE(saveFile->IsNewSaveFile());
  EXPECT_EQ(saveFile->CurSaveFile(), (ordered_json{{"A", "7"}}));
  EXPECT_THAT(messages(LogType::WARNING), ElementsAre("Failed to read SaveFile points using AndroidSaveFileIO."));
  EXPECT_EQ(slurp(file()), CORRUPT) << "rewritten at the next flush only";
  saveFile->Flush();
  EXPECT_EQ(plainFile(), R"({"A":"7"})");
}

TEST_F(SaveFileTest, CopiesThatDoNotDecryptToAnObjectAreUnreadable) {
  for (std::string plain : {"[1, 2]", "\"text\"", "12", "{\"A\":", ""}) {
    SCOPED_TRACE(plain);
    clearConsole();
    storeFile(plain.empty() ? "" : encrypt(plain));
    storePreference(encrypt(R"({"A":"7"})"));
    auto saveFile = open();
    EXPECT_EQ(saveFile->CurSaveFile(), (ordered_json{{"A", "7"}}));
    EXPECT_THAT(messages(LogType::WARNING), ElementsAre("Failed to read SaveFile points using AndroidSaveFileIO."));
  }
}

TEST_F(SaveFileTest, WhenEveryCopyIsUnreadableTheFileIsKeptAsideAndTheDefaultsWritten) {
  std::ofstream(fs::path(file()) += ".bad") << "an older bad copy";
  storeFile(CORRUPT);
  storePreference(CORRUPT);
  auto saveFile = open();
  EXPECT_TRUE(saveFile->IsNewSaveFile());
  EXPECT_THAT(messages(LogType::WARNING),
              ElementsAre("Failed to read SaveFile points using AndroidSaveFileIO.",
                          "Failed to read SaveFile points using FallbackSaveFileIO.",
                          "Failed to read SaveFile points using any available method. Will create new file!",
                          "Kept the unreadable SaveFile points as " + file().string() + ".bad"));
  EXPECT_EQ(slurp(fs::path(file()) += ".bad"), CORRUPT);
  EXPECT_EQ(plainFile(), R"({"A":"1", "B":"2"})");
  EXPECT_EQ(plainPreference(), R"({"A":"1", "B":"2"})");
}

TEST_F(SaveFileTest, AnUnreadablePreferenceAloneLeavesNoBadCopy) {
  storePreference(CORRUPT);
  auto saveFile = open();
  EXPECT_THAT(messages(LogType::WARNING),
              ElementsAre("Failed to read SaveFile points using FallbackSaveFileIO.",
                          "Failed to read SaveFile points using any available method. Will create new file!"));
  EXPECT_FALSE(fs::exists(fs::path(file()) += ".bad"));
  EXPECT_EQ(plainPreference(), R"({"A":"1", "B":"2"})");
}

TEST_F(SaveFileTest, ForceNewIgnoresGoodCopies) {
  storeFile(encrypt(R"({"A":"7"})"));
  storePreference(encrypt(R"({"A":"7"})"));
  auto saveFile = open(true);
  EXPECT_TRUE(saveFile->IsNewSaveFile());
  EXPECT_EQ(saveFile->CurSaveFile(), defaults());
  EXPECT_THAT(messages(LogType::WARNING), IsEmpty());
  EXPECT_EQ(plainFile(), R"({"A":"1", "B":"2"})");
  EXPECT_EQ(plainPreference(), R"({"A":"1", "B":"2"})");
}

TEST_F(SaveFileTest, ADocumentEncryptedTwiceReadsBack) {
  storeFile("P51VMvz+5Q6FE85Mkb3OdQ==");
  auto saveFile = open();
  EXPECT_FALSE(saveFile->IsNewSaveFile());
  EXPECT_EQ(saveFile->CurSaveFile(), ordered_json::object());
  storeFile(encrypt(encrypt(R"({"A":"x"})")));
  EXPECT_EQ(open()->CurSaveFile(), (ordered_json{{"A", "x"}}));
}

TEST_F(SaveFileTest, RawControlCharactersOfOldFilesAreReadAndWrittenEscaped) {
  storeFile(encrypt("{\"A\":\"x\x01y\nz\"}"));
  auto saveFile = open();
  EXPECT_EQ((*saveFile)["A"].value(), "x\x01y\nz");
  saveFile->Flush();
  EXPECT_EQ(plainFile(), R"({"A":"x\u0001y\nz"})");
}

TEST_F(SaveFileTest, ALayerThatThrowsDoesNotStopTheOthers) {
  SaveFile::Layers layers;
  layers.push_back(std::make_unique<ThrowingLayer>());
  layers.push_back(std::make_unique<data::FallbackSaveFileIO>());
  auto* throwing = static_cast<ThrowingLayer*>(layers[0].get());
  SaveFile saveFile(std::move(layers), "", NAME, true, false, defaults());
  EXPECT_EQ(throwing->writes, 1);
  EXPECT_THAT(messages(LogType::WARNING),
              ElementsAre("Failed to read SaveFile points using ThrowingLayer.",
                          "Failed to read SaveFile points using any available method. Will create new file!",
                          "Failed to write SaveFile points using ThrowingLayer."));
  EXPECT_EQ(plainPreference(), R"({"A":"1", "B":"2"})");
  EXPECT_TRUE(saveFile.FileWriteDone());

  SaveFile::Layers onlyThrowing;
  onlyThrowing.push_back(std::make_unique<ThrowingLayer>());
  SaveFile broken(std::move(onlyThrowing), "", "other", true, true, defaults());
  EXPECT_FALSE(broken.FileWriteDone()) << "no layer reported a write";
}

TEST_F(SaveFileTest, AFailedWriteNamesTheFileButNeverLogsTheDocument) {
  auto saveFile = open();
  (*saveFile)["SECRET"].setValue("do-not-log-me");
  preferences->failSaves(true);
  clearConsole();
  saveFile->Flush();
  EXPECT_THAT(messages(LogType::WARNING), ::testing::Contains("Failed to write data: points"));
  for (const auto& entry : console()) EXPECT_THAT(entry.message, ::testing::Not(HasSubstr("do-not-log-me")));
  EXPECT_TRUE(saveFile->FileWriteDone());
  EXPECT_THAT(plainFile(), HasSubstr("do-not-log-me")) << "the file layer still wrote";

  // The file layer fails quietly too when its file cannot be replaced.
  preferences->failSaves(false);
  fs::remove(file());
  fs::create_directories(fs::path(file()) / "in-the-way");
  clearConsole();
  saveFile->Flush();
  EXPECT_THAT(messages(LogType::WARNING), ElementsAre("Failed to write data: points"));
}

TEST_F(SaveFileTest, AFailingPreferencesStoreCountsAsUnreadableAndUnwritable) {
  storeFile(encrypt(R"({"A":"7"})"));
  preferences->failReads(true);
  preferences->failWrites(true);
  auto saveFile = open();
  EXPECT_EQ(saveFile->CurSaveFile(), (ordered_json{{"A", "7"}}));
  clearConsole();
  saveFile->Flush();
  EXPECT_THAT(messages(LogType::WARNING), ElementsAre("Failed to write data: points"));
}

TEST_F(SaveFileTest, ADocumentReadsOnlyUnderTheKeyItWasWrittenWith) {
  storeFile("8U2HFRYWMGzt9naRJWrm4XR+3+pzRtI2KPhjZ06qhQHJ1iJLyVd5LVIPNz6R4jD6UK1n2jQJ3X4=");
  auto saveFile = open();
  EXPECT_EQ((*saveFile)["BACKGROUND_VOLUME"].asFloat(), 0.126f);
  EXPECT_EQ(saveFile->Flags(), (std::vector<std::string>{"RESOLUTION", "BACKGROUND_VOLUME"}));
  saveFile.reset();

  auto settings = tempDir() / "workbook.json";
  std::ofstream(settings) << R"({"SaveFileCipherKey": "abcdefgh"})";
  platform::config::Config::loadFrom(settings);
  auto underOtherKey = open();
  EXPECT_TRUE(underOtherKey->IsNewSaveFile());
}

TEST_F(SaveFileTest, TheIndexerCopiesDefaultsAndStoresTheZerosOfTypedReads) {
  ordered_json callerDefaults{{"V", "0.5"}, {"O", {{"deep", "1"}}}};
  SaveFile saveFile("", NAME, true, true, callerDefaults);
  saveFile["V"].setFloat(0.9f);
  saveFile["O"] = ordered_json{{"deep", "2"}};
  saveFile.CreateFile();
  EXPECT_EQ(saveFile.CurSaveFile(), callerDefaults) << "the document copied the defaults, deep";
  EXPECT_EQ(saveFile.DefaultValues(), callerDefaults);

  storeFile(encrypt("{}"));
  SaveFile fresh("", NAME, true, false, ordered_json{{"V", "0.5"}});
  EXPECT_FALSE(fresh.HasFlag("V")) << "an older file without the key";
  EXPECT_EQ(fresh["V"].asFloat(), 0.5f);
  EXPECT_TRUE(fresh.HasFlag("V")) << "the default was copied in";
  fresh["V"].setFloat(0.25f);
  EXPECT_EQ(fresh.DefaultValues()["V"], "0.5");

  EXPECT_EQ(fresh["T"].value(), std::nullopt);
  EXPECT_FALSE(fresh.HasFlag("T")) << "a text read adds nothing";
  EXPECT_EQ(fresh["I"].asInt(), 0);
  EXPECT_EQ(fresh["F"].asFloat(), 0.0f);
  EXPECT_FALSE(fresh["Z"].asBool());
  EXPECT_EQ(fresh["I"].value(), "0");
  EXPECT_EQ(fresh["Z"].value(), "false");
  fresh["NEW"].setInt(-1);
  fresh["I"].setInt(4);
  fresh.Flush();
  EXPECT_EQ(plainFile(), R"({"V":"0.25", "I":"4", "F":"0", "Z":"false", "NEW":"-1"})");
}

TEST_F(SaveFileTest, TheTextFormIsTheNameAndTheDocument) {
  SaveFile saveFile("", NAME, true, true, ordered_json{{"A", "1"}});
  EXPECT_EQ(saveFile.ToString(), R"(points - {"A":"1"})");
  std::ostringstream out;
  out << saveFile;
  EXPECT_EQ(out.str(), saveFile.ToString());
}

TEST_F(SaveFileTest, DebugSaveFilesLogThroughTheFacadeWithTheirTag) {
  VyrUtils::Common::Logging::VYRLogger::Init();
  storeFile(CORRUPT);
  SaveFile saveFile("", NAME, true, false, std::nullopt, true);
  EXPECT_TRUE(logged(LogType::LOG, "[SAVE_FILE] Flushing save file points"));
  EXPECT_TRUE(logged(LogType::WARNING, "[SAVE_FILE] Failed to read SaveFile points using AndroidSaveFileIO."));
}

TEST_F(SaveFileTest, NamesThatAreNotPlainFileNamesAreRefused) {
  for (const char* name : {"", ".", "..", "../points", "a/b", "/etc/passwd"})
    EXPECT_THROW(SaveFile("", name, true, false), std::invalid_argument) << name;
  for (const char* folder : {"..", "a/../..", "/abs"})
    EXPECT_THROW(SaveFile(folder, NAME, true, false), std::invalid_argument) << folder;
  EXPECT_THROW(SaveFile("", NAME, true, false, ordered_json::array()), std::invalid_argument);
  EXPECT_FALSE(fs::exists(file()));
  SaveFile nested("Company/Product", NAME, true, false);
  EXPECT_TRUE(fs::exists(file()));
}
