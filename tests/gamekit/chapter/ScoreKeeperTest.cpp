/*
 * Checks how scores are kept per profile, stored and read back. A keeper made by createInstance
 * becomes the one that getInstance returns, and it writes its scores under scene names into an
 * encrypted file and a matching preference. Reading a chapter's scores splits those names with the
 * handler and places each score in the slot of its game number. The tests look at the results
 * through the keeper and, decrypted, in the stored copies. A ProductConfig object has to be in the
 * scene before a keeper can be made.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/Preferences.h"
#include "platform/testing/storage/FakePreferencesStore.h"
#include "platform/testing/storage/StorageTest.h"
#include "src/data/AndroidSaveFileIO.h"
#include "src/data/Crypto.h"
#include "src/data/SaveFile.h"
#include "src/gamekit/chapter/DefaultSceneNameHandler.h"
#include "src/gamekit/chapter/ScoreKeeper.h"
#include "src/shell/config/ProductConfig.h"

using platform::LogType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using VyrUtils::Interface::Scorekeeping::DefaultSceneNameHandler;
using VyrUtils::Interface::Scorekeeping::ScoreKeeper;

namespace {

// The file name starts with the profile that keeper() passes, so the two have to change together.
const char* const POINTS = "ana_points.sav";
const char* const COUNT_WARNING = "Saved scores count and expectedCount do not match!";

class ScoreKeeperTest : public platform::testing::StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    platform::testing::FakePreferencesStore::install();
    // Named so the configuration left at its defaults is not reported.
    object("CONFIG_DEBUG").addComponent<shell::ProductConfig>().SAVEFILE_FOLDER_NAME = "Workbook";
  }

  static ScoreKeeper& keeper(bool highScoreOnly = false) {
    // Each call makes another keeper for the same profile, which reads what earlier ones stored.
    // The tests use this to stand in for a new run of the app.
    return ScoreKeeper::createInstance("ana", highScoreOnly, std::make_shared<DefaultSceneNameHandler>());
  }
  // The stored copies as the app wrote them, decrypted.
  static std::string storedFile() {
    std::ifstream in(data::AndroidSaveFileIO::path(POINTS), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return data::Crypto().Decrypt(text.str());
  }
  static std::string storedPreference() {
    return data::Crypto().Decrypt(platform::storage::Preferences::getString(POINTS));
  }
  // A points file holding `members` as they stand, written as another copy of the app would.
  static void store(const nlohmann::ordered_json& members) {
    // The folder has to be the SAVEFILE_FOLDER_NAME given in SetUp, or the keeper would not find
    // this file.
    data::SaveFile file("Workbook", POINTS, true, true);
    for (const auto& [key, value] : members.items()) file[key] = value;
    file.Flush();
  }
};

TEST_F(ScoreKeeperTest, MakingTheKeeperWritesTheProfileIntoEveryStoredCopy) {
  ScoreKeeper& k = keeper();
  EXPECT_EQ(&ScoreKeeper::getInstance(), &k);
  // The storage path adds its own .sav to a name that already ends in .sav.
  EXPECT_EQ(data::AndroidSaveFileIO::path(POINTS).filename(), "ana_points.sav.sav");
  EXPECT_TRUE(std::filesystem::exists(data::AndroidSaveFileIO::path(POINTS)));
  // The text is compared exactly, so the order of members and the spacing between them are part of
  // what is checked here and below.
  EXPECT_EQ(storedFile(), R"({"profile":"ana"})");
  EXPECT_EQ(storedPreference(), R"({"profile":"ana"})");
}

TEST_F(ScoreKeeperTest, AHighScoreOnlyKeeperKeepsTheBestAndAnotherTheLast) {
  struct Case {
    bool highScoreOnly;
    std::vector<float> scores;
    float kept;
  } const cases[] = {
      {true, {80, 70}, 80}, {true, {80, 90}, 90}, {true, {80, 80}, 80}, {false, {80, 70}, 70}, {false, {80, 90}, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.highScoreOnly ? "high score only" : "last") + " " + std::to_string(c.scores[1]));
    ScoreKeeper& k = keeper(c.highScoreOnly);
    // All cases share one profile and one key. Without clearing, the 90 of the second case would
    // still beat the 80s of the third.
    k.ClearSavedData();
    for (float score : c.scores) k.setScore("cap1game2", score);
    EXPECT_EQ(k.getScore("cap1game2"), c.kept);
    // What the next run reads.
    EXPECT_EQ(keeper().getScore("cap1game2"), c.kept);
  }
  // The loop leaves 90 stored by a keeper that keeps the last score. The 95 set through this
  // high-score keeper is higher, so it replaces it, and it is stored as the text "95" without
  // decimals.
  ScoreKeeper& k = keeper(true);
  k.setScore("cap1game2", 95);
  EXPECT_EQ(k.getScore("cap1game2"), 95);
  EXPECT_THAT(storedFile(), HasSubstr(R"("cap1game2":"95")"));
}

TEST_F(ScoreKeeperTest, AMissingScoreReadsZeroAndAddsNothing) {
  ScoreKeeper& k = keeper();
  EXPECT_EQ(k.getScore("cap3game1"), 0);
  // Reading must not create the key, or each look at an unplayed game would end up in the file as
  // a score.
  EXPECT_FALSE(k.saveFile->HasFlag("cap3game1"));
  k.setScore("cap3game2", 10);
  EXPECT_EQ(storedFile(), R"({"profile":"ana", "cap3game2":"10"})");
}

TEST_F(ScoreKeeperTest, AChaptersScoresFillTheirGamesSlotsAndBadKeysAreSkipped) {
  ScoreKeeper& k = keeper();
  k.setScore("cap1game1", 50);
  k.setScore("cap1game3", 100);
  // Game n goes into slot n - 1, so games 1 and 3 give 50, 0, 100. Two scores were expected but
  // game 3 needs a third slot: the list grows and the mismatch is logged. Asking for three gives
  // the same list without a warning.
  EXPECT_THAT(k.getScoresForCap(1, 2), ElementsAre(50, 0, 100));
  EXPECT_TRUE(logged(LogType::WARNING, COUNT_WARNING));
  clearConsole();
  EXPECT_THAT(k.getScoresForCap(1, 3), ElementsAre(50, 0, 100));
  // A chapter without scores gives as many zeros as were expected, and that is no mismatch.
  EXPECT_THAT(k.getScoresForCap(2, 2), ElementsAre(0, 0));
  EXPECT_TRUE(messages(LogType::WARNING).empty());

  // Chapter 10's keys begin with "cap1" too, and keys the handler cannot read may be stored.
  k.setScore("cap10game2", 30);
  k.setScore("cap1gamex", 5);
  // Game 0 would need slot -1. The next key does hold a readable int, but filling its slot would
  // stretch the list to two billion entries, so both are skipped with a warning.
  k.setScore("cap1game0", 5);
  k.setScore("cap1game2000000000", 5);
  EXPECT_THAT(k.getScoresForCap(1, 3), ElementsAre(50, 0, 100));
  EXPECT_THAT(k.getScoresForCap(10, 2), ElementsAre(0, 30));
  // This call goes by the bare prefix. cap10game2 matches "cap1" as well, and its 30 lands in the
  // slot of game 2, which getScoresForCap(1, 3) leaves at 0.
  EXPECT_THAT(k.getScoresStartingWith("cap1", 3), ElementsAre(50, 30, 100));
  EXPECT_TRUE(logged(LogType::WARNING, "cap1gamex"));
  EXPECT_TRUE(logged(LogType::WARNING, "Skipped the saved score cap1game0"));
  EXPECT_TRUE(logged(LogType::WARNING, "Skipped the saved score cap1game2000000000"));
  EXPECT_FALSE(logged(LogType::WARNING, COUNT_WARNING));
  // A negative expected count is refused, while a count that is merely too small only causes a
  // warning.
  EXPECT_THROW(k.getScoresForCap(1, -1), std::invalid_argument);
}

TEST_F(ScoreKeeperTest, StoredValuesThatAreNoNumbersReadAsZero) {
  // Text that is no number, an object and a null each read as 0 without an exception. A plain JSON
  // number such as 75 is accepted, although the keeper itself writes its scores as text.
  store({{"profile", "ana"},
         {"cap1game1", "abc"},
         {"cap1game2", {{"x", "1"}}},
         {"cap1game3", nullptr},
         {"cap1game4", 75}});
  ScoreKeeper& k = keeper();
  EXPECT_THAT(k.getScoresForCap(1, 4), ElementsAre(0, 0, 0, 75));
  EXPECT_EQ(k.getScore("cap1game2"), 0);
  EXPECT_EQ(k.getScore("cap1game4"), 75);
}

TEST_F(ScoreKeeperTest, ANewKeeperReadsTheScoresBackAndClearingLeavesOnlyTheProfile) {
  keeper().setScore("cap2game1", 75);
  keeper().setScore("cap2game2", 100);
  ScoreKeeper& again = keeper();
  EXPECT_THAT(again.getScoresForCap(2, 2), ElementsAre(75, 100));

  again.ClearSavedData();
  EXPECT_EQ(again.getScore("cap2game1"), 0);
  EXPECT_EQ(storedFile(), R"({"profile":"ana"})");
  EXPECT_EQ(storedPreference(), R"({"profile":"ana"})");
  // One more keeper shows that the scores are gone from storage and not just from the memory of
  // the keeper that was cleared.
  EXPECT_THAT(keeper().getScoresForCap(2, 2), ElementsAre(0, 0));
}

TEST_F(ScoreKeeperTest, MisuseIsRefused) {
  // The inner handler checks the message and throws again, so that EXPECT_THROW still sees the
  // exception and checks its type.
  EXPECT_THROW(
      {
        try {
          ScoreKeeper::getInstance();
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "ScoreKeeper not initalized!");
          throw;
        }
      },
      std::runtime_error);
  keeper();
  ScoreKeeper::CleanUp();
  EXPECT_THROW(ScoreKeeper::getInstance(), std::runtime_error);

  // The profile becomes part of a file name, so one that holds a path is refused. A keeper without
  // a name handler is refused as well, with the same exception type.
  EXPECT_THROW(ScoreKeeper::createInstance("../ana", false, std::make_shared<DefaultSceneNameHandler>()),
               std::invalid_argument);
  EXPECT_THROW(ScoreKeeper::createInstance("ana", false, nullptr), std::invalid_argument);
  // A keeper that could not be made leaves none behind.
  EXPECT_THROW(ScoreKeeper::getInstance(), std::runtime_error);

  // With the configuration object gone, keeper() fails with std::runtime_error, unlike the bad
  // arguments above. The step completes the removal before the call.
  platform::destroy(platform::SceneObject::find("CONFIG_DEBUG"));
  step();
  EXPECT_THROW(keeper(), std::runtime_error);
}

}  // namespace
