#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Console.h"
#include "platform/core/Statics.h"
#include "platform/core/TypeName.h"

namespace common {

// Lets one instance of T run at a time; later ones are switched off before their start-up runs.
// T is the derived component itself, so every derived type keeps its own flag.
template <class T>
class DuplicateSafeComponent : public platform::Component {
 public:
  void awake() final {
    registerReset();
    if (masterInstanceFound) {
      platform::Console::error("A " + platform::typeNameOf(*this) + " has more then 1 instance active.", this);
      setEnabled(false);
      return;
    }
    thisIsMaster = true;
    masterInstanceFound = true;
    SafeStart();
  }

  void onDestroy() final {
    if (!thisIsMaster) return;
    platform::Console::log("Clearing masterInstanceFound for: " + platform::typeNameOf(*this));
    masterInstanceFound = false;
  }

 protected:
  // Start-up of the one allowed instance, in place of the derived type's own awake.
  virtual void SafeStart() = 0;

 private:
  static void registerReset() {
    static platform::StaticReset reset{[] { masterInstanceFound = false; }};
  }

  static inline bool masterInstanceFound = false;
  bool thisIsMaster = false;
};

}  // namespace common
