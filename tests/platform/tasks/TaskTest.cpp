/*
 * Runs small jobs through Tasks::run and checks the two stages by which a task ends: the worker
 * finishes the work, then a frame on the main thread publishes state, result and callbacks. Tests
 * therefore call waitForWork first and step second. Semaphores hold a worker at a known point
 * where a test needs the task to be still running. Failure, cancellation, a waiting routine and a
 * throwing callback go through the same two stages.
 */
#include <future>
#include <semaphore>

#include "platform/core/MainThread.h"
#include "platform/core/SceneObject.h"
#include "platform/tasks/Task.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using namespace platform::tasks;
using namespace std::chrono_literals;

namespace {

class TaskTest : public platform::testing::EngineTest {
 protected:
  // The worker's part is real; the completion then needs one frame.
  template <class T>
  void finish(const std::shared_ptr<Task<T>>& task) {
    // Stepping before the work is over could use up the frame without delivering anything, so the
    // wait comes first. Five seconds is only a limit against hanging.
    ASSERT_TRUE(task->waitForWork(5s));
    step();
  }
};

class Awaiter : public Component {
 public:
  std::shared_ptr<Task<int>> task;
  // Stays -1 until the routine resumes, a value that none of the jobs here returns.
  int seen = -1;
  uint64_t resumedFrame = 0;
  Routine wait() {
    // The routine is suspended here until the task has completed, which is why result() may be
    // called on the next line without a check.
    co_yield task;
    seen = task->result();
    resumedFrame = Time::frameCount();
  }
};

}  // namespace

TEST_F(TaskTest, RunsOnAWorkerAndCompletesOnTheMainThreadWithTheNextFrame) {
  std::thread::id workThread;
  auto task = Tasks::run([&] {
    workThread = std::this_thread::get_id();
    return 42;
  });
  bool calledOnMain = false;
  int callbackValue = 0;
  task->onCompleted([&](Task<int>& t) {
    calledOnMain = MainThread::isMainThread();
    callbackValue = t.result();
  });
  ASSERT_TRUE(task->waitForWork(5s));
  EXPECT_FALSE(task->isDone()) << "nothing changes on the main thread before a frame";
  // Work that has ended is not enough: until a frame delivers the completion, asking for the
  // result is a logic error.
  EXPECT_THROW(task->result(), std::logic_error);
  step();
  EXPECT_TRUE(task->isDone());
  EXPECT_EQ(task->state(), TaskState::SUCCEEDED);
  EXPECT_EQ(task->result(), 42);
  EXPECT_NE(workThread, std::this_thread::get_id());
  EXPECT_TRUE(calledOnMain);
  EXPECT_EQ(callbackValue, 42);

  int late = 0;
  task->onCompleted([&](Task<int>& t) { late = t.result(); });
  EXPECT_EQ(late, 42) << "a callback added after completion runs at once";
}

TEST_F(TaskTest, AnExceptionFailsTheTaskAndResultRethrowsIt) {
  auto task = Tasks::run([]() -> int { throw std::runtime_error("disk gone"); });
  finish(task);
  EXPECT_EQ(task->state(), TaskState::FAILED);
  ASSERT_TRUE(task->error());
  EXPECT_THROW(
      {
        try {
          // The inner catch checks the message and throws again, so that the outer macro can still
          // check the type.
          task->result();
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "disk gone");
          throw;
        }
      },
      std::runtime_error);
}

TEST_F(TaskTest, CancelledWorkThatGivesUpEndsCancelledAndWorkThatFinishesKeepsItsResult) {
  std::binary_semaphore started(0);
  auto listening = Tasks::run([&](const CancellationToken& token) {
    // Cancelling only after this signal makes sure that running work is cancelled, not a task
    // still waiting for a worker.
    started.release();
    while (true) {
      token.throwIfCancellationRequested();
      std::this_thread::yield();
    }
  });
  ASSERT_TRUE(started.try_acquire_for(5s));
  EXPECT_EQ(listening->state(), TaskState::RUNNING);
  listening->cancel();
  finish(listening);
  EXPECT_EQ(listening->state(), TaskState::CANCELLED);

  std::binary_semaphore release(0);
  // This job takes no token and so never notices the request; cancelling is cooperative and the
  // finished result stands.
  auto ignoring = Tasks::run([&] {
    started.release();
    EXPECT_TRUE(release.try_acquire_for(5s));
    return std::string("done");
  });
  ASSERT_TRUE(started.try_acquire_for(5s));
  ignoring->cancel();
  EXPECT_TRUE(ignoring->isCancellationRequested());
  release.release();
  finish(ignoring);
  EXPECT_EQ(ignoring->state(), TaskState::SUCCEEDED);
  EXPECT_EQ(ignoring->result(), "done");
}

TEST_F(TaskTest, ARoutineWaitsForATask) {
  std::binary_semaphore release(0);
  auto& awaiter = object().addComponent<Awaiter>();
  awaiter.task = Tasks::run([&] {
    EXPECT_TRUE(release.try_acquire_for(5s));
    return 7;
  });
  awaiter.startRoutine(awaiter.wait());
  // The worker is still blocked on the semaphore, so three frames pass without resuming the
  // routine.
  step(3);
  EXPECT_EQ(awaiter.seen, -1);
  release.release();
  ASSERT_TRUE(awaiter.task->waitForWork(5s));
  step();
  EXPECT_EQ(awaiter.seen, 7);
  EXPECT_EQ(awaiter.resumedFrame, Time::frameCount()) << "resumed in the frame that delivered the completion";
}

TEST_F(TaskTest, AThrowingCallbackIsReportedAndTheOthersStillRun) {
  auto task = Tasks::run([] {});
  bool second = false;
  // Registered first, so its exception would keep the second callback from running if it were not
  // caught for each callback.
  task->onCompleted([](Task<void>&) { throw std::runtime_error("listener broke"); });
  task->onCompleted([&](Task<void>&) { second = true; });
  finish(task);
  EXPECT_EQ(task->state(), TaskState::SUCCEEDED);
  EXPECT_TRUE(second);
  EXPECT_TRUE(logged(LogType::EXCEPTION, "listener broke"));
}
