#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/Randomizer.h"
#include "src/gamekit/RoundGame.h"
#include "src/visual/FadeScreen.h"
#include "src/visual/ObjectSequence.h"

namespace Games::Game11 {

// Word game: a balloon shows a word's picture and a voice says it; the word's parts stand on
// clouds out of order. The child swaps clouds until the parts read in order, then checks.
class BalloonWordGame : public gamekit::RoundGame<platform::SceneObject*> {
 public:
  static constexpr double SWAP_SECONDS = 0.25;
  static constexpr double RISE_SECONDS = 1.0;
  static constexpr float RISE_TO_Y = 10.0f;
  // More shuffles than any arrangement of a few clouds needs to come out unsolved.
  static constexpr int MAX_SHUFFLES = 1000;
  // The clouds read from here outwards.
  static constexpr platform::Vec3 READ_FROM{-12.0f, -3.75f, 0};

  // Clip i says word i.
  std::vector<std::shared_ptr<platform::AudioClip>> Clips;
  // Its second sequence holds one picture per word.
  platform::Template ballonTemplate;
  platform::Ref<platform::SceneObject> relistenButton;
  // Each: the selection mark as first child, then one child per word holding its parts in order.
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> clouds;
  platform::Ref<platform::SceneObject> checkButton;

  BalloonWordGame();

  // The clouds ordered by the distance of their local positions from `mesureFrom`, nearest
  // first; equal distances keep their order in `objects`.
  static std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> SortByDistance(
      const std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>>& objects, platform::Vec3 mesureFrom);
  // Every cloud, in reading order, shows the part of its place.
  bool IsGoodOrder() const;
  // The parts of the word a cloud shows now; none when the cloud has no such word.
  static VyrUtils::Visual::ObjectSequence* PartsShown(const VyrUtils::Visual::ObjectSequence& cloud);
  static platform::SceneObject* SelectionMark(const VyrUtils::Visual::ObjectSequence& cloud);

  bool CanClick() const { return canClick; }
  int32_t Asked() const { return asked; }
  int CurrentWord() const { return currentWord; }
  platform::SceneObject* Ballon() const { return ballon.get(); }
  VyrUtils::Visual::ObjectSequence* PendingCloud() const { return clickedCloud.get(); }
  VyrUtils::Visual::FadeScreen::FadeScreen* Curtain() const { return FSCreen.get(); }

  void OnCloudClick(VyrUtils::Visual::ObjectSequence* target, events::MouseEventType type);
  void DoCheck(platform::SceneObject* target, events::MouseEventType type);

 protected:
  void setUpPieces() override;
  void layOutQuestion() override;
  void clearQuestion() override;
  std::vector<std::shared_ptr<platform::AudioClip>> spokenClips() const override { return Clips; }

 private:
  void Ask();
  void PlayQ();
  void Swap(VyrUtils::Visual::ObjectSequence& first, VyrUtils::Visual::ObjectSequence& second);
  // Spreads the word's parts over the clouds in an order that does not read right; false when
  // no shuffle came out so.
  bool scramble(int word);
  void clearSelection();
  // Words that some cloud cannot show whole are left out of the draw.
  void blockUnsolvableWords(int words);
  static VyrUtils::Visual::ObjectSequence* pictures(const platform::SceneObject& balloon);

  std::optional<VyrUtils::GameUtil::Randomizer> ballonObjectRandom;
  int currentWord = -1;
  platform::Ref<platform::SceneObject> ballon;
  platform::Ref<VyrUtils::Visual::ObjectSequence> clickedCloud;
};

}  // namespace Games::Game11
