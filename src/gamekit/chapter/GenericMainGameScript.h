#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "src/common/logging/VYRLogger.h"
#include "src/gamekit/chapter/MainGameScript.h"

namespace VyrUtils::Interface {

// A chapter game that remembers the distinct wrong answers given. AnswerType tells answers apart
// by its ==.
template <class AnswerType>
class GenericMainGameScript : public MainGameScript {
 public:
  // None until the first RegisterBadAnswer or ResetBadAnswers.
  std::optional<std::vector<AnswerType>> badAnswers;

  // True when the answer was not remembered yet.
  bool RegisterBadAnswer(const AnswerType& answer) {
    if (!badAnswers) badAnswers.emplace();
    if (std::find(badAnswers->begin(), badAnswers->end(), answer) != badAnswers->end()) return false;
    badAnswers->push_back(answer);
    return true;
  }

  bool IsUniqueBadAnswer(const AnswerType& answer) const {
    if (!badAnswers) {
      Common::Logging::VYRLogger::LogWarning("Call RegisterBadAnswer or ResetBadAnswers first!", this);
      return false;
    }
    return std::find(badAnswers->begin(), badAnswers->end(), answer) == badAnswers->end();
  }

  void ResetBadAnswers() { badAnswers.emplace(); }
};

}  // namespace VyrUtils::Interface
