/*
 * Stands in for the network: web requests and blocking GETs are logged, then answered from a table
 * keyed by exact address. A web request passes through start, which fixes its answer and time-out
 * moments on the backend's clock, and is settled by a later poll; get answers at once. Unscripted
 * file requests go to a real curl transport created on first use. The mutex covers the script and
 * the log but not the pending list, so start, poll and the aborts belong on one thread.
 */
#include "platform/testing/net/ScriptedHttp.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/net/Protocols.h"
#include "platform/net/WebRequestService.h"

namespace platform::testing {

namespace {
// Infinity is later than every clock reading, so a request with neither an answer nor a time-out
// never comes due.
constexpr double NEVER = std::numeric_limits<double>::infinity();
}

std::shared_ptr<ScriptedHttp> ScriptedHttp::install(Engine& engine) {
  // Both clients share this one object, so a single script and a single sent() log cover web
  // requests and blocking calls.
  auto script = std::make_shared<ScriptedHttp>(engine);
  engine.service<net::WebRequestService>().setTransport(script);
  net::BlockingClient::setTransport(script);
  return script;
}

ScriptedHttp::~ScriptedHttp() {
  for (auto& p : pending_) fail(*p.request, net::WebRequestResult::CONNECTION_ERROR, "Request aborted");
}

std::string ScriptedHttp::timeoutText(long milliseconds) {
  return "Operation timed out after " + std::to_string(milliseconds) + " milliseconds with 0 bytes received";
}

// Takes the text between the scheme separator and the first port, path, query or fragment mark.
// With the separator at index 4 the host starts at 7, and a colon at 13 ends it after six
// characters. Without a separator the search starts at 0.
std::string ScriptedHttp::unknownHostText(const std::string& url) {
  auto begin = url.find("://");
  begin = begin == std::string::npos ? 0 : begin + 3;
  auto end = url.find_first_of(":/?#", begin);
  return "Could not resolve host: " + url.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

void ScriptedHttp::respond(const std::string& url, ScriptedResponse response) {
  std::lock_guard lock(mutex_);
  // Scripting an address again replaces its answer, but requests already started keep the copy
  // they were given.
  script_[url] = std::move(response);
}

std::vector<SentRequest> ScriptedHttp::sent() const {
  std::lock_guard lock(mutex_);
  return sent_;
}

std::optional<ScriptedResponse> ScriptedHttp::scripted(const std::string& url) const {
  std::lock_guard lock(mutex_);
  auto it = script_.find(url);
  if (it == script_.end()) return std::nullopt;
  return it->second;
}

void ScriptedHttp::record(SentRequest request) {
  std::lock_guard lock(mutex_);
  sent_.push_back(std::move(request));
}

void ScriptedHttp::start(const std::shared_ptr<net::WebRequest>& request) {
  record({request->method(), request->url(), request->uploadBody(), request->contentType(), request->requestHeaders(),
          request->timeout()});
  auto response = scripted(request->url());
  if (!response) {
    // The script was consulted first, so a scripted file address never reaches the disk.
    if (net::urlScheme(request->url()) == "file") {
      if (!files_) files_ = std::make_unique<net::CurlWebTransport>();
      files_->start(request);
      return;
    }
    response = ScriptedResponse{};
    response->failure = unknownHostText(request->url());
  }
  double now = engine_.backend().now();
  double answerAt = response->neverAnswers ? NEVER : now + response->delay;
  // Zero or less means no time-out. Started at 10 with a delay of 2 and a time-out of 1, a request
  // would be answered at 12 but times out at 11.
  double timeoutAt = request->timeout() > 0 ? now + request->timeout() : NEVER;
  // Answered at a later poll, as a real transfer is, never inside send().
  pending_.push_back({request, std::move(*response), answerAt, timeoutAt});
}

void ScriptedHttp::poll() {
  if (files_) files_->poll();
  double now = engine_.backend().now();
  // Answers may start new requests; those wait for the next poll.
  std::vector<Pending> due;
  // Due entries are moved out before any is settled, so a start() made in response cannot
  // invalidate this iterator.
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (now >= std::min(it->answerAt, it->timeoutAt)) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& p : due) {
    auto& request = *p.request;
    // A tie goes to the time-out. Comparing the two moments, not the clock, keeps the outcome
    // right when one long frame has passed both.
    if (p.timeoutAt <= p.answerAt) {
      fail(request, net::WebRequestResult::CONNECTION_ERROR, timeoutText(1000L * request.timeout()));
    } else if (!p.response.failure.empty()) {
      fail(request, net::WebRequestResult::CONNECTION_ERROR, p.response.failure);
    } else if (!deliver(request, p.response.body.data(), p.response.body.size())) {
      fail(request, net::WebRequestResult::DATA_PROCESSING_ERROR, "Failure writing output to destination");
    } else {
      complete(request, p.response.status);
    }
  }
}

void ScriptedHttp::abortAll() {
  // Emptied before anything is failed, so a request started in response joins a fresh list and not
  // the one being walked.
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& p : pending) fail(*p.request, net::WebRequestResult::CONNECTION_ERROR, "Request aborted");
  if (files_) files_->abortAll();
}

void ScriptedHttp::abort(net::WebRequest& request) {
  // The entry is dropped without calling fail(), unlike in abortAll().
  std::erase_if(pending_, [&](const Pending& p) { return p.request.get() == &request; });
  if (files_) files_->abort(request);
}

net::HttpResponse ScriptedHttp::get(const std::string& url, std::chrono::milliseconds timeout, const std::string&) {
  // The log holds whole seconds, truncated: 1500 ms is recorded as 1 and 500 ms as 0.
  record({"GET", url, {}, {}, {}, static_cast<int>(timeout.count() / 1000)});
  net::HttpResponse out;
  auto response = scripted(url);
  if (!response) {
    response = ScriptedResponse{};
    response->failure = unknownHostText(url);
  }
  // A blocking call has no frames to wait through: a delay only matters against the time-out.
  bool late = response->neverAnswers || (timeout.count() > 0 && response->delay * 1000.0 > double(timeout.count()));
  // neverAnswers counts as late even without a time-out, since waiting would block forever. A
  // delay of 1 s against 1000 ms is still answered here, whereas poll() times out on a tie.
  if (late) {
    out.result = net::WebRequestResult::CONNECTION_ERROR;
    out.error = timeoutText(static_cast<long>(timeout.count()));
  } else if (!response->failure.empty()) {
    out.result = net::WebRequestResult::CONNECTION_ERROR;
    out.error = response->failure;
  } else {
    out.status = response->status;
    out.body = response->body;
    // The body is kept whatever the status; an unsuccessful one adds its status line as the error.
    out.result = net::resultForStatus(out.status);
    if (!out.succeeded()) out.error = net::httpStatusLine(out.status);
  }
  return out;
}

}  // namespace platform::testing
