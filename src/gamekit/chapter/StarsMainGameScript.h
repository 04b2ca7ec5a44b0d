#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/SceneManager.h"
#include "src/common/logging/VYRLogger.h"
#include "src/gamekit/chapter/GameControl.h"
#include "src/gamekit/chapter/MainGameScript.h"
#include "src/gamekit/chapter/StarsScoreHelper.h"
#include "src/shell/Navigator.h"

namespace VyrUtils::Interface {

// A chapter game scored by its first answers: the share of questions whose first answer was good
// becomes StarsScoreHelper's LastScore, and the scene "Outro" shows it.
template <class AnswerType>
class StarsMainGameScript : public MainGameScript {
 public:
  // Keep the wrong answers from one question to the next.
  bool keepBadAnswers = false;
  // None before the first question.
  std::optional<std::vector<AnswerType>> badAnswers;
  int32_t totalAskedQuestions = 0;
  int32_t goodAnswerCount = 0;
  // The current question has its first answer.
  bool answered = false;

  void RegisterQuestion() {
    if (!keepBadAnswers || !badAnswers) badAnswers.emplace();
    answered = false;
    ++totalAskedQuestions;
  }

  // True when the answer counts: the question's first answer when good, or a wrong answer not
  // given before (which is remembered).
  bool RegisterAnswer(const AnswerType& answer, bool isGood) {
    using Common::Logging::VYRLogger;
    if (!badAnswers) {
      VYRLogger::LogError("Call RegisterQuestion first!", this);
      return false;
    }
    const bool first = !answered;
    answered = true;
    if (first && isGood) {
      ++goodAnswerCount;
      return true;
    }
    if (!isGood && std::find(badAnswers->begin(), badAnswers->end(), answer) == badAnswers->end()) {
      badAnswers->push_back(answer);
      return true;
    }
    VYRLogger::LogWarning("Did not register good answer, since one was already registered for this question!", this);
    return false;
  }

  bool IsUniqueBadAnswer(const AnswerType& answer) const {
    if (!badAnswers) {
      Common::Logging::VYRLogger::LogWarning("Call RegisterBadAnswer or ResetBadAnswers first!", this);
      return false;
    }
    return std::find(badAnswers->begin(), badAnswers->end(), answer) == badAnswers->end();
  }

  // The state plays no part: the score says how the game went.
  void die(int /*state*/) override {
    Common::Logging::VYRLogger::LogWarning("Use die() without int param isntead!", this);
    die();
  }

  void die() {
    using Common::Logging::VYRLogger;
    gameIsDead = true;
    if (goodAnswerCount > totalAskedQuestions) {
      VYRLogger::LogError(
          "Something went wrong! Correct answer count cannot be bigger than the number of questions asked!", this);
      return;
    }
    // Halves go to the even neighbour: 12.5 gives 12, 37.5 gives 38.
    StarsScoreHelper::LastScore = totalAskedQuestions == 0
                                      ? 0
                                      : static_cast<int>(std::nearbyint(static_cast<float>(goodAnswerCount) * 100.0f /
                                                                        static_cast<float>(totalAskedQuestions)));
    GameControl::rememberOutroOf(platform::SceneManager::get().activeSceneName());
    VYRLogger::Log("GAME DONE WITH SCORE: " + std::to_string(StarsScoreHelper::GetScore()) +
                       " out of 100, should load outro screen",
                   this);
    shell::Navigator::getInstance().LoadLevel("Outro");
  }
};

}  // namespace VyrUtils::Interface
