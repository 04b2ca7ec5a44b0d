#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/config/Config.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/net/WebRequest.h"

namespace data {

// One GET (or form POST) run as a routine; half a second after the answer it raises LoadComplete
// with the body or the error text. Failures never throw: they arrive as a non-empty error.
class HTTPLoader {
 public:
  struct HTTPResult {
    HTTPResult(std::string _content, std::string _error, std::optional<std::vector<std::uint8_t>> _bytes)
        : content(std::move(_content)), error(std::move(_error)), bytes(std::move(_bytes)) {}
    std::string content;
    std::string error;
    std::optional<std::vector<std::uint8_t>> bytes;
  };
  using LoadCompleteListener = std::function<void(HTTPLoader& target, const HTTPResult& result)>;

  // Settings: whole seconds to reach the server, and how long a transfer may stay below one byte
  // a second before it is dropped.
  static constexpr const char* CONNECT_TIMEOUT_SETTING = "httpLoader.connectTimeout";
  static constexpr const char* LOW_SPEED_TIME_SETTING = "httpLoader.lowSpeedTime";
  static constexpr int DEFAULT_CONNECT_TIMEOUT = 15;
  static constexpr int DEFAULT_LOW_SPEED_TIME = 30;

  // The connect time-out and the low-speed limit above, for every request of the app that talks to
  // a server: without them one that accepts the connection and then says nothing holds the
  // request for ever.
  // Inline: the online logger, below this module, uses it too.
  static void ApplyTimeouts(platform::net::WebRequest& request) {
    request.setConnectTimeout(secondsSetting(CONNECT_TIMEOUT_SETTING, DEFAULT_CONNECT_TIMEOUT));
    request.setLowSpeedLimit(1, secondsSetting(LOW_SPEED_TIME_SETTING, DEFAULT_LOW_SPEED_TIME));
  }

  // Adds "r=<1..9999>" to every new loader's address. Main thread only; reset by Statics.
  static bool forceNoCache;

  platform::Event<HTTPLoader&, const HTTPResult&> LoadComplete;

  explicit HTTPLoader(std::string address);
  HTTPLoader(std::string address, platform::net::FormFields formData);
  ~HTTPLoader();
  HTTPLoader(const HTTPLoader&) = delete;
  HTTPLoader& operator=(const HTTPLoader&) = delete;

  const std::string& address() const { return url; }
  std::uint64_t loadedBytes() const { return loader ? loader->downloadedBytes() : 0; }

  // Run it on a component after subscribing to LoadComplete. A loader destroyed meanwhile ends
  // the routine quietly.
  platform::Routine load();

  void dispatchEvent(const platform::net::WebRequest& _loader);

 private:
  static platform::Routine run(HTTPLoader* self, std::shared_ptr<const bool> alive);
  static int secondsSetting(const char* key, int fallback) {
    return static_cast<int>(std::clamp<int64_t>(platform::config::Config::getInt(key, fallback), 0, INT_MAX));
  }

  std::optional<platform::net::FormFields> formData;
  std::string url;
  std::shared_ptr<platform::net::WebRequest> loader;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace data
