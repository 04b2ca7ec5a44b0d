/*
 * Lets tests of the save file reach both of its copies, the file and the preference of the same
 * name, without going through the save file itself. The store helpers write text as given, so
 * encrypt() comes first when the plain helpers are to read it back.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/storage/Preferences.h"
#include "platform/testing/storage/FakePreferencesStore.h"
#include "platform/testing/storage/StorageTest.h"
#include "src/data/AndroidSaveFileIO.h"
#include "src/data/Crypto.h"

// Temporary folders, preferences in memory, and the stored copies of the save file "points" in
// plain text.
class SaveFileFixture : public platform::testing::StorageTest {
 protected:
  static constexpr const char* NAME = "points";

  void SetUp() override {
    StorageTest::SetUp();
    // The returned pointer lets a test work with the fake store directly.
    preferences = platform::testing::FakePreferencesStore::install();
  }

  static std::filesystem::path file() { return data::AndroidSaveFileIO::path(NAME); }

  static std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Replaces the old contents; the temporary stream closes at the end of the statement, so the
  // bytes can be read on return.
  static void storeFile(const std::string& text) { std::ofstream(file(), std::ios::binary) << text; }
  static void storePreference(const std::string& text) { platform::storage::Preferences::setString(NAME, text); }
  static std::string encrypt(const std::string& plain) { return data::Crypto().Encrypt(plain); }

  static std::string plainFile() { return data::Crypto().Decrypt(slurp(file())); }
  static std::string plainPreference() {
    return data::Crypto().Decrypt(platform::storage::Preferences::getString(NAME));
  }

  std::shared_ptr<platform::testing::FakePreferencesStore> preferences;
};
