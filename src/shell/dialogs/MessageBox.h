#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/shell/dialogs/InterfaceCanvasElement.h"

namespace VyrUtils::Interface::UI {

// A question with YES and NO (optionally answered NO by a countdown), or a notice with OK. It
// closes only by an answer, which reaches the subscribers one frame after the tap.
class MessageBox : public InterfaceCanvasElement {
 public:
  enum class MessageBoxType { YES_NO_TIMEOUT = 0, YES_NO = 1, OK = 2 };
  enum class MessageBoxButton { YES = 0, NO = 1, OK = 2 };
  using MessageBoxButtonDeleage = platform::Event<MessageBoxButton>::Handler;

  static constexpr const char* TIMER_MARKER = "%T%";

  // Subscribers added before Activate are dropped by it.
  platform::Event<MessageBoxButton> MessageBoxButtonPressed;
  platform::Ref<platform::Button> yesButton;
  platform::Ref<platform::Button> noButton;
  platform::Ref<platform::Button> okButton;
  platform::Ref<platform::Text> textField;
  MessageBoxType currentType = MessageBoxType::OK;
  std::string currentMessage;
  int32_t currentTime = 0;
  bool initDone = false;

  // `message` may hold TIMER_MARKER, where a YES_NO_TIMEOUT box shows the seconds left.
  void Activate(MessageBoxType type, std::string message, int32_t seconds);
  void Activate() override;
  // Refused: the box waits for its answer.
  void closeMe() override;

 private:
  void Init();
  void decreaseTime();
  void showMessage();
  void dispatchPressed(MessageBoxButton button);
  platform::Routine delayedDispatchPressed(MessageBoxButton button);

  // Set by the first answer of an Activate; a second tap or the countdown within the answer's
  // one-frame delay would otherwise answer again.
  bool answered_ = false;
};

}  // namespace VyrUtils::Interface::UI
