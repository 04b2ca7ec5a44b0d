#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "src/events/MouseEventType.h"

namespace shell {

// Opens the store's page of the maker's apps when clicked.
class PlayStoreButton : public platform::Component {
 public:
  void playButtonPress(platform::SceneObject* target, events::MouseEventType type);

  void start() override;
};

}  // namespace shell
