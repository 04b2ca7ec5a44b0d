/*
 * Turns a tap on a rich-text label into opening URL, which starts as the menu's support link and
 * can be replaced per object.
 */
#include "src/shell/dialogs/TextLinkHandler.h"

#include <optional>

#include "platform/app/Application.h"
#include "src/common/camera/VYRCam.h"
#include "src/shell/buttons/MenuLinks.h"

namespace VyrUtils::Interface::UI {

TextLinkHandler::TextLinkHandler() : URL(shell::MenuLinks::support()) {}

void TextLinkHandler::awake() { _textBox = getComponent<platform::RichText>(); }

void TextLinkHandler::OnPointerClick(const platform::PointerEventData& data) {
  if (!_textBox) return;
  // Stays null when there is no VYRCam, and the lookup then runs without a camera.
  const platform::Camera* camera = nullptr;
  if (auto* cam = common::VYRCam::Instance.get()) camera = cam->attachedCamera.get();
  const std::optional<std::string> link = _textBox->linkAt(data.position, camera);
  if (!link) return;
  // A prefix test: "SUPPORT_LINK_ID_2" matches the default LinkID too.
  if (link->rfind(LinkID, 0) == 0) platform::app::Application::current().openURL(URL);
}

}  // namespace VyrUtils::Interface::UI
