/*
 * Runs a modal box from opening to a single answer. The three-argument Activate stores the text
 * and time, then the plain Activate resets the state and picks the buttons. Taps and the countdown
 * both end in dispatchPressed, which lets one answer through and hands it to a routine that raises
 * the event, restores mouse capture and hides the box.
 */
#include "src/shell/dialogs/MessageBox.h"

#include <string>
#include <utility>

#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventProccessor.h"

namespace VyrUtils::Interface::UI {

namespace {
constexpr const char* COUNTDOWN = "decreaseTime";
}

void MessageBox::Activate(MessageBoxType type, std::string message, int32_t seconds) {
  events::MouseEventProccessor::Instance().captureEvents(false);
  currentType = type;
  currentMessage = std::move(message);
  currentTime = seconds;
  Activate();
  if (currentType == MessageBoxType::YES_NO_TIMEOUT) {
    // Activate() has just shown the raw text; this replaces the marker now instead of at the first
    // tick, a second later.
    showMessage();
    invokeRepeating(COUNTDOWN, 1, 1, [this] { decreaseTime(); });
  }
}

void MessageBox::Activate() {
  // The button handlers stay for the box's lifetime, so they are added on the first opening only.
  if (!initDone) Init();
  MessageBoxButtonPressed.clear();
  answered_ = false;
  sceneObject().setActive(true);
  const bool question = currentType != MessageBoxType::OK;
  if (yesButton) yesButton->sceneObject().setActive(question);
  if (noButton) noButton->sceneObject().setActive(question);
  if (okButton) okButton->sceneObject().setActive(!question);
  if (textField) textField->setText(currentMessage);
}

void MessageBox::closeMe() { Common::Logging::VYRLogger::LogWarning("Messagebox cannot be force closed!", this); }

void MessageBox::Init() {
  if (yesButton) yesButton->onClick.add([this] { dispatchPressed(MessageBoxButton::YES); });
  if (noButton) noButton->onClick.add([this] { dispatchPressed(MessageBoxButton::NO); });
  if (okButton) okButton->onClick.add([this] { dispatchPressed(MessageBoxButton::OK); });
  initDone = true;
}

void MessageBox::showMessage() {
  std::string text = currentMessage;
  const std::string marker = TIMER_MARKER;
  for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
    text.replace(at, marker.size(), std::to_string(currentTime));
  if (textField) textField->setText(text);
}

void MessageBox::decreaseTime() {
  --currentTime;
  showMessage();
  // Starting from 15, the first tick shows 14 and the fifteenth reaches 0, which answers NO.
  if (currentTime <= 0) dispatchPressed(MessageBoxButton::NO);
}

void MessageBox::dispatchPressed(MessageBoxButton button) {
  if (answered_) return;
  answered_ = true;
  startRoutine(delayedDispatchPressed(button));
  // Stops the countdown, which would otherwise go on ticking after the answer.
  cancelInvoke();
}

platform::Routine MessageBox::delayedDispatchPressed(MessageBoxButton button) {
  co_yield platform::nextFrame();
  if (MessageBoxButtonPressed.hasSubscribers()) MessageBoxButtonPressed.raise(button);
  events::MouseEventProccessor::Instance().captureEvents(true);
  sceneObject().setActive(false);
}

}  // namespace VyrUtils::Interface::UI
