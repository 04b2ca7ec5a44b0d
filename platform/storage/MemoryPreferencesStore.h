#pragma once

#include <map>
#include <mutex>

#include "platform/storage/PreferencesStore.h"

namespace platform::storage {

// Preferences held in memory only; the base of the file store and of the test fake.
class MemoryPreferencesStore : public PreferencesStore {
 public:
  using Values = std::map<std::string, PreferenceValue>;

  bool hasKey(const std::string& key) const override;
  std::optional<PreferenceValue> get(const std::string& key) const override;
  void set(const std::string& key, PreferenceValue value) override;
  void deleteKey(const std::string& key) override;
  void deleteAll() override;
  bool save() override { return true; }

  Values values() const;

 protected:
  void replaceValues(Values values);

 private:
  mutable std::mutex mutex_;
  Values values_;
};

}  // namespace platform::storage
