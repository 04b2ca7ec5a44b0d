/*
 * Finds out at run time whether the device is online by asking several hosts at once.
 * CheckInternet creates a scene object that carries the checker, start launches the probes, and
 * their completion handlers do no more than count answers. The update method polls that count,
 * forms the verdict, publishes it and destroys the object. The status and its event are static, so
 * they outlive the checker that set them.
 */
#include "src/data/ConnectivityChecker.h"

#include <filesystem>

#include "platform/app/CommandLine.h"
#include "platform/config/Config.h"
#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/storage/Folders.h"
#include "src/data/HTTPConnectivityTester.h"

namespace data {

using platform::Console;
using platform::config::Config;

namespace {
ConnectivityStatus status = ConnectivityStatus::NOT_CHECKED;
platform::StaticReset resetStatus{[] {
  status = ConnectivityStatus::NOT_CHECKED;
  ConnectivityChecker::StateChanged().clear();
}};

const char* const CHECKER_OBJECT = "INTERNET_CHECKER";
}  // namespace

ConnectivityStatus ConnectivityChecker::Status() { return status; }
void ConnectivityChecker::setStatus(ConnectivityStatus s) { status = s; }

platform::Event<ConnectivityStatus>& ConnectivityChecker::StateChanged() {
  static platform::Event<ConnectivityStatus> event;
  return event;
}

std::vector<std::pair<std::string, bool>> ConnectivityChecker::ProbeAddresses() {
  // The own server has no public default: until it is configured its probe fails at once and the
  // verdict rests on the public checks.
  auto host = [](const char* key, const char* fallback) { return Config::getString(key, fallback); };
  // The flag marks an authoritative address, whose success alone decides the verdict. Settings
  // replace just the host, while scheme and path stay fixed.
  return {
      {"https://" + host("connectivity.ownHost", "versions.workbook.invalid") + "/VERSIONS/CHECKER", true},
      {"https://" + host("connectivity.googleHost", "www.google.com") + "/generate_204", false},
      {"https://" + host("connectivity.appleHost", "captive.apple.com") + "/hotspot-detect.html", false},
      {"http://" + host("connectivity.cloudflareHost", "www.cloudflare.com") + "/cdn-cgi/trace", false},
      {"http://" + host("connectivity.microsoftHost", "www.msftncsi.com") + "/ncsi.txt", false},
      {"http://" + host("connectivity.ubuntuHost", "connectivity-check.ubuntu.com") + "/", false},
  };
}

void ConnectivityChecker::CheckInternet() {
  // Blocks a second check while one is running; after a verdict a new check may start.
  if (status == ConnectivityStatus::CHECKING) return;
  auto& host = platform::SceneObject::create(CHECKER_OBJECT);
  platform::dontDestroyOnLoad(host);
  host.addComponent<ConnectivityChecker>();
  // Quitting ends the probes in flight and waits for their threads.
  platform::Engine::current().quitting.subscribe(&HTTPConnectivityTester::StopProbes);
  setStatus(ConnectivityStatus::CHECKING);
  DispatchChangeEvent();
}

// Runs twice in a completed check: once for CHECKING and once with the verdict.
void ConnectivityChecker::DispatchChangeEvent() {
  Console::log(std::string("ConnectivityChecker complete, status: ") + connectivityStatusName(status));
  if (StateChanged().hasSubscribers()) StateChanged().raise(status);
}

void ConnectivityChecker::start() {
  startedAt_ = platform::Time::realtimeSinceStartup();
  for (auto& [url, authoritative] : ProbeAddresses()) {
    testers_.push_back(std::make_shared<HTTPConnectivityTester>(url, authoritative));
    urls_.push_back(url);
  }
  // The handler holds the shared answers, never the checker, which may be gone when it runs.
  std::weak_ptr<Answers> answers = answers_;
  for (auto& tester : testers_)
    tester->TestComplete.subscribe([answers](IConnectivityTest&) {
      if (auto shared = answers.lock()) countAnswer(*shared);
    });
  // Probes start only after every handler is attached, so even an immediate answer is counted.
  for (auto& tester : testers_) startRoutine(tester->DoTest());
}

void ConnectivityChecker::TestResult(IConnectivityTest&) { countAnswer(*answers_); }

void ConnectivityChecker::countAnswer(Answers& answers) {
  // Handlers may run on several probe threads at once, and update reads the same fields. An answer
  // counts whether the probe succeeded or failed; the results themselves are read in verdict.
  std::lock_guard lock(answers.Lock);
  if (!answers.verdictMade) ++answers.RecivedAnswers;
}

void ConnectivityChecker::update() {
  // Without testers, zero answers would equal zero probes and give a verdict at once, so nothing
  // happens until start has filled the list.
  if (isComplete_ || testers_.empty()) return;
  // Dividing by 1000.0 turns milliseconds into seconds: 10000 / 1000.0 + 2.0 makes the deadline 12
  // seconds after start.
  bool overdue = platform::Time::realtimeSinceStartup() - startedAt_ >= TIMEOUT / 1000.0 + DEADLINE_MARGIN_SECONDS;
  {
    std::lock_guard lock(answers_->Lock);
    if (answers_->RecivedAnswers < static_cast<int>(testers_.size()) && !overdue) return;
    // Set under the same lock as the count check, so no answer can slip in between the decision
    // and the closing of the count.
    answers_->verdictMade = true;
  }
  // Keeps a further update from publishing a second verdict should the object live on for a while
  // after destroy.
  isComplete_ = true;
  setStatus(verdict());
  DispatchChangeEvent();
  platform::destroy(&sceneObject());
}

// Decides in order of precedence: the switches that disable the check, then an authoritative
// success, then the share of successful probes. It runs after the probes have answered or timed
// out, so a disabling switch changes the outcome but does not shorten the wait.
ConnectivityStatus ConnectivityChecker::verdict() {
  for (size_t i = 0; i < testers_.size(); ++i)
    if (testers_[i]->Result() == ConnectivityStatus::NOT_CHECKED)
      Console::error("Test for " + urls_[i] + " failed! No answer in time");
  auto disabled = [](const char* how) {
    Console::log(std::string("Disable connectivitiy verification (") + how + ")!");
    Console::log("ConnectivityChecker is disabled, will give success!");
    return ConnectivityStatus::CONNECTED;
  };
  if (platform::app::CommandLine::has("disable_connectivity")) return disabled("Arg");
  const auto documents = platform::storage::Folders::documentsPath();
  // Passing an error code makes a failed lookup count as an absent file instead of throwing.
  std::error_code ec;
  if (std::filesystem::exists(documents / "vyr_disable_connectivity", ec) ||
      std::filesystem::exists(documents / "vyr_disable_connectivity.txt", ec))
    return disabled("File");
  int connected = 0;
  for (auto& tester : testers_) {
    if (tester->Result() != ConnectivityStatus::CONNECTED) continue;
    ++connected;
    if (tester->IsAuthorititive()) {
      Console::log("Conectivity checker found authorititive connection");
      return ConnectivityStatus::CONNECTED;
    }
  }
  // Half of the probes is enough. With six of them the limit is 3.0, so three successes give
  // CONNECTED and two give NOT_CONNECTED; a probe without an answer still counts in the total.
  ConnectivityStatus result = connected >= 0.5 * static_cast<double>(testers_.size())
                                  ? ConnectivityStatus::CONNECTED
                                  : ConnectivityStatus::NOT_CONNECTED;
  Console::log(std::string("ConnectivityChecker final status: ") + connectivityStatusName(result) + " with " +
               std::to_string(connected) + " connected");
  return result;
}

}  // namespace data
