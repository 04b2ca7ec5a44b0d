#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/Randomizer.h"
#include "src/gamekit/RoundGame.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/TimeCalculator.h"

namespace Games::Game17 {

// Flower shapes: each flower carries a different shape; a voice names one, the child taps its
// flower, a bee flies there and the flower fades to half. The answer is the tapped flower look.
class FlowerBeeShapeGame : public gamekit::RoundGame<platform::SceneObject*> {
 public:
  static constexpr double FADE_SECONDS = 0.25;
  static constexpr float FOUND_ALPHA = 0.5f;

  // Named like the shapes they name.
  std::vector<std::shared_ptr<platform::AudioClip>> Clips;
  platform::Ref<platform::SceneObject> Bee;
  // Each holds a look sequence, then a shape sequence.
  std::vector<platform::Ref<platform::SceneObject>> Flowers;
  platform::Ref<platform::SceneObject> relisteButton;
  // The bee covers `distance` world units in `time` seconds.
  float distance = 1;
  float time = 1;

  FlowerBeeShapeGame() {
    toAsk = 5;
    usesCurtain = false;
  }

  // The first and the second sequence among the flower's active objects.
  static VyrUtils::Visual::ObjectSequence* LookSequence(const platform::SceneObject& flower);
  static VyrUtils::Visual::ObjectSequence* ShapeSequence(const platform::SceneObject& flower);

  void DoRelisten(platform::SceneObject* target, events::MouseEventType type);

  int AskedShapeIndex() const { return askedShapeIndex; }
  const std::string& CurrentSongName() const { return currentSongName; }
  int32_t Asked() const { return asked; }
  bool CanClick() const { return canClick; }

 protected:
  std::vector<std::shared_ptr<platform::AudioClip>> spokenClips() const override { return Clips; }
  void setUpPieces() override;
  void layOutQuestion() override;

 private:
  void PlaySound();
  void OnFlowerClick(platform::SceneObject* target, events::MouseEventType type);
  platform::Routine DoBeeFlyAnim();

  int askedShapeIndex = 0;
  std::optional<VyrUtils::GameUtil::Randomizer> shapeRandom;
  std::optional<VyrUtils::GameUtil::Randomizer> flowerRandom;
  std::optional<VyrUtils::Visual::TimeCalculator> tCalc;
  platform::Ref<platform::SceneObject> currentShape;
  std::string currentSongName;
  // The flowers in play, in the order of `Flowers`; askedShapeIndex counts in it.
  std::vector<platform::Ref<platform::SceneObject>> flowers;
};

}  // namespace Games::Game17
