/*
 * Pins the time and the call stack that loggers see, sends their files to a temporary folder, and
 * reads those files back as text for the tests to compare.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/StackTrace.h"
#include "platform/core/WallClock.h"
#include "platform/storage/Folders.h"
#include "platform/testing/EngineTest.h"

// A fixed wall clock, a stubbed stack and a log folder of the test's own.
class LoggingTest : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    logFolder = tempDir() / "data";
    platform::storage::Folders::setPersistentDataPath(logFolder);
    platform::WallClock::setFake([] { return std::chrono::system_clock::time_point{}; },
                                 [] { return platform::LocalTime{2026, 12, 20, 0, 44, 9, 0}; });
    // The text mixes "\n" and "\r\n" and ends in a line break, so code that splits the stack meets
    // both kinds of ending.
    platform::StackTrace::setProvider([](int) {
      return std::string("at VyrUtils.Common.Logging.VYRLogger.Log\n  at Game.Update\r\nat Engine.Step\n");
    });
  }

  // Matches base anywhere in the file name and sorts by path. A folder that does not exist yet
  // gives an empty list.
  std::vector<std::filesystem::path> logFiles(const std::string& base = "GENERAL") const {
    std::vector<std::filesystem::path> out;
    if (!std::filesystem::exists(logFolder)) return out;
    for (auto& e : std::filesystem::directory_iterator(logFolder))
      if (e.path().filename().string().find(base) != std::string::npos) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
  }

  static std::string read(const std::filesystem::path& p) {
    // Binary mode keeps a "\r\n" in the log as it was written.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Reads the last file in path order, or gives an empty text when there is none.
  std::string generalLog() const {
    auto files = logFiles();
    return files.empty() ? std::string() : read(files.back());
  }

  std::filesystem::path logFolder;
};
