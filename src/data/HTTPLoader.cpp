/*
 * Fetches an address, or posts a form to it, inside a routine that reports through LoadComplete.
 * load hands the work to the static run together with a shared flag that the destructor clears, so
 * the routine can tell that its loader is gone before touching it. On success the result carries
 * the body text and an empty error, on failure an empty text and the error.
 */
#include "src/data/HTTPLoader.h"

#include <algorithm>
#include <climits>

#include "platform/config/Config.h"
#include "platform/core/Random.h"
#include "platform/core/Statics.h"
#include "src/common/logging/VYRLogger.h"
#include "src/data/CertHandlerManager.h"

namespace data {

using platform::net::WebRequest;
using platform::net::WebRequestResult;

bool HTTPLoader::forceNoCache = false;

namespace {

platform::StaticReset resetForceNoCache{[] { HTTPLoader::forceNoCache = false; }};

// A request whose body went to a file has no body to hand over.
std::optional<std::vector<std::uint8_t>> bodyBytes(const WebRequest& request) {
  if (request.downloadFile()) return std::nullopt;
  auto data = request.data();
  return std::vector<std::uint8_t>(data.begin(), data.end());
}

}  // namespace

HTTPLoader::HTTPLoader(std::string address) : url(std::move(address)) {
  // "list" becomes "list?r=17" and "list?id=3" becomes "list?id=3&r=17". The form constructor
  // delegates here, so posts get the suffix too.
  if (forceNoCache)
    url += (url.find('?') != std::string::npos ? "&r=" : "?r=") + std::to_string(platform::Random::range(1, 10000));
}

HTTPLoader::HTTPLoader(std::string address, platform::net::FormFields fields) : HTTPLoader(std::move(address)) {
  formData = std::move(fields);
}

HTTPLoader::~HTTPLoader() {
  *alive_ = false;
  if (loader) loader->dispose();
}

platform::Routine HTTPLoader::load() { return run(this, alive_); }

platform::Routine HTTPLoader::run(HTTPLoader* self, std::shared_ptr<const bool> alive) {
  co_yield platform::waitForEndOfFrame();
  // The flag is read before self is used, because self may dangle after a wait.
  if (!*alive) co_return;
  auto request = self->formData ? WebRequest::post(self->url, *self->formData) : WebRequest::get(self->url);
  self->loader = request;
  CertHandlerManager::ApplyCertHandler(*request);
  ApplyTimeouts(*request);
  co_yield request->send();
  co_yield platform::waitForSeconds(0.5);
  // The local shared_ptr keeps the request alive even if the loader went away during the waits.
  // Without subscribers the answer is dropped silently.
  if (!*alive || !self->LoadComplete.hasSubscribers()) co_return;
  if (request->result() != WebRequestResult::SUCCESS)
    self->LoadComplete.raise(*self, HTTPResult("", request->error(), bodyBytes(*request)));
  else
    self->LoadComplete.raise(*self, HTTPResult(request->text(), "", bodyBytes(*request)));
}

void HTTPLoader::dispatchEvent(const WebRequest& _loader) {
  if (!LoadComplete.hasSubscribers()) {
    VyrUtils::Common::Logging::VYRLogger::LogWarning("HTTPLoeader will not dispatch event, no listeners!");
    return;
  }
  LoadComplete.raise(*this, HTTPResult(_loader.text(), _loader.error(), bodyBytes(_loader)));
}

}  // namespace data
