/*
 * Interface for showing, updating and closing a progress window, with a cancel notification that
 * callers can subscribe to.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/core/Event.h"

namespace VyrUtils::Visual::Native::Helpers {

// A progress window of the operating system; desktop builds only.
class INativeProgressBar {
 public:
  using CancelHandler = std::function<void()>;

  virtual ~INativeProgressBar() = default;
  // Keep the returned id: std::function objects cannot be compared with each other, so the id is
  // what identifies the handler to unsubscribeOnCancel.
  virtual platform::SubscriptionId subscribeOnCancel(CancelHandler handler) = 0;
  virtual bool unsubscribeOnCancel(platform::SubscriptionId id) = 0;
  virtual bool IsShowing() const = 0;
  virtual void Show(const std::string& title, float total) = 0;
  virtual void UpdateProgress(float progress) = 0;
  virtual void SetText(const std::string& title, const std::string& text) = 0;
  virtual void Close() = 0;
};

}  // namespace VyrUtils::Visual::Native::Helpers
