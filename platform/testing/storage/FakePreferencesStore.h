#pragma once

#include <atomic>
#include <memory>

#include "platform/storage/MemoryPreferencesStore.h"

namespace platform::testing {

// Preferences in memory that can be told to fail: reads and writes then throw
// std::runtime_error, saves report on the console and return false.
class FakePreferencesStore : public storage::MemoryPreferencesStore {
 public:
  // A new fake behind storage::Preferences.
  static std::shared_ptr<FakePreferencesStore> install();

  void failReads(bool fail) { failReads_ = fail; }
  void failWrites(bool fail) { failWrites_ = fail; }
  void failSaves(bool fail) { failSaves_ = fail; }
  int saveCount() const { return saves_; }

  bool hasKey(const std::string& key) const override;
  std::optional<storage::PreferenceValue> get(const std::string& key) const override;
  void set(const std::string& key, storage::PreferenceValue value) override;
  void deleteKey(const std::string& key) override;
  void deleteAll() override;
  bool save() override;

 private:
  void checkRead() const;
  void checkWrite() const;

  std::atomic<bool> failReads_{false}, failWrites_{false}, failSaves_{false};
  std::atomic<int> saves_{0};
};

}  // namespace platform::testing
