#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "src/events/MouseEventType.h"

namespace shell {

// Opens a folder beside the app's data folder in the desktop's file browser. Hidden when its
// scene starts, on every platform.
class FolderButton : public platform::Component {
 public:
  std::string folderName = "Resurse";

  void doOpenFolder(platform::SceneObject* target, events::MouseEventType type);

  void start() override;

 private:
  int browser_ = -1;
};

}  // namespace shell
