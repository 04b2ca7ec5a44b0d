#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/LifeHUD.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundManager.h"
#include "src/visual/FadeScreen.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace gamekit {

// The sound manager of a game scene and its two effects, both on "SFX".
struct RoundSounds {
  std::shared_ptr<VyrUtils::Sound::SoundManager> sManager;
  std::shared_ptr<VyrUtils::Sound::SoundClip> GoodFXSoundClip;
  std::shared_ptr<VyrUtils::Sound::SoundClip> BadFXSoundClip;
};

// What every mini-game round shares: the click gate, the curtain between questions and its
// timing, the two effects, the stars of a good answer and the mascot's faces. The games keep
// their own state; these are the pieces they would otherwise each write again.
class RoundPattern {
 public:
  // The curtain is black CURTAIN_SPEED after the fade begins, starts clearing CURTAIN_DELAY
  // later and is clear again after another CURTAIN_SPEED.
  static constexpr float CURTAIN_SPEED = 0.7f;
  static constexpr float CURTAIN_DELAY = 0.5f;
  static constexpr const char* CURTAIN_LAYER = "foreground9";
  // How long the sad face lasts after the last wrong answer.
  static constexpr double SAD_FACE_SECONDS = 1.0;

  // Children of a mascot sequence.
  enum Face : uint32_t { NEUTRAL = 0, HAPPY = 1, SAD = 2 };

  // Every pointer handler of a game starts here.
  static bool acceptsClick(events::MouseEventType type, bool canClick);

  // With `resetManager`, the previous scene's registry is dropped and the layers are built
  // afresh before the two effects are registered.
  static RoundSounds setUpSounds(std::shared_ptr<platform::AudioClip> goodFXClip,
                                 std::shared_ptr<platform::AudioClip> badFXClip, bool resetManager = true);

  // Clear, on CURTAIN_LAYER; the game subscribes its own handler where it has one.
  static VyrUtils::Visual::FadeScreen::FadeScreen& createCurtain();
  // Black, then clear again, around the change of question.
  static void fadeBetweenQuestions(VyrUtils::Visual::FadeScreen::FadeScreen& curtain);

  // A copy of the stars template; it destroys itself once its particles are done.
  static VyrUtils::Visual::ParticleSystemCleaner& spawnStars(const VyrUtils::Visual::ParticleSystemCleaner& starsFX,
                                                             platform::Vec3 position, platform::Quat rotation);

  // An empty text logs nothing, so a game without that line leaves its wording empty.
  static void log(const std::string& text, const platform::Object* context);

  // What a wrong answer costs: a life, then the wrong sound, `log` and, with a mascot, the sad
  // face and its reset by name. False when it took the last life: then nothing plays and the
  // caller ends the game lost. Without `lifeHUD` no answer ever loses.
  static bool wrongAnswer(platform::Component& game, VyrUtils::GameUtil::LifeHUD* lifeHUD,
                          VyrUtils::Sound::SoundClip& badSound, const std::string& log,
                          VyrUtils::Visual::ObjectSequence* mascot = nullptr, const std::string& resetName = {},
                          std::function<void()> reset = {});

  // `wanted` questions (or rounds, named by `what`), cut with a warning to the `limit` that the
  // content can tell apart.
  static int32_t clampToContent(int32_t wanted, int32_t limit, const std::string& what,
                                const platform::Object* context);
  // Runs every draw of a question before the screen changes. A randomizer that runs out is a
  // game played to its end: warned, `endWon` runs and the answer is false.
  static bool drawOrEnd(const std::function<void()>& draws, const std::function<void()>& endWon,
                        const platform::Object* context);

  static void showFace(VyrUtils::Visual::ObjectSequence& mascot, Face face);
  // Sad now, and `reset` (run by name on `game`) after SAD_FACE_SECONDS; a pending reset of the
  // same name is cancelled, so the face lasts from the last wrong answer.
  static void showSadFace(platform::Component& game, VyrUtils::Visual::ObjectSequence& mascot,
                          const std::string& resetName, std::function<void()> reset);
};

}  // namespace gamekit
