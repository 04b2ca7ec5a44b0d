#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace platform::storage {

using PreferenceValue = std::variant<int32_t, float, std::string>;

// Where the preferences live. `set` may throw std::runtime_error when the store refuses a value;
// `save` reports a failure on the console and returns false.
class PreferencesStore {
 public:
  virtual ~PreferencesStore() = default;
  virtual bool hasKey(const std::string& key) const = 0;
  virtual std::optional<PreferenceValue> get(const std::string& key) const = 0;
  virtual void set(const std::string& key, PreferenceValue value) = 0;
  virtual void deleteKey(const std::string& key) = 0;
  virtual void deleteAll() = 0;
  virtual bool save() = 0;
};

}  // namespace platform::storage
