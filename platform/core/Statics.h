#pragma once

#include <functional>

namespace platform {

// Every singleton and static that outlives a test registers how to put itself back.
class Statics {
 public:
  static void onReset(std::function<void()> reset);
  static void resetAll();
};

// At namespace scope: `static platform::StaticReset reset{[] { instance = nullptr; }};`
struct StaticReset {
  explicit StaticReset(std::function<void()> reset) { Statics::onReset(std::move(reset)); }
};

}  // namespace platform
