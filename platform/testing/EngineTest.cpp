/*
 * Builds and tears down the surroundings of each engine test. SetUp clears process-wide state,
 * starts capturing the console, then creates an engine over a headless backend; TearDown destroys
 * the engine first and clears the shared state again. In between, a test runs frames by hand and
 * searches the captured entries, which are copied out under a lock.
 */
#include "platform/testing/EngineTest.h"

#include <mutex>
#include <random>

#include "platform/core/MainThread.h"
#include "platform/core/Random.h"
#include "platform/core/StackTrace.h"
#include "platform/core/Statics.h"
#include "platform/core/WallClock.h"

namespace platform::testing {

namespace {
std::mutex entriesMutex;
}

std::unique_ptr<Engine> makeHeadlessEngine(double frameStep) {
  return std::make_unique<Engine>(std::make_unique<headless::HeadlessBackend>(frameStep));
}

void EngineTest::SetUp() {
  Statics::resetAll();
  MainThread::reset();
  Console::setEchoToStderr(false);
  consoleId_ = Console::addCallback([this](const ConsoleEntry& e) {
    std::lock_guard lock(entriesMutex);
    entries_.push_back(e);
  });
  Random::seed(12345);
  auto backend = std::make_unique<headless::HeadlessBackend>(FRAME_STEP);
  // The engine takes ownership below, so this raw pointer is only good while engine_ lives.
  backend_ = backend.get();
  engine_ = std::make_unique<Engine>(std::move(backend));

  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string leaf = std::string(info->test_suite_name()) + "." + info->name();
  // Parameterised test names contain slashes, which would become nested folders: "A/B.C/0" turns
  // into "A_B.C_0".
  for (char& c : leaf)
    if (c == '/') c = '_';
  std::random_device rd;
  tempDir_ = std::filesystem::temp_directory_path() / ("workbook-test-" + leaf + "-" + std::to_string(rd()));
  std::filesystem::create_directories(tempDir_);
}

void EngineTest::TearDown() {
  // Destroyed while the console callback is still registered, so entries logged during shutdown
  // can still be captured.
  engine_.reset();
  Console::removeCallback(consoleId_);
  StackTrace::setProvider(nullptr);
  WallClock::reset();
  MainThread::reset();
  Statics::resetAll();
  std::error_code ec;
  std::filesystem::remove_all(tempDir_, ec);
}

void EngineTest::step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->step();
}

void EngineTest::advance(double seconds) {
  // The small slack absorbs rounding in summed frame times, so half a second at 1/60 s per frame
  // takes 30 steps, not 31.
  double until = backend_->now() + seconds - 1e-9;
  while (backend_->now() < until) engine_->step();
}

std::vector<std::string> EngineTest::messages(LogType type) const {
  std::lock_guard lock(entriesMutex);
  std::vector<std::string> out;
  for (auto& e : entries_)
    if (e.type == type) out.push_back(e.message);
  return out;
}

// Leaves the locking to messages(); holding entriesMutex here too would deadlock, as std::mutex is
// not recursive.
bool EngineTest::logged(LogType type, const std::string& text) const {
  for (auto& m : messages(type))
    if (m.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace platform::testing
