#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "src/data/ConnectivityStatus.h"
#include "src/data/IConnectivityTest.h"

namespace data {

// The start-up connectivity probe: six requests on threads of their own, a verdict once every
// probe has answered (or the deadline has passed), published in the static Status.
class ConnectivityChecker : public platform::Component {
 public:
  static constexpr int TIMEOUT = 10000;  // milliseconds
  // Past TIMEOUT plus this, probes that have not answered count as failed.
  static constexpr double DEADLINE_MARGIN_SECONDS = 2.0;

  static void CheckInternet();
  static ConnectivityStatus Status();
  static platform::Event<ConnectivityStatus>& StateChanged();
  static void DispatchChangeEvent();

  void start() override;
  void update() override;

  void TestResult(IConnectivityTest& target);
  bool IsComplete() const { return isComplete_; }
  const std::vector<std::shared_ptr<IConnectivityTest>>& Testers() const { return testers_; }

  // The probe addresses in table order, from the configured hosts.
  static std::vector<std::pair<std::string, bool>> ProbeAddresses();

 private:
  // Shared with the probe threads, so an answer that comes after the checker is gone, or after
  // the verdict, lands here and is dropped.
  struct Answers {
    std::mutex Lock;
    int RecivedAnswers = 0;
    bool verdictMade = false;
  };

  static void countAnswer(Answers& answers);
  ConnectivityStatus verdict();
  static void setStatus(ConnectivityStatus status);

  std::vector<std::shared_ptr<IConnectivityTest>> testers_;
  std::vector<std::string> urls_;
  std::shared_ptr<Answers> answers_ = std::make_shared<Answers>();
  bool isComplete_ = false;
  double startedAt_ = 0;
};

}  // namespace data
