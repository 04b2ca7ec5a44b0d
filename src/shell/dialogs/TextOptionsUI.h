#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VyrUtils::Interface::UI {

// A picker of one text among several, stepped with a left and a right arrow.
class TextOptionsUI : public platform::Component {
 public:
  // The new index and its text.
  platform::Event<int32_t, std::string> OnOptionChanged;
  platform::Ref<platform::Button> LeftButton;
  platform::Ref<platform::Button> RightButton;
  platform::Ref<platform::Text> TextElement;
  std::vector<std::string> Options;

  // Keeps the index.
  void SetOptions(std::vector<std::string> options);
  int32_t CurrentOptionIndex() const { return _CurrentOptionIndex; }
  // Throws std::invalid_argument outside the options; raises OnOptionChanged.
  void CurrentOptionIndex(int32_t index);
  std::string TextOption() const;
  // -1 or +1; stops at either end.
  void ButtonClick(int32_t direction);
  void RenderOption();
  void VerifyOptionIndex(int32_t index) const;
  void SetOptionWithoutEvent(int32_t index);
  void SetOptionWithoutEvent(const std::string& option);

  void start() override;

 private:
  int32_t _CurrentOptionIndex = 0;
};

}  // namespace VyrUtils::Interface::UI
