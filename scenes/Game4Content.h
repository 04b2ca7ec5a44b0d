#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "src/gamekit/LifeHUD.h"
#include "src/games/game04/CastleMathGame.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace scenes {

// What the castle scene hands its game component, as the editor would have set it.
struct Game4Content {
  static constexpr const char* SCENE = "zavad4game4";
  static constexpr const char* CROWN_TEMPLATE = "Game4Crown";
  static constexpr const char* SHIELD_TEMPLATE = "Game4Shield";
  static constexpr const char* STARS_TEMPLATE = "Game4Stars";
  static constexpr const char* GOOD_FX = "Sounds/Game4/goodFX";
  static constexpr const char* BAD_FX = "Sounds/Game4/badFX";
  static constexpr const char* PLUS = "Plus";
  static constexpr const char* MINUS = "Minus";
  static constexpr const char* CHECK = "Check";
  // Star, heart, circle, diamond: the first two go with the first two characters.
  static constexpr int SYMBOLS = 4;
  // The third stands for the shield; the fourth is there so that one above it occurs.
  static constexpr int CHARACTERS = 4;
  static constexpr int LIVES = 3;

  std::shared_ptr<platform::AudioClip> goodFXClip;
  std::shared_ptr<platform::AudioClip> badFXClip;
  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX;
  platform::Vec3 elementPosition1{0, 2.0f, 0};
  platform::Vec3 elementPosition2{0, -2.4f, 0};
  platform::Template crown{CROWN_TEMPLATE};
  platform::Template shield{SHIELD_TEMPLATE};
  // The flags on the towers.
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> simbols;
  platform::Ref<VyrUtils::Visual::ObjectSequence> character;
  platform::Ref<VyrUtils::Visual::ObjectSequence> topNumber;
  platform::Ref<VyrUtils::Visual::ObjectSequence> bottomNumber;
  // Hidden until the first plus or minus press.
  platform::Ref<platform::SceneObject> checkButton;
  std::vector<platform::Ref<platform::SceneObject>> buttons;
  platform::Ref<VyrUtils::GameUtil::LifeHUD> lifeHUD;
  int toAsk = 5;

  // Builds the scene's objects in the scene being loaded.
  static Game4Content build();
  // The game component, set up from the content, on an object of its own.
  static Games::Game4::CastleMathGame& addGame(const Game4Content& content);
  // The two designs and the stars; once per process.
  static void registerTemplates();
};

}  // namespace scenes
