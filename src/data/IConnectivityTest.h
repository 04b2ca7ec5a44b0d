#pragma once

#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "src/data/ConnectivityStatus.h"

namespace data {

// One connectivity probe.
class IConnectivityTest {
 public:
  virtual ~IConnectivityTest() = default;
  // A CONNECTED answer of this probe alone decides CONNECTED.
  virtual bool IsAuthorititive() const = 0;
  // Raised once the result is known, on the probe's own thread.
  platform::Event<IConnectivityTest&> TestComplete;
  // NOT_CHECKED until the probe has an answer.
  virtual ConnectivityStatus Result() const = 0;
  virtual platform::Routine DoTest() = 0;
};

}  // namespace data
