/*
 * Supplies the stateless steps that round-based games string together: sounds and curtain at the
 * start, the click gate on each tap, then stars or a lost life, and a fade before the next
 * question. Whatever must last between calls, such as the lives, the curtain and the pending
 * mascot reset, belongs to the objects passed in. Two steps report by their return value whether
 * the game goes on.
 */
#include "src/gamekit/RoundPattern.h"

#include <stdexcept>
#include <utility>

#include "platform/core/Templates.h"
#include "src/common/logging/VYRLogger.h"

namespace gamekit {

using VyrUtils::Common::Logging::VYRLogger;
using VyrUtils::Sound::SoundManager;
using VyrUtils::Visual::FadeScreen::FadeScreen;
using VyrUtils::Visual::FadeScreen::FadeState;

bool RoundPattern::acceptsClick(events::MouseEventType type, bool canClick) {
  return type == events::MouseEventType::CLICK && canClick;
}

RoundSounds RoundPattern::setUpSounds(std::shared_ptr<platform::AudioClip> goodFXClip,
                                      std::shared_ptr<platform::AudioClip> badFXClip, bool resetManager) {
  // The reset has to come before getInstance and addSound; done later, it would drop the two
  // effects just registered.
  if (resetManager) SoundManager::reset();
  RoundSounds sounds;
  sounds.sManager = SoundManager::getInstance();
  sounds.GoodFXSoundClip = sounds.sManager->addSound(std::move(goodFXClip), SoundManager::SFX);
  sounds.BadFXSoundClip = sounds.sManager->addSound(std::move(badFXClip), SoundManager::SFX);
  return sounds;
}

FadeScreen& RoundPattern::createCurtain() { return FadeScreen::CreateFadeScreen(FadeState::INVISIBLE, CURTAIN_LAYER); }

// One full change takes 0.7 + 0.5 + 0.7 = 1.9 seconds.
void RoundPattern::fadeBetweenQuestions(FadeScreen& curtain) { curtain.FadeInOut(CURTAIN_SPEED, CURTAIN_DELAY); }

VyrUtils::Visual::ParticleSystemCleaner& RoundPattern::spawnStars(
    const VyrUtils::Visual::ParticleSystemCleaner& starsFX, platform::Vec3 position, platform::Quat rotation) {
  return platform::instantiate(starsFX, position, rotation);
}

void RoundPattern::log(const std::string& text, const platform::Object* context) {
  if (!text.empty()) VYRLogger::Log(text, context);
}

bool RoundPattern::wrongAnswer(platform::Component& game, VyrUtils::GameUtil::LifeHUD* lifeHUD,
                               VyrUtils::Sound::SoundClip& badSound, const std::string& logText,
                               VyrUtils::Visual::ObjectSequence* mascot, const std::string& resetName,
                               std::function<void()> reset) {
  // The life is taken before anything is played, so the last one returns early with no sound, log
  // line or sad face. With no lifeHUD the test is skipped and the answer costs nothing.
  if (lifeHUD && lifeHUD->decreaseLifes() <= 0) return false;
  badSound.Play();
  log(logText, &game);
  if (mascot) showSadFace(game, *mascot, resetName, std::move(reset));
  return true;
}

int32_t RoundPattern::clampToContent(int32_t wanted, int32_t limit, const std::string& what,
                                     const platform::Object* context) {
  // A wanted count of 12 with a limit of 8 gives 8 and a warning; 8 or fewer pass unchanged, zero
  // and negative counts included.
  if (wanted <= limit) return wanted;
  VYRLogger::LogWarning(what + " " + std::to_string(wanted) + " is more than the " + std::to_string(limit) +
                            " questions this content can tell apart; asking " + std::to_string(limit),
                        context);
  return limit;
}

bool RoundPattern::drawOrEnd(const std::function<void()>& draws, const std::function<void()>& endWon,
                             const platform::Object* context) {
  // Only std::runtime_error, which Randomizer throws when it can draw nothing, counts as running
  // out; other exceptions pass through to the caller.
  try {
    draws();
    return true;
  } catch (const std::runtime_error& e) {
    VYRLogger::LogWarning(std::string("Cannot lay out another question (") + e.what() + "), ending the game", context);
  }
  // Outside the try block, so an error thrown while ending the game is not mistaken for a failed
  // draw.
  endWon();
  return false;
}

void RoundPattern::showFace(VyrUtils::Visual::ObjectSequence& mascot, Face face) { mascot.CurrentChildIndex(face); }

void RoundPattern::showSadFace(platform::Component& game, VyrUtils::Visual::ObjectSequence& mascot,
                               const std::string& resetName, std::function<void()> reset) {
  showFace(mascot, SAD);
  // Without this, a reset left from an earlier wrong answer would turn the new sad face neutral
  // too soon.
  game.cancelInvoke(resetName);
  game.invoke(resetName, SAD_FACE_SECONDS, std::move(reset));
}

}  // namespace gamekit
