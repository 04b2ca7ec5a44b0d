/*
 * Starts the version request as a standalone coroutine; the answer or the failure reaches the
 * caller through the callback, not a return value.
 */
#include "src/data/APIClient.h"

#include "platform/config/Config.h"
#include "src/common/components/StandaloneCoroutineHelper.h"
#include "src/common/logging/VYRLogger.h"

namespace data {

APIClient& APIClient::Instance() {
  // Built on the first call; C++ guarantees that threads arriving together still create only one.
  static APIClient _Instance;
  return _Instance;
}

std::string APIClient::BASE_URL() {
  // The maker's API has no public address here; it is configured per deployment.
  return platform::config::Config::getString("api.baseUrl", "https://api.workbook.invalid/");
}

void APIClient::GetAppVersion(const std::string& packageName, std::function<void(APIResponse<ServerVersion>)> callback,
                              float timeout) {
  VyrUtils::Common::Logging::VYRLogger::Log("Checking version number for package: " + packageName);
  // The path has no leading slash because BASE_URL ends in one.
  common::StandaloneCoroutineHelper::StartCoroutine(
      SendGetRequestRoutine<ServerVersion>("Products/Version/" + packageName, std::move(callback), timeout),
      "API_VERSION_CHECK", common::StandaloneCoroutineHelper::DestroyMode::DELAYED, false);
}

}  // namespace data
