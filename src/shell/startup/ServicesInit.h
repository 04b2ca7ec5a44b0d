#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace shell {

// Starts the platform's online services and reports once, success or not.
class ServicesInit : public platform::Component {
 public:
  platform::Event<bool> InitComplete;
  bool dispatched() const { return dispatched_; }

  void start() override;
  void update() override;

 private:
  void report(bool initialised);
  platform::Routine awaitServices();

  bool dispatched_ = false;
};

}  // namespace shell
