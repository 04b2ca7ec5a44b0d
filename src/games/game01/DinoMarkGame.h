/*
 * Declares a counting game whose public fields are its content, to be filled in before start runs.
 * The question counter and the randomizers for kind and count last the whole game, while the
 * marks, their count and the place randomizer are renewed with each question. The getters only
 * expose this state for reading.
 */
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
#include "src/gamekit/LifeHUD.h"
#include "src/gamekit/MainGameScript.h"
#include "src/gamekit/Randomizer.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundManager.h"
#include "src/visual/FadeScreen.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace Games::Game1 {

// Counting game: a dinosaur and 8 to 10 of its marks; the child taps the button of the count.
class DinoMarkGame : public Scripts::Interface::MainGameScript<platform::SceneObject*> {
 public:
  // Both limits are inclusive, and their distance also caps the number of questions in clampToAsk.
  static constexpr int MIN_MARKS = 8;
  static constexpr int MAX_MARKS = 10;

  std::shared_ptr<platform::AudioClip> goodFXClip;
  std::shared_ptr<platform::AudioClip> badFXClip;
  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX;
  // Each question draws 8 to 10 places from this list, and the marks are created there without
  // rotation.
  std::vector<platform::Vec3> markPositions;
  // Copied once per mark. Its children must be in the same order as those of dino, because one
  // index selects both.
  platform::Ref<VyrUtils::Visual::ObjectSequence> markTemplate;
  platform::Ref<VyrUtils::Visual::ObjectSequence> dino;
  // A button's object name must end in the number it stands for. Null entries are skipped.
  std::vector<platform::Ref<platform::SceneObject>> buttons;
  platform::Ref<VyrUtils::GameUtil::LifeHUD> lifeHUD;
  // The wanted number of questions, which start replaces with the clamped one.
  int32_t toAsk = 0;

  void start() override;

  int32_t Asked() const { return asked; }
  int32_t MarkCount() const { return markCount; }
  bool CanClick() const { return canClick; }
  VyrUtils::Visual::FadeScreen::FadeScreen* Curtain() const { return FSCreen.get(); }
  const std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>>& SpawnedMarks() const { return spawnedMarks; }

 private:
  void AskQ();
  void doButtonClick(platform::SceneObject* target, events::MouseEventType type);
  platform::Routine DoGoodAnim(platform::Ref<platform::SceneObject> target);
  // The content decides how many questions can be told apart: one dinosaur kind and one count each.
  void clampToAsk();
  bool isGoodButton(const platform::SceneObject& button) const;

  // Questions shown so far, including the current one; a failed draw does not count.
  int32_t asked = 0;
  // Optional because it can only be built in start, once the children of dino are known.
  std::optional<VyrUtils::GameUtil::Randomizer> dinoRandom;
  std::optional<VyrUtils::GameUtil::Randomizer> positionRandom;
  VyrUtils::GameUtil::Randomizer numberRandom{MIN_MARKS, MAX_MARKS, false};
  platform::Ref<VyrUtils::Visual::FadeScreen::FadeScreen> FSCreen;
  bool canClick = true;
  // The current question's marks, which stay in the scene until the next successful draw destroys
  // them.
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> spawnedMarks;
  std::shared_ptr<VyrUtils::Sound::SoundManager> sManager;
  std::shared_ptr<VyrUtils::Sound::SoundClip> GoodFXSoundClip;
  std::shared_ptr<VyrUtils::Sound::SoundClip> BadFXSoundClip;
  // Both the number of marks shown and the number a good button's name must end in.
  int32_t markCount = 0;
  std::vector<platform::SceneObject*> badButtons;
};

}  // namespace Games::Game1
