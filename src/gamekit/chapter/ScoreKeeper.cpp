/*
 * Holds one profile's scores in a save file and serves them through a single shared keeper.
 * createInstance has to run before getInstance. Single scores pass through setScore, which flushes
 * at once, and getScore, while the two list reads hand the whole document to SavedScores::collect.
 */
#include "src/gamekit/chapter/ScoreKeeper.h"

#include <stdexcept>
#include <utility>

#include "platform/core/Statics.h"
#include "src/data/SaveFileFormat.h"
#include "src/gamekit/chapter/SavedScores.h"
#include "src/shell/config/ProductConfig.h"

namespace VyrUtils::Interface::Scorekeeping {

namespace {

constexpr const char* PROFILE_KEY = "profile";

platform::StaticReset resetKeeper{[] { ScoreKeeper::CleanUp(); }};

}  // namespace

ScoreKeeper::ScoreKeeper(std::string profileName, bool highScoreOnly, std::shared_ptr<ISceneNameHandler> handler)
    : profileName(std::move(profileName)), highScoreOnly(highScoreOnly), sceneNameHandler(std::move(handler)) {
  // Checked here because the list reads dereference the handler without a test of their own.
  if (!sceneNameHandler) throw std::invalid_argument("A ScoreKeeper needs a scene name handler.");
  openPointsFile(false);
}

void ScoreKeeper::openPointsFile(bool forceNew) {
  auto* config = shell::ProductConfig::instance.get();
  if (!config) throw std::runtime_error("The scores need the ProductConfig of the first scene");
  // The new SaveFile is built while the old one is still held, so if its constructor throws during
  // ClearSavedData the keeper keeps a usable file.
  saveFile =
      std::make_unique<data::SaveFile>(config->SAVEFILE_FOLDER_NAME, profileName + "_points.sav", true, forceNew);
  (*saveFile)[PROFILE_KEY].setValue(profileName);
  saveFile->Flush();
}

ScoreKeeper& ScoreKeeper::createInstance(const std::string& profileName, bool saveHighScoreOnly,
                                         std::shared_ptr<ISceneNameHandler> handler) {
  // Made whole before it replaces the keeper there is.
  std::unique_ptr<ScoreKeeper> made(new ScoreKeeper(profileName, saveHighScoreOnly, std::move(handler)));
  // Destroys the previous keeper, so references obtained from it earlier must not be used after
  // this.
  instance = std::move(made);
  return *instance;
}

ScoreKeeper& ScoreKeeper::getInstance() {
  if (!instance) throw std::runtime_error("ScoreKeeper not initalized!");
  return *instance;
}

void ScoreKeeper::CleanUp() { instance.reset(); }

void ScoreKeeper::setScore(const std::string& game, float score) {
  // With 70 stored and highScoreOnly set, 60 and 70 return here and 71 is written. A game's first
  // score is stored whatever its value, even a negative one.
  if (saveFile->HasFlag(game) && highScoreOnly && !(score > (*saveFile)[game].asFloat())) return;
  (*saveFile)[game].setFloat(score);
  saveFile->Flush();
}

void ScoreKeeper::setScore(const std::string& game, int score) { setScore(game, static_cast<float>(score)); }

float ScoreKeeper::getScore(const std::string& game) const {
  // Tested first because indexing a JSON document with an absent key adds a null member or, on a
  // const document, is undefined.
  if (!saveFile->HasFlag(game)) return 0;
  return data::SaveFileFormat::readFloat(data::SaveFileFormat::leafText(saveFile->CurSaveFile()[game]));
}

std::vector<float> ScoreKeeper::getScoresForCap(int cap, int expected) const {
  // The prefix alone is too wide: "cap1" also begins the keys of chapter 12, so the chapter number
  // is passed as a second filter.
  return SavedScores::collect(saveFile->CurSaveFile(), *sceneNameHandler, "cap" + std::to_string(cap), cap, expected);
}

std::vector<float> ScoreKeeper::getScoresStartingWith(const std::string& startWith, int expectedCount) const {
  // Without a chapter filter, keys of different chapters that name the same game share a slot, and
  // the later one in the document wins.
  return SavedScores::collect(saveFile->CurSaveFile(), *sceneNameHandler, startWith, std::nullopt, expectedCount);
}

void ScoreKeeper::ClearSavedData() { openPointsFile(true); }

}  // namespace VyrUtils::Interface::Scorekeeping
