#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PolygonCollider2D.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/Randomizer.h"
#include "src/gamekit/RoundGame.h"
#include "src/visual/ObjectSequence.h"

namespace Games::Game14 {

// Ice-cream scoops: a picture shows some things and a voice names them; the child builds as many
// scoops on the mouse's cone (a tap on the cone adds one, a tap on a scoop takes the top one off)
// and checks. The answer is the number of scoops.
class MouseIcecreamGame : public gamekit::RoundGame<int32_t> {
 public:
  static constexpr const char* RESET_MOUTH = "ResetMouth";

  // The spoken names; a clip's name is the sound part of a picture's name.
  std::vector<std::shared_ptr<platform::AudioClip>> Clips;
  platform::Ref<VyrUtils::Visual::ObjectSequence> mouseMouth;
  // One child per picture, named "<count>_<clip>".
  platform::Ref<VyrUtils::Visual::ObjectSequence> objectsTemplate;
  // Child n shows n scoops, bottom first; each scoop a sequence of the scoop colours.
  platform::Ref<VyrUtils::Visual::ObjectSequence> globe;
  platform::Ref<platform::SceneObject> cornet;
  platform::Ref<platform::SceneObject> relistenButton;
  platform::Ref<platform::SceneObject> checkButton;

  MouseIcecreamGame() {
    tracksWrongAnswers = false;
    mascotResetName = RESET_MOUTH;
  }

  // The count of a picture's name, or none when it is not a decimal number.
  static std::optional<int> countOf(const std::string& pictureName);
  // The sound part of a picture's name; "" without one.
  static std::string clipOf(const std::string& pictureName);

  void ResetMouth() { ResetMascot(); }

  int32_t Asked() const { return asked; }
  bool CanClick() const { return canClick; }
  int32_t CurrentGlobIndex() const { return currentGlobIndex; }
  VyrUtils::Visual::ObjectSequence* CurrentObject() const { return currentObject.get(); }
  // The name of the picture asked now; "" before the first.
  std::string CurrentPicture() const;
  const std::vector<platform::Ref<platform::PolygonCollider2D>>& AllGlobes() const { return allGlobes; }
  VyrUtils::Visual::FadeScreen::FadeScreen* Curtain() const { return FSCreen.get(); }

 protected:
  void setUpPieces() override;
  void layOutQuestion() override;
  std::vector<std::shared_ptr<platform::AudioClip>> spokenClips() const override { return Clips; }
  VyrUtils::Visual::ObjectSequence* mascot() const override { return mouseMouth.get(); }

 private:
  void OnCornetClick(platform::SceneObject* target, events::MouseEventType type);
  void OnGlobeClick(platform::SceneObject* target, events::MouseEventType type);
  void DoCheck(platform::SceneObject* target, events::MouseEventType type);
  void PlayCurrentObjectClip();
  void ShowGlobe();
  // Four different colours, scoop k showing colour k in every state.
  std::vector<int> drawColors() const;
  void RandomizerColors(const std::vector<int>& colors);
  std::shared_ptr<VyrUtils::Sound::SoundClip> findClip(const std::string& name) const;
  // Pictures that can never be answered are left out of the draw, each with an error; the number
  // of those that can.
  int blockBadPictures();
  int lastGlobIndex() const;

  std::optional<VyrUtils::GameUtil::Randomizer> objectRandom;
  platform::Ref<VyrUtils::Visual::ObjectSequence> currentObject;
  int32_t currentGlobIndex = 0;
  int currentPicture = -1;
  std::vector<platform::Ref<platform::PolygonCollider2D>> allGlobes;
};

}  // namespace Games::Game14
