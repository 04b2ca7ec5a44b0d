/*
 * Declares the version check, in which the latest verdict and answer are shared by all instances,
 * while the event, the done flag and the app's version belong to one. Subscribe to
 * VersionCheckComplete before starting a check, since DoCheckVersion raises it before returning.
 */
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "src/data/APIResponse.h"
#include "src/data/ServerVersion.h"
#include "src/data/Version.h"

namespace data {

enum class VersionCheckState { NOT_CHECKED = 0, CHECKING = 1, ERROR = 2, OK = 3, NEWER_ON_SERVER = 4 };

const char* versionCheckStateName(VersionCheckState state);

// Compares the app's version with the server's answer and publishes a verdict.
class VersionCheck {
 public:
  explicit VersionCheck(Version currentVersion) : currentStandaloneVersion(currentVersion) {}

  platform::Event<VersionCheckState> VersionCheckComplete;

  static VersionCheckState State();
  // Refers to the shared answer itself, which the next VersionRecived overwrites; copy it to keep
  // it.
  static const std::optional<APIResponse<ServerVersion>>& LastResponse();
  bool IsDone() const { return m_IsDone; }
  void IsDone(bool value) { m_IsDone = value; }

  // Reports the check as passed without asking the server.
  void DoCheckVersion(platform::Component* parent);
  // None counts as an error and is stored as an answer with status ERROR.
  void VersionRecived(const std::optional<APIResponse<ServerVersion>>& serverVersion);
  platform::Routine DoVersionCheckError();
  static bool AvailableForVersionCheck();

 private:
  void publish(VersionCheckState state);

  bool m_IsDone = false;
  Version currentStandaloneVersion;
};

}  // namespace data
