#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/Randomizer.h"
#include "src/gamekit/RoundGame.h"
#include "src/visual/FadeScreen.h"
#include "src/visual/ObjectSequence.h"

namespace Games::Game9 {

// Listening game: a voice describes one of the places (`banks`) and the child taps it; a found
// place gets a character seated on it. Two finds make a round.
class FindGoodBankGame : public gamekit::RoundGame<platform::SceneObject*> {
 public:
  static constexpr int FINDS_PER_ROUND = 2;

  // Where a character sits on a place and how big, read from the place's name: a final "1" or
  // "3" puts it right or left, a "1_" or "3_" makes it big or small.
  struct Seat {
    platform::Vec3 position;
    float scale;
  };
  static Seat SeatFor(const std::string& placeName);

  platform::Ref<VyrUtils::Visual::ObjectSequence> charactersTemplate;
  // Clue i describes place i.
  std::vector<std::shared_ptr<platform::AudioClip>> clips;
  std::vector<platform::Ref<platform::SceneObject>> banks;
  platform::Ref<platform::SceneObject> relistenButton;

  bool CanClick() const { return canClick; }
  int32_t Asked() const { return asked; }
  int32_t Found() const { return found; }
  // The place asked for now; -1 before the first draw.
  int CurrentBank() const { return currentBank; }
  VyrUtils::Visual::FadeScreen::FadeScreen* Curtain() const { return FSCreen.get(); }
  const std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>>& SeatedCharacters() const { return Characters; }

  void OnBankClick(platform::SceneObject* target, events::MouseEventType type);

 protected:
  void setUpPieces() override;
  void layOutQuestion() override;
  std::vector<std::shared_ptr<platform::AudioClip>> spokenClips() const override { return clips; }
  void atCurtainBlack() override;
  void atCurtainCleared() override;

 private:
  void Ask();
  void PlayCurrentQ();
  void seatCharacter(platform::SceneObject& place);
  int bankIndex(const platform::SceneObject* place) const;

  std::optional<VyrUtils::GameUtil::Randomizer> bankRandom;
  std::optional<VyrUtils::GameUtil::Randomizer> characterRandomm;
  int currentBank = -1;
  platform::Ref<VyrUtils::Visual::ObjectSequence> spawnedCharacter;
  int32_t found = 0;
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> Characters;
};

}  // namespace Games::Game9
