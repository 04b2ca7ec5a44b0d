/*
 * Opens a folder through xdg-open on a click, then polls once a second until the launched process
 * has exited and been reaped.
 */
#include "src/shell/buttons/FolderButton.h"

#include <filesystem>

#include "platform/app/ProcessLauncher.h"
#include "platform/storage/Folders.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventSystem.h"

namespace shell {

void FolderButton::start() {
  sceneObject().setActive(false);
  common::GetOrAddComponent<events::MouseEventSystem>(sceneObject())
      .MouseEvent.subscribe(this, &FolderButton::doOpenFolder);
}

void FolderButton::doOpenFolder(platform::SceneObject*, events::MouseEventType type) {
  if (type != events::MouseEventType::CLICK) return;
  // The folder is a sibling of the data folder: with data in /home/app, "Resurse" resolves to
  // /home/Resurse.
  const std::filesystem::path folder = platform::storage::Folders::persistentDataPath() / ".." / folderName;
  VyrUtils::Common::Logging::VYRLogger::Log(folder.string());
  browser_ = platform::app::ProcessLauncher::launch({"xdg-open", folder.string()});
  // Without a positive process id there is nothing to reap, so no polling starts.
  if (browser_ <= 0) return;
  // Delayed calls also run while the button is hidden; the browser's opener is reaped once it exits.
  invokeRepeating("reapBrowser", 1, 1, [this] {
    if (platform::app::ProcessLauncher::reapIfExited(browser_)) cancelInvoke("reapBrowser");
  });
}

}  // namespace shell
