#pragma once

#include "platform/testing/EngineTest.h"
#include "platform/testing/storage/TempFolders.h"

namespace platform::testing {

// The engine fixture with every folder in the test's temporary folder.
class StorageTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TempFolders::install(tempDir() / "folders");
  }
};

}  // namespace platform::testing
