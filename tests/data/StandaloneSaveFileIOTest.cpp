#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "SaveFileFixture.h"
#include "platform/core/MainThread.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Folders.h"
#include "src/data/SaveFile.h"
#include "src/data/StandaloneSaveFileIO.h"

using data::StandaloneSaveFileIO;
using platform::storage::AtomicFile;
using platform::storage::AtomicWriteStep;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// Holds the writer thread at its first write until released, and counts the writes begun. The
// state is shared with the hook, which the writer may still be running when the gate goes.
class WriteGate {
 public:
  WriteGate() {
    AtomicFile::setCrashHook([state = state_](AtomicWriteStep step) {
      if (step != AtomicWriteStep::CREATE_TEMPORARY) return true;
      std::unique_lock lock(state->mutex);
      if (++state->begun == 1) state->changed.wait(lock, [&] { return state->open; });
      return true;
    });
  }
  ~WriteGate() {
    release();
    AtomicFile::setCrashHook(nullptr);
  }
  void release() {
    std::lock_guard lock(state_->mutex);
    state_->open = true;
    state_->changed.notify_all();
  }
  int begun() {
    std::lock_guard lock(state_->mutex);
    return state_->begun;
  }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    int begun = 0;
    bool open = false;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

struct Completion {
  bool success;
  bool onMainThread;
};

}  // namespace

class StandaloneSaveFileIOTest : public SaveFileFixture {
 protected:
  // The layer's worker is real; frames are stepped until it has answered, within a bound.
  bool stepUntil(const std::function<bool()>& condition) {
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      step();
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  void record(StandaloneSaveFileIO& layer) {
    layer.FileWriteCompelte().subscribe([this](bool success) {
      completions.push_back({success, platform::MainThread::isMainThread()});
    });
  }

  std::vector<Completion> completions;
};

TEST_F(StandaloneSaveFileIOTest, WritesOfOnePathQueueAndTheLatestWins) {
  StandaloneSaveFileIO layer;
  record(layer);
  const fs::path path = platform::storage::Folders::documentsPath() / "Workbook" / "points.sav";
  EXPECT_EQ(layer.path("Workbook", "points"), path);
  {
    WriteGate gate;
    layer.WriteFile("Workbook", "points", R"({"A":"1"})", true);
    ASSERT_TRUE(stepUntil([&] { return gate.begun() == 1; }));
    layer.WriteFile("Workbook", "points", R"({"A":"2"})", true);
    layer.WriteFile("Workbook", "points", R"({"A":"3"})", true);
    step(3);
    EXPECT_TRUE(completions.empty()) << "the completion comes after the write, on a later frame";
    gate.release();
    ASSERT_TRUE(stepUntil([&] { return completions.size() == 3; }));
    EXPECT_EQ(gate.begun(), 2) << "the second text was superseded before it was written";
  }
  for (const auto& c : completions) {
    EXPECT_TRUE(c.success);
    EXPECT_TRUE(c.onMainThread);
  }
  EXPECT_EQ(layer.ReadFile("Workbook", "points", true), R"({"A":"3"})");
  EXPECT_TRUE(layer.SaveFileExists("Workbook", "points"));
  EXPECT_TRUE(logged(platform::LogType::LOG, "Writing to " + path.string()));
}

TEST_F(StandaloneSaveFileIOTest, AWriteThatKeepsFailingIsTriedFiveTimes) {
  StandaloneSaveFileIO layer;
  record(layer);
  fs::create_directories(layer.path("Workbook", "points"));  // a folder where the file should go
  int attempts = 0;
  AtomicFile::setCrashHook([&](AtomicWriteStep step) {
    attempts += step == AtomicWriteStep::CREATE_TEMPORARY;
    return true;
  });
  auto started = std::chrono::steady_clock::now();
  layer.WriteFile("Workbook", "points", "{}", true);
  ASSERT_TRUE(stepUntil([&] { return !completions.empty(); }));
  AtomicFile::setCrashHook(nullptr);
  EXPECT_EQ(attempts, StandaloneSaveFileIO::MAX_RETRIES);
  EXPECT_GE(std::chrono::steady_clock::now() - started, 4 * StandaloneSaveFileIO::RETRY_DELAY);
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_FALSE(completions[0].success);
}

TEST_F(StandaloneSaveFileIOTest, AFolderThatCannotBeMadeFailsAtOnce) {
  StandaloneSaveFileIO layer;
  record(layer);
  std::ofstream(platform::storage::Folders::documentsPath() / "Workbook") << "a file in the way";
  layer.WriteFile("Workbook", "points", "{}", true);
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_FALSE(completions[0].success);
}

TEST_F(StandaloneSaveFileIOTest, ACompletionForALayerThatIsGoneIsDropped) {
  auto layer = std::make_unique<StandaloneSaveFileIO>();
  bool raised = false;
  layer->FileWriteCompelte().subscribe([&](bool) { raised = true; });
  {
    WriteGate gate;
    layer->WriteFile("Workbook", "points", "{}", true);
    ASSERT_TRUE(stepUntil([&] { return gate.begun() == 1; }));
    layer.reset();
  }
  StandaloneSaveFileIO other;
  ASSERT_TRUE(stepUntil([&] { return other.SaveFileExists("Workbook", "points"); }));
  step(2);
  EXPECT_FALSE(raised);
}

TEST_F(StandaloneSaveFileIOTest, TheSaveFileIsWrittenOnlyOnceTheCompletionArrives) {
  data::SaveFile::Layers layers;
  layers.push_back(std::make_unique<StandaloneSaveFileIO>());
  data::SaveFile saveFile(std::move(layers), "Workbook", NAME, true, false, nlohmann::ordered_json{{"A", "1"}});
  EXPECT_FALSE(saveFile.FileWriteDone());
  ASSERT_TRUE(stepUntil([&] { return saveFile.FileWriteDone(); }));

  data::SaveFile::Layers again;
  again.push_back(std::make_unique<StandaloneSaveFileIO>());
  data::SaveFile reread(std::move(again), "Workbook", NAME, true, false);
  EXPECT_FALSE(reread.IsNewSaveFile());
  EXPECT_EQ(reread["A"].value(), "1");
  ASSERT_TRUE(stepUntil([&] { return reread.FileWriteDone(); }));
}

TEST_F(StandaloneSaveFileIOTest, TextThatDecryptsToNoJsonHasTheLayersOwnMessage) {
  StandaloneSaveFileIO layer;
  fs::create_directories(layer.path("Workbook", "points").parent_path());
  std::ofstream(layer.path("Workbook", "points")) << encrypt(encrypt("not json"));
  try {
    layer.ReadFile("Workbook", "points", true);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Cpuld not parse data");
  }
}
