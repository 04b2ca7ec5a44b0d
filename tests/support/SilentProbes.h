#pragma once

#include <chrono>
#include <string>

#include "platform/net/BlockingClient.h"

// Every blocking request fails at once, as with no network, so no test waits on a real host.
struct SilentProbes : platform::net::BlockingTransport {
  platform::net::HttpResponse get(const std::string&, std::chrono::milliseconds, const std::string&) override {
    platform::net::HttpResponse r;
    r.result = platform::net::WebRequestResult::CONNECTION_ERROR;
    r.error = "no network in tests";
    return r;
  }
};
