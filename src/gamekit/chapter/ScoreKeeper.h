#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/data/SaveFile.h"
#include "src/gamekit/chapter/ISceneNameHandler.h"

namespace VyrUtils::Interface::Scorekeeping {

// The chapter games' scores of one profile, in the encrypted points file "<profile>_points.sav":
// the member "profile" and one float a game under its scene name.
class ScoreKeeper {
 public:
  std::string profileName;
  bool highScoreOnly = false;
  std::shared_ptr<ISceneNameHandler> sceneNameHandler;
  std::unique_ptr<data::SaveFile> saveFile;

  // Opens or creates the profile's points file and writes the profile name into it. Throws
  // std::runtime_error without the ProductConfig of the first scene, std::invalid_argument for a
  // missing handler or a name that cannot be a file name.
  static ScoreKeeper& createInstance(const std::string& profileName, bool saveHighScoreOnly,
                                     std::shared_ptr<ISceneNameHandler> handler);
  // Throws std::runtime_error before createInstance.
  static ScoreKeeper& getInstance();
  static void CleanUp();

  // With highScoreOnly a score not above the stored one changes nothing; a change is flushed.
  void setScore(const std::string& game, float score);
  void setScore(const std::string& game, int score);
  // 0 for a game without a score, which stays without one.
  float getScore(const std::string& game) const;

  // Slot g - 1 holds the score of chapter `cap`'s game g; `expected` zeros at least. As
  // SavedScores::collect reads them.
  std::vector<float> getScoresForCap(int cap, int expected) const;
  // The same over every key that begins with `startWith`, as plain text.
  std::vector<float> getScoresStartingWith(const std::string& startWith, int expectedCount) const;

  // A fresh points file with only the profile name replaces every stored copy.
  void ClearSavedData();

 private:
  ScoreKeeper(std::string profileName, bool highScoreOnly, std::shared_ptr<ISceneNameHandler> handler);
  void openPointsFile(bool forceNew);

  static inline std::unique_ptr<ScoreKeeper> instance;
};

}  // namespace VyrUtils::Interface::Scorekeeping
