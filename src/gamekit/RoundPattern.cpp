#include "src/gamekit/RoundPattern.h"

#include <utility>

#include "platform/core/Templates.h"

namespace gamekit {

using VyrUtils::Sound::SoundManager;
using VyrUtils::Visual::FadeScreen::FadeScreen;
using VyrUtils::Visual::FadeScreen::FadeState;

bool RoundPattern::acceptsClick(events::MouseEventType type, bool canClick) {
  return type == events::MouseEventType::CLICK && canClick;
}

RoundSounds RoundPattern::setUpSounds(std::shared_ptr<platform::AudioClip> goodFXClip,
                                      std::shared_ptr<platform::AudioClip> badFXClip, bool resetManager) {
  if (resetManager) SoundManager::reset();
  RoundSounds sounds;
  sounds.sManager = SoundManager::getInstance();
  sounds.GoodFXSoundClip = sounds.sManager->addSound(std::move(goodFXClip), SoundManager::SFX);
  sounds.BadFXSoundClip = sounds.sManager->addSound(std::move(badFXClip), SoundManager::SFX);
  return sounds;
}

FadeScreen& RoundPattern::createCurtain() { return FadeScreen::CreateFadeScreen(FadeState::INVISIBLE, CURTAIN_LAYER); }

void RoundPattern::fadeBetweenQuestions(FadeScreen& curtain) { curtain.FadeInOut(CURTAIN_SPEED, CURTAIN_DELAY); }

VyrUtils::Visual::ParticleSystemCleaner& RoundPattern::spawnStars(
    const VyrUtils::Visual::ParticleSystemCleaner& starsFX, platform::Vec3 position, platform::Quat rotation) {
  return platform::instantiate(starsFX, position, rotation);
}

void RoundPattern::showFace(VyrUtils::Visual::ObjectSequence& mascot, Face face) { mascot.CurrentChildIndex(face); }

void RoundPattern::showSadFace(platform::Component& game, VyrUtils::Visual::ObjectSequence& mascot,
                               const std::string& resetName, std::function<void()> reset) {
  showFace(mascot, SAD);
  game.cancelInvoke(resetName);
  game.invoke(resetName, SAD_FACE_SECONDS, std::move(reset));
}

}  // namespace gamekit
