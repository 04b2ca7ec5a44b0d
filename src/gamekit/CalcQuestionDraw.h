#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/Object.h"
#include "src/gamekit/Randomizer.h"
#include "src/gamekit/SimpleCalc.h"
#include "src/gamekit/SimpleCalcGenerator.h"

namespace MathUtil {

// A calculation game's question: its calculation and the look of its objects, drawn together
// inside `RoundGame::drawOrWin`, so that what cannot be drawn ends the game before the screen
// changes. `piecesMissing` names the editor pieces the game lacks, if any.
inline void drawCalcQuestion(const std::string& piecesMissing, const platform::Ref<SimpleCalcGenerator>& generator,
                             std::optional<VyrUtils::GameUtil::Randomizer>& looks, std::optional<SimpleCalc>& calc,
                             int& look) {
  if (!piecesMissing.empty()) throw std::runtime_error(piecesMissing);
  calc = generator->GenerateCalc(true);
  if (!calc) throw std::runtime_error("no calculation left to ask");
  if (!looks) throw std::runtime_error("no crayon looks");
  look = looks->getRandom(*looks->randomRule);
}

}  // namespace MathUtil
