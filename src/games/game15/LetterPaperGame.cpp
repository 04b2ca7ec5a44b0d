/*
 * Deals a different letter to each paper, then asks for the papers one by one by voice. ShowLevel
 * works out how many papers can be played and uses `letterRandom` twice, first to deal letters and
 * afterwards to draw papers. layOutQuestion picks the paper to ask and speaks its letter;
 * OnPaperClick compares the tap with `currentPaper`, and a hit goes through found straight to the
 * next question. Found papers collect in `clickedPapers` and no longer react.
 */
#include "src/games/game15/LetterPaperGame.h"

#include <algorithm>
#include <string>

#include "platform/render/SpriteRenderer.h"
#include "platform/text/Unicode.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/RoundPattern.h"

namespace Games::Game15 {

using gamekit::RoundPattern;
using VyrUtils::Common::Logging::VYRLogger;
using VyrUtils::Visual::ObjectSequence;

void LetterPaperGame::setUpPieces() {
  relistenButton->addComponent<events::MouseEventSystem>().MouseEvent.subscribe(this, &LetterPaperGame::DoRelisten);
  for (auto& paper : papers)
    if (paper)
      paper->addComponent<events::MouseEventSystem>().MouseEvent.subscribe(this, &LetterPaperGame::OnPaperClick);
  ShowLevel();
}

void LetterPaperGame::blockClipless() {
  // Needs a first sequence, which ShowLevel ensures by calling this only when `shortest` is above
  // 0. The letter names of that sequence stand for those of all the others.
  const ObjectSequence& first = *letters.front();
  for (size_t i = 0; i < first.children.size(); ++i) {
    const std::string letter = first.children[i] ? first.children[i]->name() : "";
    if (findClip(platform::text::toLower(letter))) continue;
    VYRLogger::LogError(
        "The letter \"" + letter + "\" has no clip named \"" + platform::text::toLower(letter) + "\"; it is left out",
        this);
    // Blocks the letter's index in the deal, so `letterRandom` must already hold the range of
    // letters.
    letterRandom->randomRule->addBlock(static_cast<int>(i));
  }
}

void LetterPaperGame::ShowLevel() {
  // Papers, letters and found pictures go together; with unequal counts only the shortest run
  // is played, so no paper reads another's letter or picture.
  size_t shortest = std::min({papers.size(), letters.size(), paperSprites.size()});
  const size_t letterCount = letters.empty() || !letters.front() ? 0 : letters.front()->children.size();
  // The number of letters limits the papers too, since each needs its own: 10 papers with 8
  // letters play 8. A missing sequence counts as 0, so nothing is played.
  for (auto& sequence : letters) shortest = std::min(shortest, sequence ? sequence->children.size() : 0);
  if (shortest != papers.size() || shortest != letters.size() || shortest != paperSprites.size() ||
      shortest != letterCount)
    VYRLogger::LogError("The game has " + std::to_string(papers.size()) + " papers, " + std::to_string(letters.size()) +
                            " letter sequences, " + std::to_string(paperSprites.size()) + " found pictures and " +
                            std::to_string(letterCount) + " letters; playing " + std::to_string(shortest) + " papers",
                        this);
  playable = 0;
  if (shortest > 0) {
    letterRandom.emplace(0, static_cast<int>(letterCount) - 1, false);
    blockClipless();
    // Ends early when the usable letters run out: with 10 papers and 7 letters that have clips,
    // `playable` stops at 7 and papers 7 to 9 are put away below.
    for (size_t i = 0; i < shortest && letterRandom->randomRule->hasNumbersLeft(); ++i, ++playable)
      letters[i]->setCurrentChildIndex(letterRandom->getRandom(*letterRandom->randomRule));
  }
  if (playable < static_cast<int>(shortest))
    VYRLogger::LogError("Only " + std::to_string(playable) + " letters can be said; the other papers are put away",
                        this);
  // Papers left without a letter of their own cannot be asked, so they are not shown either.
  for (size_t i = static_cast<size_t>(playable); i < papers.size(); ++i)
    if (papers[i]) papers[i]->setActive(false);
  // From now on the draws are papers, each asked once.
  if (playable > 0) letterRandom.emplace(0, playable - 1, false);
  // Each paper is asked once, so there cannot be more questions than playable papers.
  clampToAsk(playable);
}

void LetterPaperGame::layOutQuestion() {
  // The end is decided here, on the call after the last question: with toAsk at 3, `asked` reaches
  // 3 on the third layout and the fourth call ends the game.
  if (asked >= toAsk) {
    currentPaper = -1;
    RoundPattern::log(endLog, this);
    canClick = false;
    die(1);
    return;
  }
  int paper = -1;
  if (!drawOrWin([&] { paper = letterRandom->getRandom(*letterRandom->randomRule); })) {
    currentPaper = -1;
    return;
  }
  currentPaper = paper;
  // Clips are named in lower case, so the letter is converted before the lookup, just as in
  // blockClipless.
  const std::string letter = platform::text::toLower(letters[static_cast<size_t>(paper)]->CurrentChild()->name());
  VYRLogger::Log(letter, this);
  speak(findClip(letter));
  // Counted only after a successful draw.
  asked += 1;
}

void LetterPaperGame::OnPaperClick(platform::SceneObject* target, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick)) return;
  const int paper = paperIndex(target);
  // Papers out of play and papers already found are ignored entirely; such a tap does not delay
  // the mouth's reset either.
  if (paper < 0 || std::find(clickedPapers.begin(), clickedPapers.end(), target) != clickedPapers.end()) return;
  if (paper == currentPaper)
    found(paper);
  else if (IsUniqueBadAnswer(target))
    wrongAnswer(target);
  restartMouthReset();
}

void LetterPaperGame::found(int paper) {
  auto& target = *papers[static_cast<size_t>(paper)];
  if (auto* look = target.getComponent<platform::SpriteRenderer>())
    look->setSprite(paperSprites[static_cast<size_t>(paper)]);
  // Recorded before the next question is asked, so a second tap on this paper is already ignored
  // by then.
  clickedPapers.emplace_back(&target);
  RoundPattern::log(goodLog, this);
  if (auto* face = mascot()) RoundPattern::showFace(*face, RoundPattern::HAPPY);
  // Nobody waits for these stars: the next letter is said at once.
  if (starsFX) RoundPattern::spawnStars(*starsFX, target.transform().position(), transform().rotation());
  RegisterAnswer(true, &target);
  // Comes last, because asking moves the game on to another paper and this answer has to be
  // registered by then.
  askQuestion();
}

void LetterPaperGame::restartMouthReset() {
  // Cancelling first keeps a single reset pending. With a wait of one second, taps at 0 and 0.6
  // seconds give one reset at 1.6, not an early one at 1.
  cancelInvoke(RESET_MOUTH);
  invoke(RESET_MOUTH, RoundPattern::SAD_FACE_SECONDS, [this] { ResetMouth(); });
}

std::shared_ptr<VyrUtils::Sound::SoundClip> LetterPaperGame::findClip(const std::string& name) const {
  // The match is exact, including case, and the first clip with the name wins.
  for (auto& clip : spokenSoundClips)
    if (clip && clip->Name() == name) return clip;
  return nullptr;
}

int LetterPaperGame::paperIndex(const platform::SceneObject* target) const {
  // Searches only the papers in play, so any other object gives -1.
  for (int i = 0; i < playable; ++i)
    if (papers[static_cast<size_t>(i)].get() == target) return i;
  return -1;
}

}  // namespace Games::Game15
