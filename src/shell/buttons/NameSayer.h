#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/PointerEventData.h"
#include "src/events/MouseEventType.h"
#include "src/sound/AudibleSound.h"
#include "src/sound/SoundManager.h"

namespace shell {

// Says its object's name while the pointer is over it: the "VOICE" clip named like the object.
class NameSayer : public platform::Component {
 public:
  int32_t type = 0;
  std::shared_ptr<VyrUtils::Sound::AudibleSound> playingSound;
  std::shared_ptr<VyrUtils::Sound::SoundManager> sManager;

  void HandleMouseEvent(platform::SceneObject* target, events::MouseEventType eventType);
  void mouseEnter(const platform::PointerEventData& data);
  void mouseExit(const platform::PointerEventData& data);

  void start() override;
};

}  // namespace shell
