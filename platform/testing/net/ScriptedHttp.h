#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/net/BlockingClient.h"
#include "platform/net/CurlWebTransport.h"
#include "platform/net/WebTransport.h"

namespace platform::testing {

// What a scripted address answers.
struct ScriptedResponse {
  long status = 200;
  std::string body{};
  // Seconds of the engine's real time before a web request gets the answer.
  double delay = 0;
  // Not empty: the transfer fails with this text, as a broken network does.
  std::string failure{};
  // No answer ever; a request with a time-out times out.
  bool neverAnswers = false;
};

struct SentRequest {
  std::string method, url, body, contentType;
  net::Headers headers;
  int timeoutSeconds = 0;
};

// Answers web requests and blocking GETs from a script per exact address. An address without a
// script fails as an unknown host does; file:// addresses without a script are read for real.
class ScriptedHttp : public net::WebTransport, public net::BlockingTransport {
 public:
  // A new script behind the engine's web requests and the blocking client.
  static std::shared_ptr<ScriptedHttp> install(Engine& engine);
  explicit ScriptedHttp(Engine& engine) : engine_(engine) {}
  ~ScriptedHttp() override;

  void respond(const std::string& url, ScriptedResponse response);
  std::vector<SentRequest> sent() const;
  // Web requests still waiting for their answer.
  size_t pendingCount() const { return pending_.size(); }

  void start(const std::shared_ptr<net::WebRequest>& request) override;
  void poll() override;
  void abort(net::WebRequest& request) override;
  void abortAll() override;
  net::HttpResponse get(const std::string& url, std::chrono::milliseconds timeout,
                        const std::string& protocols) override;

  static std::string timeoutText(long milliseconds);
  static std::string unknownHostText(const std::string& url);

 private:
  struct Pending {
    std::shared_ptr<net::WebRequest> request;
    ScriptedResponse response;
    double answerAt;
    double timeoutAt;
  };
  std::optional<ScriptedResponse> scripted(const std::string& url) const;
  void record(SentRequest request);

  Engine& engine_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, ScriptedResponse> script_;
  std::vector<SentRequest> sent_;
  std::vector<Pending> pending_;
  std::unique_ptr<net::CurlWebTransport> files_;
};

}  // namespace platform::testing
