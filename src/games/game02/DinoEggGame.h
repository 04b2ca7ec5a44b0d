#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/Randomizer.h"
#include "src/gamekit/RoundGame.h"
#include "src/games/game02/DinoEgg.h"
#include "src/sound/SoundClip.h"
#include "src/visual/FadeScreen.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace Games::Game2 {

// Sorting game: eggs of three kinds; a voice names one kind, the child marks every egg of it and
// taps the check button. Every wrong check costs a life.
class DinoEggGame : public gamekit::RoundGame<int> {
 public:
  static constexpr double OPEN_STEP = 0.1;
  static constexpr double OPEN_PAUSE = 1.0;
  static constexpr double HIDE_PAUSE = 1.0;
  static constexpr double HIDE_STEP = 0.1;

  // One spoken request per egg kind, in kind order.
  std::vector<std::shared_ptr<platform::AudioClip>> Clips;
  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> poofFX;
  std::vector<platform::Vec3> eggsOPositions;
  platform::Ref<platform::SceneObject> checkButton;
  platform::Ref<VyrUtils::Visual::ObjectSequence> openEggTemplate;
  platform::Ref<DinoEgg> eggTemplate;
  platform::Ref<platform::SceneObject> relistenButton;
  int32_t rounds = 0;
  int32_t currentRound = 0;
  // The eggs of the asked kind number from goodEggsMin up to, not including, goodEggsMax.
  int32_t goodEggsMin = 0;
  int32_t goodEggsMax = 0;

  DinoEggGame();

  bool CanClick() const { return canClick; }
  int32_t CurrentSelectedEggType() const { return currentSelectedEggType; }
  int32_t SpawnedGoodEggs() const { return spawnedGoodEggs; }
  const std::vector<platform::Ref<DinoEgg>>& SpawnedEggs() const { return spawnedEggs; }
  const std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>>& SpawnedOpenEggs() const {
    return spawnedOpenEggs;
  }
  VyrUtils::Visual::FadeScreen::FadeScreen* Curtain() const { return FSCreen.get(); }

  void OnEggClick(VyrUtils::Visual::ObjectSequence* target, events::MouseEventType type);
  void DoCheck(platform::SceneObject* target, events::MouseEventType type);
  void DoRelisten(platform::SceneObject* target, events::MouseEventType type);

 protected:
  void setUpPieces() override;
  void layOutQuestion() override;
  void clearQuestion() override;
  std::vector<std::shared_ptr<platform::AudioClip>> spokenClips() const override { return Clips; }

 private:
  // One egg of a round as drawn, before anything is placed.
  struct PlannedEgg {
    platform::Vec3 at;
    int kind;
    int variant;
    bool good;
  };

  void ShowLevel();
  platform::Routine OpenEggs();
  platform::Routine HideAllEggs();
  void logAskedKind();
  int kindCount() const;

  std::optional<VyrUtils::GameUtil::Randomizer> eggTypeRandom;
  int32_t currentSelectedEggType = -1;
  std::vector<platform::Ref<DinoEgg>> spawnedEggs;
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> spawnedOpenEggs;
  int32_t spawnedGoodEggs = -1;
};

}  // namespace Games::Game2
