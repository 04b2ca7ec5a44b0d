/*
 * Keeps the app-wide verdict on whether the server has a newer version, and the answer behind it.
 * VersionRecived stores the answer, judges it and publishes; DoCheckVersion and
 * DoVersionCheckError publish a fixed verdict and leave the stored answer as it was. State and
 * answer are file-level variables shared by all VersionCheck objects, while each object raises its
 * own event.
 */
#include "src/data/VersionCheck.h"

#include "platform/core/Console.h"
#include "platform/core/Statics.h"
#include "src/shell/config/ProductConfig.h"

namespace data {

using platform::Console;

namespace {
VersionCheckState currentState = VersionCheckState::NOT_CHECKED;
std::optional<APIResponse<ServerVersion>> lastResponse;
platform::StaticReset resetCheck{[] {
  currentState = VersionCheckState::NOT_CHECKED;
  lastResponse.reset();
}};
}  // namespace

const char* versionCheckStateName(VersionCheckState state) {
  switch (state) {
    case VersionCheckState::NOT_CHECKED: return "NOT_CHECKED";
    case VersionCheckState::CHECKING: return "CHECKING";
    case VersionCheckState::ERROR: return "ERROR";
    case VersionCheckState::OK: return "OK";
    case VersionCheckState::NEWER_ON_SERVER: return "NEWER_ON_SERVER";
  }
  return "NOT_CHECKED";
}

VersionCheckState VersionCheck::State() { return currentState; }
const std::optional<APIResponse<ServerVersion>>& VersionCheck::LastResponse() { return lastResponse; }

void VersionCheck::publish(VersionCheckState state) {
  // Stored before the event, so a handler that calls State sees the new verdict.
  currentState = state;
  if (VersionCheckComplete.hasSubscribers()) VersionCheckComplete.raise(state);
}

void VersionCheck::DoCheckVersion(platform::Component*) {
  publish(VersionCheckState::OK);
  m_IsDone = true;
}

void VersionCheck::VersionRecived(const std::optional<APIResponse<ServerVersion>>& serverVersion) {
  if (!serverVersion) {
    Console::error("[UPDATE]Unexpected null response from server!");
    APIResponse<ServerVersion> none;
    none.Status = APIStatus::ERROR;
    none.Message = "Unexpected null response from server!";
    lastResponse = none;
    publish(VersionCheckState::ERROR);
    return;
  }
  // Stored before judging, so handlers of any verdict find the answer in LastResponse, an error
  // answer included.
  lastResponse = serverVersion;
  // An error answer is an error verdict, whatever data it carries.
  if (serverVersion->Status == APIStatus::ERROR || !serverVersion->Data || !serverVersion->Data->Version) {
    Console::log("[UPDATE]Invalid response from server!");
    publish(VersionCheckState::ERROR);
    return;
  }
  const Version server = *serverVersion->Data->Version;
  Console::log("[UPDATE]Valid response from server!");
  Console::log("[UPDATE]Current version: " + currentStandaloneVersion.ToString());
  Console::log("[UPDATE]Server version: " + server.ToString());
  // With the app at 1.2 and the server at 1.2.0 this gives NEWER_ON_SERVER, as the missing build
  // counts as -1; an app ahead of the server gives OK.
  publish(currentStandaloneVersion < server ? VersionCheckState::NEWER_ON_SERVER : VersionCheckState::OK);
  m_IsDone = true;
}

platform::Routine VersionCheck::DoVersionCheckError() {
  // The verdict comes only once the routine is resumed after this yield.
  co_yield nullptr;
  publish(VersionCheckState::ERROR);
}

bool VersionCheck::AvailableForVersionCheck() {
  auto* config = shell::ProductConfig::instance.get();
  return config && !config->PACKAGE_NAME.empty();
}

}  // namespace data
