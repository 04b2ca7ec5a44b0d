/*
 * Asks for the first letter or letters of a pictured word. DoAsk draws the picture, the right
 * circle, the colours and the letters into locals, and only then spawns the picture, dresses the
 * circles and speaks the word. A tap is judged by comparing the name of the circle's shown letter
 * with askString. clearQuestion then removes the picture and resets the pieces for the next
 * question.
 */
#include "src/games/game07/MipoImageLetterGame.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Templates.h"
#include "platform/text/Utf8.h"
#include "platform/tween/TransformTweens.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/ObjectResetter.h"
#include "src/gamekit/RoundPattern.h"
#include "src/sound/SoundManager.h"

namespace Games::Game7 {

using gamekit::RoundPattern;
using platform::SceneObject;
using VyrUtils::Common::Logging::VYRLogger;
using VyrUtils::GameUtil::Randomizer;
using VyrUtils::Sound::SoundManager;
using VyrUtils::Visual::ObjectSequence;

// Cutting by code points keeps a letter of several bytes whole: "Șarpe" gives "Ș" at index 3 and
// "Șa" at index 15. A word shorter than the wanted length is returned as it is.
std::string MipoImageLetterGame::answerOf(const std::string& word, int index) {
  const size_t letters = std::ranges::find(TWO_LETTER_PICTURES, index) != TWO_LETTER_PICTURES.end() ? 2 : 1;
  const std::u32string characters = platform::text::decodeUtf8(word);
  return platform::text::encodeUtf8(std::u32string_view(characters).substr(0, letters));
}

ObjectSequence* MipoImageLetterGame::colourOf(const SceneObject& circle) {
  const auto sequences = circle.getComponentsInChildren<ObjectSequence>(true);
  return sequences.empty() ? nullptr : sequences[0];
}

// Relies on the order of the sequences in the circle: colour first, letters second. With fewer
// than two there is no letter sequence to return.
ObjectSequence* MipoImageLetterGame::lettersOf(const SceneObject& circle) {
  const auto sequences = circle.getComponentsInChildren<ObjectSequence>(true);
  return sequences.size() < 2 ? nullptr : sequences[1];
}

void MipoImageLetterGame::setUpPieces() {
  for (auto& circle : answerCircle)
    if (circle)
      circle->addComponent<events::MouseEventSystem>().MouseEvent.subscribe(this,
                                                                            &MipoImageLetterGame::OnAnswerCircleClick);
  if (relistenButton)
    relistenButton->addComponent<events::MouseEventSystem>().MouseEvent.subscribe(this,
                                                                                  &MipoImageLetterGame::DoRelisten);
  // Kept for the whole game rather than rebuilt for each question, so the draws of earlier
  // questions still count.
  imageRandom.emplace(imageTemplate->children, false);
  // Allows no more questions than there are pictures.
  clampToAsk(static_cast<int32_t>(imageTemplate->children.size()));
}

void MipoImageLetterGame::DoAsk() {
  int picture = 0;
  size_t rightCircle = 0;
  int rightLetter = -1;
  std::string answer;
  std::vector<int> colours;
  std::vector<int> letters;
  // Everything random is drawn into locals, so a false result returns before the picture, the
  // circles or askString change.
  if (!drawOrWin([&] {
        Randomizer circleRandom(answerCircle, false);
        rightCircle = static_cast<size_t>(circleRandom.getRandom(*circleRandom.randomRule));
        // One circle's letters serve for all of them: the circles hold the same children, so an
        // index means the same letter everywhere.
        const ObjectSequence& rightLetters = *lettersOf(*answerCircle[rightCircle]);
        // A picture that no letter answers would cost a life at every tap: it is left out.
        while (rightLetter < 0) {
          // A skipped picture has used up its draw, and the loop goes on with another one.
          picture = imageRandom->getRandom(*imageRandom->randomRule);
          const std::string& word = imageTemplate->children[static_cast<size_t>(picture)]->name();
          answer = answerOf(word, picture);
          for (size_t i = 0; i < rightLetters.children.size() && rightLetter < 0; ++i)
            if (rightLetters.children[i] && rightLetters.children[i]->name() == answer)
              rightLetter = static_cast<int>(i);
          if (rightLetter < 0)
            VYRLogger::LogError("No answer circle shows \"" + answer + "\", the answer to the picture \"" + word +
                                    "\"; taking the next picture",
                                this);
        }

        // The right letter is blocked so that only one circle answers the question. For
        // NEXT_LETTER_BLOCKED_PICTURE with its answer at index 7, both 7 and 8 are kept out of the
        // wrong letters.
        Randomizer letterRandom(rightLetters.children, false);
        letterRandom.randomRule->addBlock(rightLetter);
        if (picture == NEXT_LETTER_BLOCKED_PICTURE) letterRandom.randomRule->addBlock(rightLetter + 1);
        Randomizer colourRandom(colourOf(*answerCircle.front())->children, false);
        for (size_t i = 0; i < answerCircle.size(); ++i) {
          colours.push_back(colourRandom.getRandom(*colourRandom.randomRule));
          letters.push_back(i == rightCircle ? rightLetter : letterRandom.getRandom(*letterRandom.randomRule));
        }
      }))
    return;

  // The template itself stays as it is; the question works on a copy, which clearQuestion
  // destroys.
  spawnedImage =
      &platform::instantiate(*imageTemplate, spawnPosition->transform().position(), platform::Quat::identity());
  spawnedImage->setCurrentChildIndex(picture);
  askString = answer;
  for (size_t i = 0; i < answerCircle.size(); ++i) {
    colourOf(*answerCircle[i])->setCurrentChildIndex(colours[i]);
    lettersOf(*answerCircle[i])->setCurrentChildIndex(letters[i]);
  }

  const std::string& word = imageTemplate->children[static_cast<size_t>(picture)]->name();
  // The clip is looked up by the picture's own name, so the two must match exactly. A missing
  // voice layer ends in the same warning as a missing clip.
  auto voice = sManager->getLayerByName(SoundManager::VOICE);
  auto clip = voice ? voice->getSoundByName(word) : nullptr;
  if (!clip) VYRLogger::LogWarning("No spoken clip named \"" + word + "\"", this);
  speak(clip);
}

void MipoImageLetterGame::clearQuestion() {
  // Goes through the resetters in the scene rather than a list of circles; the dropped circles
  // depend on this to get back up.
  for (auto* resetter : platform::findObjectsOfType<VyrUtils::GameUtil::ObjectResetter>()) resetter->DoReset();
  if (spawnedImage) platform::destroy(&spawnedImage->sceneObject());
  // Emptying the reference keeps a second call from destroying the same picture again.
  spawnedImage.reset();
}

void MipoImageLetterGame::drop(SceneObject& circle) {
  // Only the height changes. The easing pulls back a little at the start and overshoots at the end
  // before it settles on DROP_Y.
  platform::tweenPositionY(circle.transform(), DROP_Y, DROP_SECONDS).setEase(platform::Ease::IN_OUT_BACK);
}

void MipoImageLetterGame::OnAnswerCircleClick(SceneObject* target, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick) || !target) return;
  const ObjectSequence* letters = lettersOf(*target);
  const SceneObject* shown = letters ? letters->CurrentChild() : nullptr;
  // A circle that shows no letter counts as a wrong answer.
  if (shown && shown->name() == askString) {
    goodAnswer(target, spawnPosition->transform().position());
    // After a right answer the other circles fall and the tapped one stays; after a wrong one only
    // the tapped circle falls, and only if wrongAnswer returns true.
    for (auto& circle : answerCircle)
      if (circle && circle.get() != target) drop(*circle);
  } else if (wrongAnswer(target)) {
    drop(*target);
  }
}

}  // namespace Games::Game7
