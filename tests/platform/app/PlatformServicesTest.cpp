/*
 * Follows the start-up of the platform services from request to result. A request returns a shared
 * operation at once, and the outcome appears on it and in the service state after a later engine
 * step. Success is final, while a failure or an exception puts the state back to UNINITIALIZED so
 * that another request can be made.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/app/PlatformServices.h"
#include "platform/core/Console.h"
#include "platform/testing/EngineTest.h"
#include "platform/testing/app/AppFakes.h"

using namespace platform;
using namespace platform::app;

namespace {

using PlatformServicesTest = platform::testing::EngineTest;

// Starts the initialisation when it starts and reports the state it sees in each update, as the
// app's start-up does.
struct Starter : Component {
  std::shared_ptr<ServicesInitOperation> op;
  std::vector<ServicesState> seen;
  // Keeping the operation lets the test look at it between steps.
  void start() override { op = PlatformServices::current().initializeAsync(); }
  void update() override { seen.push_back(PlatformServices::current().state()); }
};

}  // namespace

TEST_F(PlatformServicesTest, SucceedsInTheFrameAfterTheRequest) {
  auto& s = object().addComponent<Starter>();
  EXPECT_EQ(PlatformServices::current().state(), ServicesState::UNINITIALIZED);
  step();
  ASSERT_TRUE(s.op);
  EXPECT_FALSE(s.op->isDone());
  step();
  EXPECT_TRUE(s.op->isDone());
  EXPECT_TRUE(s.op->succeeded());
  // In the first step start makes the request before update looks, which gives INITIALIZING; in
  // the second the request has finished before update runs.
  EXPECT_EQ(s.seen, (std::vector<ServicesState>{ServicesState::INITIALIZING, ServicesState::INITIALIZED}));

  // With the services already up, the operation comes back finished, with no step needed.
  auto again = PlatformServices::current().initializeAsync();
  EXPECT_TRUE(again->isDone());
  EXPECT_TRUE(again->succeeded());
}

TEST_F(PlatformServicesTest, ARequestWhileRunningSharesTheOperation) {
  auto& services = PlatformServices::current();
  auto first = services.initializeAsync();
  EXPECT_EQ(services.initializeAsync(), first);
  step();
  EXPECT_TRUE(first->succeeded());
}

TEST_F(PlatformServicesTest, ConfiguredFailureAndThrowReportAndAllowRetry) {
  auto& services = PlatformServices::current();
  platform::testing::failServicesInit();
  auto failed = services.initializeAsync();
  step();
  EXPECT_TRUE(failed->isDone());
  EXPECT_FALSE(failed->succeeded());
  // An initialiser that just reports failure leaves no exception, which tells it apart from one
  // that throws.
  EXPECT_EQ(failed->error(), nullptr);
  EXPECT_EQ(services.state(), ServicesState::UNINITIALIZED);

  platform::testing::throwOnServicesInit("no network");
  auto thrown = services.initializeAsync();
  step();
  EXPECT_TRUE(thrown->isDone());
  EXPECT_FALSE(thrown->succeeded());
  ASSERT_NE(thrown->error(), nullptr);
  EXPECT_THROW(std::rethrow_exception(thrown->error()), std::runtime_error);
  EXPECT_EQ(services.state(), ServicesState::UNINITIALIZED);

  services.setInitializer([] { return true; });
  auto retry = services.initializeAsync();
  step();
  EXPECT_TRUE(retry->succeeded());
  EXPECT_EQ(services.state(), ServicesState::INITIALIZED);
}
