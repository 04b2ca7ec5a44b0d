#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RichText.h"

namespace VyrUtils::Interface::UI {

// Opens a web page when a link of its rich-text label whose id begins with LinkID is tapped.
class TextLinkHandler : public platform::Component, public platform::PointerClickHandler {
 public:
  std::string LinkID = "SUPPORT_LINK_ID";
  std::string URL;

  TextLinkHandler();
  void awake() override;
  void onPointerClick(const platform::PointerEventData& data) override { OnPointerClick(data); }
  void OnPointerClick(const platform::PointerEventData& data);

 private:
  platform::Ref<platform::RichText> _textBox;
};

}  // namespace VyrUtils::Interface::UI
