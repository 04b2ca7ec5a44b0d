#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Console.h"
#include "platform/core/Routine.h"
#include "platform/net/WebRequest.h"
#include "src/data/APIResponse.h"
#include "src/data/CertHandlerManager.h"
#include "src/data/ServerVersion.h"

namespace data {

// GETs of the app's own web API, mapped onto APIResponse<T>.
class APIClient {
 public:
  static APIClient& Instance();

  // The API's root, an https address ending in "/": the setting api.baseUrl.
  static std::string BASE_URL();

  void GetAppVersion(const std::string& packageName, std::function<void(APIResponse<ServerVersion>)> callback,
                     float timeout);

  // The callback is called once when the routine ends normally. The routine polls the request
  // once a step, so it also works when stepped by hand with its waits ignored.
  template <class T>
  static platform::Routine SendGetRequestRoutine(std::string method, std::function<void(APIResponse<T>)> callback,
                                                 float timeout);
};

template <class T>
platform::Routine APIClient::SendGetRequestRoutine(std::string method, std::function<void(APIResponse<T>)> callback,
                                                   float timeout) {
  auto request = platform::net::WebRequest::get(BASE_URL() + method);
  // Released however the routine ends, stopped early included.
  struct Release {
    std::shared_ptr<platform::net::WebRequest> r;
    ~Release() { r->dispose(); }
  } release{request};
  request->setTimeout(static_cast<int>(std::nearbyint(timeout)));
  CertHandlerManager::ApplyCertHandler(*request);
  request->send();
  while (!request->isDone()) co_yield nullptr;

  bool ok = request->result() == platform::net::WebRequestResult::SUCCESS && request->responseCode() / 100 == 2;
  if (ok) {
    APIResponse<T> answer;
    try {
      answer = parseAPIResponse<T>(request->text());
    } catch (const std::exception& e) {
      // A 2xx body that does not map still answers the caller.
      platform::Console::error(std::string("API response could not be read: ") + e.what());
      answer.Status = APIStatus::ERROR;
      answer.Message = e.what();
    }
    // Outside the try: a callback that throws is not called a second time.
    callback(std::move(answer));
    co_return;
  }
  platform::Console::error("API request failed: " + request->error());
  platform::Console::error("API response: " + request->text());
  platform::Console::error(std::string("State: ") + platform::net::webRequestResultName(request->result()));
  APIResponse<T> failed;
  failed.Status = APIStatus::ERROR;
  failed.Message = request->error().empty() ? "Unknown error" : request->error();
  callback(std::move(failed));
}

}  // namespace data
