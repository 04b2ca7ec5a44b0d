#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Console.h"
#include "platform/core/Engine.h"

namespace platform::testing {

// A fresh engine on the headless backend for every test, with the console captured, the shared
// random generator seeded, every static reset and a temporary folder that is removed afterwards.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr double FRAME_STEP = 1.0 / 60.0;

  void SetUp() override;
  void TearDown() override;

  Engine& engine() { return *engine_; }
  headless::HeadlessBackend& backend() { return *backend_; }

  void step(int frames = 1);
  // Steps whole frames until at least `seconds` of real time have passed.
  void advance(double seconds);

  // Console entries written since the test began (or since clearConsole).
  const std::vector<ConsoleEntry>& console() const { return entries_; }
  std::vector<std::string> messages(LogType type) const;
  bool logged(LogType type, const std::string& text) const;
  void clearConsole() { entries_.clear(); }

  const std::filesystem::path& tempDir() const { return tempDir_; }

  SceneObject& object(const std::string& name = "Object", SceneObject* parent = nullptr) {
    return SceneObject::create(name, parent);
  }

 private:
  std::unique_ptr<Engine> engine_;
  headless::HeadlessBackend* backend_ = nullptr;
  std::vector<ConsoleEntry> entries_;
  ConsoleCallbackId consoleId_ = 0;
  std::filesystem::path tempDir_;
};

// The same harness for code that runs without a test fixture (benchmarks, tools).
std::unique_ptr<Engine> makeHeadlessEngine(double frameStep = 1.0 / 60.0);

}  // namespace platform::testing
