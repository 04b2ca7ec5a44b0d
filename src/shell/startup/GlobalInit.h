#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Templates.h"
#include "src/data/VersionCheck.h"

namespace shell {

// Brings the app from launch to the logo movie: loggers, services, settings, connectivity check,
// loading screen, quality and volumes, then the logo.
class GlobalInit : public platform::Component {
 public:
  // Set by content: the template carrying the LoadingScreen.
  platform::Template loadingScreenTemplate;

  // Opens `scene` once start-up is done, in place of the logo movie, and leaves out the
  // connectivity check: the app started on one scene of its own choosing. Reset by Statics.
  static void OpenInsteadOfLogo(std::string scene);

  void awake() override;
  void ServicesInitComplete(bool result);
  void versionCheckDone(data::VersionCheckState state);
  void openLogo();
  void loadPrivacyPolicy();

 private:
  platform::Routine DoGlobalInit();
  static void fileLogoRequest();
};

}  // namespace shell
