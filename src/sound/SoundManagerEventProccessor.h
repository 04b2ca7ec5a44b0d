#pragma once

#include "platform/core/Component.h"

namespace VyrUtils::Sound {

// Sits on every object that sounds play on and runs their completion waits. The manager lives
// as long as its scene: when this goes, the next use builds a fresh one.
class SoundManagerEventProccessor : public platform::Component {
 public:
  void onDestroy() override;
};

}  // namespace VyrUtils::Sound
