#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/common/logging/VYRLogger.h"

namespace Scripts::Interface {

namespace detail {
// Stops every sound, files the active game scene's outro as the pending movie and navigates to
// the movie scene. A scene without a game number goes back to the main menu instead.
void playOutro(int state, const platform::Object* context);
}  // namespace detail

// The component of every mini-game: counts questions and their first answers, remembers wrong
// answers, and ends the game once. AnswerType tells answers apart by its ==.
template <class AnswerType>
class MainGameScript : public platform::Component {
 public:
  int32_t goodAnswerCount = 0;
  // True until the first question, and again once the current question has its counted answer.
  bool alreadyAnswered = true;
  int32_t totalAskedQuestions = 0;
  // The distinct wrong answers to the current question; none before the first question.
  std::optional<std::vector<AnswerType>> badAnswers;
  bool gameIsDead = false;

  // state 1 is won, anything else lost. Only the first call does anything.
  virtual void die(int state) {
    if (gameIsDead) {
      VyrUtils::Common::Logging::VYRLogger::LogWarning("Cannot call die more than 1 time!!!", this);
      return;
    }
    gameIsDead = true;
    detail::playOutro(state, this);
  }

  // With keepBadAnswers the previous question's wrong answers stay remembered.
  void RegisterQuestion(bool keepBadAnswers) {
    if (!keepBadAnswers || !badAnswers) badAnswers.emplace();
    alreadyAnswered = false;
    ++totalAskedQuestions;
  }

  bool IsUniqueBadAnswer(const AnswerType& answer) const {
    if (!questionAsked()) return false;
    return std::find(badAnswers->begin(), badAnswers->end(), answer) == badAnswers->end();
  }

  // True when this was the counted answer of the question, which is only ever the first: a good
  // answer after a wrong one does not count as good. A wrong answer is remembered either way.
  bool RegisterAnswer(bool good, const AnswerType& answer) {
    if (!questionAsked()) return false;
    if (!good && IsUniqueBadAnswer(answer)) badAnswers->push_back(answer);
    if (!alreadyAnswered) {
      if (good) ++goodAnswerCount;
      alreadyAnswered = true;
      return true;
    }
    VyrUtils::Common::Logging::VYRLogger::LogWarning(
        "Did not register answer, since one was already registered for this question!", this);
    return false;
  }

 private:
  bool questionAsked() const {
    if (badAnswers) return true;
    VyrUtils::Common::Logging::VYRLogger::LogError("Must call RegisterQuestion first!", this);
    return false;
  }
};

}  // namespace Scripts::Interface
