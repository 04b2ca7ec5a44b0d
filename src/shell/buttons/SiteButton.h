#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "src/events/MouseEventType.h"
#include "src/shell/buttons/MenuLinks.h"

namespace shell {

// Opens a web page when clicked; by default the maker's site.
class SiteButton : public platform::Component {
 public:
  std::string url = MenuLinks::site();

  void SiteButton_MouseEvent(platform::SceneObject* target, events::MouseEventType type);

  void start() override;
};

}  // namespace shell
